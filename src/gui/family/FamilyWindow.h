#pragma once

#include "core/family/Family.h"
#include "drawing/Picture.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// The "Family" window: a folder of genomes read as a family. The pedigree, drawn with Graphviz,
// stands beside a table of the creatures that sorts by any column; the folder is read and the
// pedigree laid out on all processor cores away from the window's thread, under a progress bar
// whose "Cancel" stops the read. A creature chosen in the table is chosen and centred in the
// pedigree, and a click on a creature in the pedigree chooses its row. A double click on either
// asks for the creature's genome to be opened; "Compare with parents" asks for a creature to be
// compared with its parents when both are in the folder (the button is enabled only while
// someone listens); "Export pedigree..." writes the pedigree as SVG or PNG.
namespace hw::gui {

class FamilyModel;
class PictureView;

class FamilyWindow final : public QWidget {
    Q_OBJECT

public:
    explicit FamilyWindow(QWidget* parent = nullptr);
    // Cancels a read still going, without waiting for it.
    ~FamilyWindow() override;
    FamilyWindow(const FamilyWindow&) = delete;
    FamilyWindow& operator=(const FamilyWindow&) = delete;

    // Starts reading the folder; a read still going is cancelled first.
    void readFolder(const QString& folder);
    QString folder() const { return m_folder; }
    bool isReading() const { return m_reading; }
    // Stops the read at once, in any of its stages: the window shows the read as cancelled and
    // ignores whatever the worker still finishes.
    void cancelReading();

    // Lays out the pedigree of a family read; drawing::FamilyPicture unless a test gives another.
    using PedigreeMaker =
        std::function<Result<drawing::Picture>(const Family&, const LayoutLimits&)>;
    void setPedigreeMaker(PedigreeMaker maker);

    const FamilyModel& model() const { return *m_model; }
    // The member shown in a row of the table as it is sorted now, or nullptr.
    const FamilyMember* memberAt(int row) const;
    // The pedigree of the family read; empty while reading and after a read that failed.
    const drawing::Picture& pedigree() const { return m_pedigreePicture; }
    PictureView& pedigreeView() { return *m_pedigreeView; }

Q_SIGNALS:
    // The read ended (done, failed or cancelled); the table shows its outcome.
    void readingFinished();
    void openGenomeRequested(const QString& fileName);
    void compareWithParentsRequested(const QString& child, const QString& mother,
                                     const QString& father);

private:
    void startReading();
    // The read going on, if any, is cancelled and no longer heard from.
    void giveUpReading();
    void showProgress(int read, std::size_t done, std::size_t total);
    void finishReading(int read, Result<Family> family, Result<drawing::Picture> pedigree);
    void showPedigree(drawing::Picture picture);
    void chooseMemberRow(std::size_t member);
    void showCurrentInPedigree();
    void showProblems(const Family& family);
    void updateButtons();
    const FamilyMember* currentMember() const;
    QString pathOf(const FamilyMember& member) const;
    void openRow(const QModelIndex& index);
    void compareCurrent();

    QString m_folder;
    bool m_reading = false;
    int m_read = 0; // counts the reads started, so that reports of an earlier one are ignored
    std::shared_ptr<FamilyCancel> m_cancel;
    QPointer<QObject> m_relay; // the read going on; it deletes itself when the worker is done
    PedigreeMaker m_pedigreeMaker;
    // What a worker leaves for the window.
    struct ReadOutcome {
        Result<Family> family = Family{};
        Result<drawing::Picture> pedigree = drawing::Picture{};
    };

    FamilyModel* m_model = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
    QLabel* m_folderLabel = nullptr;
    QCheckBox* m_subfolders = nullptr;
    QFrame* m_pedigree = nullptr;
    PictureView* m_pedigreeView = nullptr;
    QPushButton* m_exportPedigree = nullptr;
    drawing::Picture m_pedigreePicture;
    QTableView* m_table = nullptr;
    QListWidget* m_problems = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_compare = nullptr;
};

} // namespace hw::gui

#pragma once

#include "drawing/Picture.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The brain map and the biochemistry graph of the open genome, each in a window of its own. A
// window is a view over the document: it draws the picture again after every change the document
// announces (an edit, a gene come or gone, an undo or redo) and closes with the document. A click
// on a shape shows its gene in the main window's browser; a double click opens the gene's editor
// (the lobe sheet on the brain map) and its confirmed change goes to the document as one step.
// "Export..." writes the picture as SVG or PNG.
//
// The picture is made on a worker thread from what the genome held when it was asked for, so the
// window and the editor stay responsive however tangled the graph (see GraphLayout.h for the
// layout's time budget). A layout that takes a moment shows a busy bar and "Cancel", which stops
// it at once; a change of the genome meanwhile starts the layout again. The first picture, and
// each neighbourhood chosen, is fitted to the window when it arrives.
namespace hw::gui {

struct AppState;
class GenomeDocument;
class PictureView;

enum class PictureKind { BrainMap, Biochemistry };

class PictureWindow : public QWidget {
    Q_OBJECT

public:
    PictureWindow(PictureKind kind, AppState& state, QWidget* parent);
    // Stops a layout still going, without waiting for it.
    ~PictureWindow() override;
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;

    PictureKind kind() const { return m_kind; }
    PictureView& view() { return *m_view; }
    const drawing::Picture& picture() const { return m_picture; }
    // The chemical whose neighbourhood the graph shows; none for the whole graph.
    std::optional<std::uint8_t> around() const { return m_around; }
    void showAround(std::optional<std::uint8_t> code);
    // Whether a picture is being made; picture() is the last one made until it is done.
    bool isLayingOut() const { return m_layingOut; }
    // Stops the picture being made; the window keeps the last one and says it was cancelled.
    void cancelLayout();
    // The layout's time budgets (the cancel flag is the window's own).
    void setLayoutLimits(const LayoutLimits& limits);

Q_SIGNALS:
    // The user clicked the shape of the gene at this place of the chain.
    void geneChosen(std::size_t gene);
    // A picture was made and is shown, or making it failed and the window says why.
    void layoutFinished();

private:
    using PictureJob = std::function<Result<drawing::Picture>(const LayoutLimits&)>;

    void redraw();
    void startLayout(PictureJob job);
    void finishLayout(int layout, Result<drawing::Picture> picture);
    void showLayingOut();
    void fillChemicals();
    void openGene(std::size_t gene);
    void exportPicture();

    PictureKind m_kind;
    AppState& m_state;
    QPointer<GenomeDocument> m_document;
    PictureView* m_view = nullptr;
    QComboBox* m_chemicals = nullptr;
    QLabel* m_problem = nullptr;
    QProgressBar* m_busy = nullptr;
    QPushButton* m_cancel = nullptr;
    drawing::Picture m_picture;
    std::optional<std::uint8_t> m_around;

    LayoutLimits m_limits;
    int m_layout = 0; // counts the layouts started, so that an earlier one's picture is ignored
    bool m_layingOut = false;
    bool m_fitWhenShown = true;
    std::shared_ptr<std::atomic<bool>> m_cancelFlag;
    QPointer<QObject> m_relay;
};

} // namespace hw::gui

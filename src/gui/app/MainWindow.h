#pragma once

#include "app/AppState.h"
#include "app/MainMenus.h"
#include "genome/StoredGenes.h"

#include <QMainWindow>

class QLabel;

// The program's one window: a frame of 640 x 480 to start with, which may grow, with the menu, a
// one-part status bar and the two gene browsers, of which at most one is shown. It carries out the
// document commands.
namespace hw::gui {

class GeneBrowser;
class DocumentFileWatch;
class GeneRowsModel;

inline constexpr const char* kProgramTitle = "Tamsk's Vivacules genome editor v1.2b";

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() { return m_state; }
    // The two browsers. Each is made, hidden, when it is first asked for: a window without a
    // document shows neither, so the editor starts without making them.
    GeneBrowser* geneListBrowser() { return browserFor(ViewChoice::GeneList); }
    GeneBrowser* geneOrderBrowser() { return browserFor(ViewChoice::GeneOrder); }
    // The browser now shown, or nullptr while no document is open.
    GeneBrowser* shownBrowser() const;
    // The item of the attached menu with the given command id, or nullptr.
    QAction* menuAction(int commandId) const;
    bool hasDocumentMenu() const { return m_attached == &m_withDocument; }
    QString statusBarText() const;

    // Runs a menu command as if the user chose it.
    void runCommand(int commandId);
    // Opens a genome file the way Open does, without asking for the name: for a file named on the
    // command line or dropped on the window.
    void openFile(const QString& fileName);

    // --- Document commands; each returns false when it did not complete -------------------------
    void newGenome(GenomeVersion version);
    void openDocument();
    // Asks to save a modified document; true unless saving failed. A Cancel keeps the document
    // open and still returns true, so callers check documentOpen().
    bool closeDocument();
    void reloadDocument();
    bool saveDocument();
    bool saveDocumentAs();

    void refresh();
    // Takes the options and the window's place and size from the last run (EditorSettings).
    void restoreSettings();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    GeneBrowser* browserFor(ViewChoice view);
    void runCommandOf(int commandId);
    void updateTitle();
    void updateBrowsers();
    void updateMenus();
    void attachMenu(MenuSet& set);
    void toggleOption(bool& option, int commandId);
    void chooseView(ViewChoice view);
    void adoptDocument(std::unique_ptr<GenomeDocument> document);
    bool loadIntoDocument(const QString& fileName);
    bool writeDocument(const QString& fileName);
    void fileChangedOnDisk();
    void showFileFailure(const QString& fileName, const Status& failure);
    bool confirmUnreadableGenes();
    void searchNamedGene(NamedGene which);
    void injectNamedGene(NamedGene which);
    void showAbout();
    // Shows the remembered files in both menus' "Recent files".
    void updateRecentFiles();
    void openRecentFile(int index);

    AppState m_state;
    MenuSet m_withoutDocument;
    MenuSet m_withDocument;
    MenuSet* m_attached = nullptr;
    QWidget* m_central = nullptr;
    // The open genome's rows, which both browsers show.
    GeneRowsModel* m_genes = nullptr;
    GeneBrowser* m_geneList = nullptr;
    GeneBrowser* m_geneOrder = nullptr;
    QLabel* m_statusLabel = nullptr;
    DocumentFileWatch* m_fileWatch = nullptr;
};

} // namespace hw::gui

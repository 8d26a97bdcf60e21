#pragma once

#include "app/MainMenus.h"
#include "diagrams/PictureWindow.h"
#include "genome/StoredGenes.h"
#include "state/AppState.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;

// The program's one window: a frame of 640 x 480 to start with, which may grow, with the menu, a
// one-part status bar and the two gene browsers, of which at most one is shown. It carries out the
// document commands.
namespace hw::gui {

class GeneBrowser;
class DocumentFileWatch;
class GeneRowsModel;
class NotesDocument;
class NotesPanel;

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
    GeneBrowser* organBrowser() { return browserFor(ViewChoice::OrganTree); }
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
    // Asks to save a modified document and its notes, then closes it; false, with the document
    // still open, when the user cancelled or a save did not complete.
    bool closeDocument();
    void reloadDocument();
    bool saveDocument();
    bool saveDocumentAs();
    // Asks for a folder and shows it as a family in a "Family" window of its own.
    void openFolder();

    void refresh();
    // Takes the options and the window's place and size from the last run (EditorSettings).
    void restoreSettings();

    // The brain map or biochemistry graph window of the open document, shown and raised (made
    // the first time); nullptr while no document is open.
    PictureWindow* showPicture(PictureKind kind);
    // The picture window of that kind now open, or nullptr.
    PictureWindow* pictureWindow(PictureKind kind) const;
    // --- Windows beside the browsers (DocumentWindows.cpp) ---------------------------------------
    // Shows the gene at a place of the chain in the browser shown, or in the genes in file
    // order when that browser does not list it, and brings the window to the front unless the
    // caller (a picture clicked) keeps the user where he is.
    void showGene(std::size_t chainIndex, bool raiseWindow = true);
    // The Chemicals and "Check genome" windows while they are open, else nullptr.
    QWidget* chemicalsWindow() const { return m_chemicals; }
    QWidget* checkWindow() const { return m_check; }
    // --- Gene notes and the headers of many genes (NotesCommands.cpp, HeaderCommands.cpp) ------
    // The notes beside the open genome; empty, and not modified, while none is open.
    NotesDocument& notes() { return *m_notes; }
    // "Gene notes": the window that edits the selected gene's note; made when first asked for.
    NotesPanel* notesPanel();
    void openNotes();
    bool saveNotes();
    bool saveNotesAs();
    void setHeaderOfSelectedGenes();
    void lockSelectedGenes();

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
    // The questions before the document and its notes may go: true when nothing unsaved is
    // left or the user said to leave it.
    bool mayCloseDocument();
    // Open: the genome of the file takes the place of the open one (and its notes), which stays
    // when the file cannot be read. Reload: the same file again, keeping the notes and the view.
    enum class LoadMode { Open, Reload };
    bool loadIntoDocument(const QString& fileName, LoadMode mode);
    bool writeDocument(const QString& fileName, DocumentSource& target);
    void fileChangedOnDisk();
    void showFileFailure(const QString& fileName, const Status& failure);
    bool confirmUnreadableGenes();
    void searchNamedGene(NamedGene which);
    void injectNamedGene(NamedGene which);
    void showAbout();
    // "Compare with…" and "Compare with parents…" (ComparisonCommands.cpp).
    void compareWithGenome();
    void compareWithParents();
    // A creature of the Family window with its parents: the child opens in the editor and is
    // compared with the two genome files.
    void compareWithParentFiles(const QString& child, const QString& mother, const QString& father);
    // "Make egg…": an egg of the open genome and, if the user chooses one, a father's.
    void makeEgg();
    void showChemicals();
    void showGenomeCheck();
    // Asks to save modified notes: false when the user cancelled or the save failed.
    bool mayCloseNotes();
    void loadNotesBeside(const QString& genomeFileName);
    bool writeNotes(const QString& fileName);
    void notesFollowGenome(const QString& oldGenomeName, bool saveAs);
    void toggleNotesPanel();
    void showSelectedGeneNote();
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
    GeneBrowser* m_organTree = nullptr;
    QPointer<QWidget> m_chemicals;
    QPointer<QWidget> m_check;
    QLabel* m_statusLabel = nullptr;
    DocumentFileWatch* m_fileWatch = nullptr;
    QPointer<PictureWindow> m_brainMap;
    QPointer<PictureWindow> m_biochemistry;
    NotesDocument* m_notes = nullptr;
    NotesPanel* m_notesPanel = nullptr;
};

} // namespace hw::gui

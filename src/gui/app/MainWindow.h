#pragma once

#include "gui/state/AppState.h"

#include <QList>
#include <QMainWindow>

class QLabel;
class QMenu;

// The program's one window: a frame of 640 x 480 to start with, which may grow, with the menu, a
// one-part status bar and the gene browsers, of which at most one is shown. Each menu's items
// belong to the feature that carries them out (src/gui/actions); the window holds them together
// and keeps its title.
namespace hw::gui {

class BrowserStack;
class ComparisonActions;
class DocumentActions;
class EditActions;
class EggActions;
class FamilyActions;
class GeneBrowser;
class HelpActions;
class NamedGeneActions;
class NotesActions;
class NotesDocument;
class OptionsActions;
class PictureActions;
class ViewActions;
class WindowShell;

inline constexpr const char* kProgramTitle = "Tamsk's Vivacules genome editor v1.2b";

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() { return m_state; }
    // The notes beside the open genome; empty, and not modified, while none is open.
    NotesDocument& notes() { return *m_notes; }
    BrowserStack& browsers() { return *m_browsers; }
    GeneBrowser* geneListBrowser();
    GeneBrowser* geneOrderBrowser();
    GeneBrowser* organBrowser();
    // The browser now shown, or nullptr while no document is open.
    GeneBrowser* shownBrowser() const;
    QString statusBarText() const;

    DocumentActions& documents() { return *m_documents; }
    NotesActions& notesActions() { return *m_notesActions; }
    ViewActions& views() { return *m_views; }
    PictureActions& pictures() { return *m_pictures; }

    // Takes the options and the window's place and size from the last run (EditorSettings).
    void restoreSettings();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void updateTitle();
    void showDocumentMenus();

    AppState m_state;
    NotesDocument* m_notes = nullptr;
    BrowserStack* m_browsers = nullptr;
    QLabel* m_statusLabel = nullptr;
    WindowShell* m_shell = nullptr;
    NotesActions* m_notesActions = nullptr;
    DocumentActions* m_documents = nullptr;
    ViewActions* m_views = nullptr;
    PictureActions* m_pictures = nullptr;
    OptionsActions* m_options = nullptr;
    // The menus shown only while a document is open.
    QList<QMenu*> m_documentMenus;
};

} // namespace hw::gui

#pragma once

#include "core/genome/GenomeVersion.h"
#include "gui/document/DocumentSource.h"

#include <QObject>

class QAction;

// The genome document's commands: new, open, close, reload, save, save as, the recent files and
// exit; and the file watch that notices another program's change to the open file.
namespace hw::gui {

class DocumentFileWatch;
class NotesActions;
class RecentFiles;
class WindowShell;

class DocumentActions : public QObject {
    Q_OBJECT

public:
    DocumentActions(WindowShell& shell, NotesActions& notes);

    QAction* newV1 = nullptr;
    QAction* newV2 = nullptr;
    QAction* open = nullptr;
    QAction* close = nullptr;
    QAction* reload = nullptr;
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* exit = nullptr;
    RecentFiles& recentFiles() const { return *m_recent; }

    // Each returns false when it did not complete.
    void newGenome(GenomeVersion version);
    void openDocument();
    // Opens a genome file the way Open does, without asking for the name: for a file named on
    // the command line, dropped on the window, or chosen in another window.
    void openFile(const QString& fileName);
    // Asks to save a modified document and its notes, then closes it; false, with the document
    // still open, when the user cancelled or a save did not complete.
    bool closeDocument();
    void reloadDocument();
    bool saveDocument();
    bool saveDocumentAs();

Q_SIGNALS:
    // A genome file (or the genome of an export or egg) was opened, not reloaded.
    void genomeOpened();

private:
    // Open: the genome of the file takes the place of the open one (and its notes), which stays
    // when the file cannot be read. Reload: the same file again, keeping the notes and the view.
    enum class LoadMode { Open, Reload };
    bool loadIntoDocument(const QString& fileName, LoadMode mode);
    bool writeDocument(const QString& fileName, DocumentSource& target);
    // The questions before the document and its notes may go: true when nothing unsaved is
    // left or the user said to leave it.
    bool mayCloseDocument();
    bool confirmUnreadableGenes();
    void fileChangedOnDisk();
    void offer();

    WindowShell& m_shell;
    NotesActions& m_notes;
    RecentFiles* m_recent = nullptr;
    DocumentFileWatch* m_fileWatch = nullptr;
};

} // namespace hw::gui

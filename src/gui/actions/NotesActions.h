#pragma once

#include <QObject>

class QAction;

// Gene notes: the notes beside the genome follow it through open, save and close, and can be
// opened and saved on their own; "Gene notes" shows the panel that edits the selected gene's.
namespace hw::gui {

class NotesPanel;
class WindowShell;

class NotesActions : public QObject {
    Q_OBJECT

public:
    explicit NotesActions(WindowShell& shell);

    QAction* openNotes = nullptr;
    QAction* saveNotes = nullptr;
    QAction* saveNotesAs = nullptr;
    QAction* showPanel = nullptr;

    // The window that edits the selected gene's note; made when first asked for.
    NotesPanel* notesPanel();
    // Asks to save modified notes: false when the user cancelled or the save failed.
    bool mayCloseNotes();
    // The notes beside a genome just opened.
    void loadNotesBeside(const QString& genomeFileName);
    // After the genome was written, by Save or by Save as from `oldGenomeName`.
    void notesFollowGenome(const QString& oldGenomeName, bool saveAs);
    bool save();
    bool saveAs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();
    bool writeNotes(const QString& fileName);
    void togglePanel();
    void showSelectedGeneNote();
    void offer();

    WindowShell& m_shell;
    NotesPanel* m_panel = nullptr;
};

} // namespace hw::gui

/*
 * Connects the gene-notes menu to the shell's NotesDocument. Open and "Save as" pick files through
 * Dialogs, and Save writes to the notes' file name or falls back to "Save as". writeNotes is the
 * one place that writes: it records the file name, marks the notes saved and reports the status.
 * The panel is made lazily by notesPanel and shows the note of the gene the shown browser is on.
 * It is refreshed when a browser shows a gene or the document is replaced. loadNotesBeside and
 * notesFollowGenome are called from outside as a genome is opened or written, tying the notes file
 * to the genome's name.
 */
#include "gui/actions/NotesActions.h"

#include "core/notes/GeneNotesFile.h"
#include "gui/actions/ActionMaking.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/WindowShell.h"
#include "gui/browsers/BrowserStack.h"
#include "gui/browsers/GeneBrowser.h"
#include "gui/document/NotesDocument.h"
#include "gui/notes/NotesPanel.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"
#include "gui/platform/UserDialogs.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>

namespace hw::gui {

NotesActions::NotesActions(WindowShell& shell) : QObject(&shell), m_shell(shell)
{
    openNotes = MakeAction(this, tr("Open no&tes\u2026"), command::OpenNotes);
    saveNotes = MakeAction(this, tr("Save not&es"), command::SaveNotes);
    saveNotesAs = MakeAction(this, tr("Sa&ve notes as\u2026"), command::SaveNotesAs);
    showPanel = MakeAction(this, tr("Gene &notes"), command::ShowNotesPanel, true);
    connect(openNotes, &QAction::triggered, this, [this] { open(); });
    connect(saveNotes, &QAction::triggered, this, [this] { save(); });
    connect(saveNotesAs, &QAction::triggered, this, [this] { saveAs(); });
    connect(showPanel, &QAction::triggered, this, [this] { togglePanel(); });
    connect(&shell, &WindowShell::documentReplaced, this, [this] {
        offer();
        // After a document swap, the panel, if it exists, shows the new browser's gene, or none.
        showSelectedGeneNote();
    });
    connect(&shell.browsers(), &BrowserStack::geneShown, this, [this] { showSelectedGeneNote(); });
    offer();
}

void NotesActions::offer()
{
    OfferWhileOpen({openNotes, saveNotes, saveNotesAs, showPanel}, m_shell.documentOpen());
}

NotesPanel* NotesActions::notesPanel()
{
    // Made once and parented to the main window, which owns it. m_panel is never reset, so later
    // calls reuse the same panel.
    if (m_panel == nullptr) {
        m_panel = new NotesPanel(&m_shell.window());
        m_panel->setNotes(&m_shell.notes());
        // The item is ticked while the panel is shown, however it was shown or closed.
        m_panel->installEventFilter(this);
        // Fills the new panel at once, since no geneShown may arrive until the selection changes.
        showSelectedGeneNote();
    }
    return m_panel;
}

bool NotesActions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        showPanel->setChecked(event->type() == QEvent::Show);
    // Never consumes the event, so the panel still shows and hides normally.
    return QObject::eventFilter(watched, event);
}

void NotesActions::togglePanel()
{
    NotesPanel* panel = notesPanel();
    panel->setVisible(!panel->isVisible());
    // The tick is read back from the panel after the change rather than assumed.
    showPanel->setChecked(panel->isVisible());
}

void NotesActions::showSelectedGeneNote()
{
    if (m_panel == nullptr)
        return;
    // Without an open document, the panel gets no gene and kGenomeV1 as the version.
    GeneBrowser* browser = m_shell.documentOpen() ? m_shell.browsers().shownBrowser() : nullptr;
    m_panel->showGene(browser != nullptr ? browser->currentGene() : nullptr,
                      m_shell.documentOpen() ? m_shell.document().version() : kGenomeV1);
}

// A genome's notes are the file beside it with ".gno". Without one, the genome starts with no
// notes, to be saved there. A file that cannot be read is reported and left alone: the notes
// start empty, without a file, so that saving them never overwrites it unasked.
void NotesActions::loadNotesBeside(const QString& genomeFileName)
{
    NotesDocument& notes = m_shell.notes();
    const QString beside = GeneNotesFileBeside(genomeFileName);
    if (!QFileInfo::exists(beside)) {
        // Empty notes that carry the beside name, so a later Save writes there.
        notes.replace({}, beside);
        return;
    }
    auto loaded = LoadGeneNotesFile(beside);
    if (!loaded) {
        notes.replace({}, QString());
        m_shell.showFileFailure(beside, loaded.failure());
        return;
    }
    notes.replace(std::move(loaded).value(), beside);
}

void NotesActions::open()
{
    if (!m_shell.documentOpen())
        return;
    const QString fileName = Dialogs().chooseFileToOpen(&m_shell.window(), FileKind::GeneNotes);
    // The file is chosen before asking to save the current notes. Cancelling either step leaves
    // the current notes untouched.
    if (fileName.isEmpty() || !mayCloseNotes())
        return;
    auto loaded = LoadGeneNotesFile(fileName);
    if (!loaded) {
        m_shell.showFileFailure(fileName, loaded.failure());
        return;
    }
    m_shell.notes().replace(std::move(loaded).value(), fileName);
}

bool NotesActions::save()
{
    if (!m_shell.documentOpen())
        return false;
    if (m_shell.notes().fileName().isEmpty())
        return saveAs();
    return writeNotes(m_shell.notes().fileName());
}

bool NotesActions::saveAs()
{
    if (!m_shell.documentOpen())
        return false;
    const QString fileName = ChooseFileToSaveOrOverwrite(&m_shell.window(), FileKind::GeneNotes);
    if (fileName.isEmpty())
        return false;
    return writeNotes(fileName);
}

bool NotesActions::writeNotes(const QString& fileName)
{
    NotesDocument& notes = m_shell.notes();
    if (Status saved = SaveGeneNotesFile(fileName, notes.notes()); !saved) {
        m_shell.showFileFailure(fileName, saved);
        return false;
    }
    // The name and saved state change only after a successful write. A failed write leaves the
    // notes modified under their old name.
    notes.setFileName(fileName);
    notes.markSaved();
    m_shell.setStatus(UiText(kNotesSavedStatus).arg(fileName));
    return true;
}

// A Save writes notes kept beside the genome when they changed; a Save as takes notes that were
// beside the old name (or had no file) to the new name and writes them there when they hold any
// note, asking before it replaces another notes file.
void NotesActions::notesFollowGenome(const QString& oldGenomeName, bool saveAs)
{
    NotesDocument& notes = m_shell.notes();
    const QString current = notes.fileName();
    // Notes without a file follow only on "Save as". Notes with a file follow only when it is the
    // beside file of the old genome name. For example, old "a.gen" with notes "a.gno" follows, but
    // notes "other.gno" does not.
    const bool follows = current.isEmpty()         ? saveAs
                         : oldGenomeName.isEmpty() ? false
                                                   : current == GeneNotesFileBeside(oldGenomeName);
    if (!follows)
        return;
    const QString beside = GeneNotesFileBeside(m_shell.document().fileName());
    if (!saveAs) {
        if (notes.isModified())
            writeNotes(beside);
        return;
    }
    // Empty notes only take the new name, so no empty file is written.
    if (notes.notes().entries.empty()) {
        notes.setFileName(beside);
        return;
    }
    // An existing file at the new name is replaced only on an explicit Yes, with No as the
    // default.
    if (QFileInfo::exists(beside) &&
        Dialogs().ask(&m_shell.window(), UiText(kOopsCaption), UiText(kNotesFileExistsQuestion),
                      QuestionButtons::YesNo, MessageIcon::Question, Answer::No) != Answer::Yes)
        return;
    writeNotes(beside);
}

bool NotesActions::mayCloseNotes()
{
    if (!m_shell.notes().isModified())
        return true;
    const Answer answer = Dialogs().ask(&m_shell.window(), UiText(kClosingCaption),
                                        UiText(kSaveNotesQuestion), QuestionButtons::YesNoCancel);
    // No discards the changes. Yes closes only if the save succeeded. Cancel gives false.
    return answer == Answer::No || (answer == Answer::Yes && save());
}

} // namespace hw::gui

// The gene notes commands of the main window: the notes beside the genome follow it through
// open, save and close, and can be opened and saved on their own.

#include "app/MainWindow.h"
#include "browsers/GeneBrowser.h"
#include "document/NotesDocument.h"
#include "notes/GeneNotesFile.h"
#include "notes/NotesPanel.h"
#include "platform/UiTexts.h"
#include "platform/UserDialogs.h"

#include <QFileInfo>
#include <QLabel>

namespace hw::gui {

NotesPanel* MainWindow::notesPanel()
{
    if (m_notesPanel == nullptr) {
        m_notesPanel = new NotesPanel(this);
        m_notesPanel->setNotes(m_notes);
        showSelectedGeneNote();
    }
    return m_notesPanel;
}

void MainWindow::toggleNotesPanel()
{
    NotesPanel* panel = notesPanel();
    panel->setVisible(!panel->isVisible());
    updateMenus();
}

void MainWindow::showSelectedGeneNote()
{
    if (m_notesPanel == nullptr)
        return;
    GeneBrowser* browser = m_state.documentOpen() ? shownBrowser() : nullptr;
    m_notesPanel->showGene(browser != nullptr ? browser->currentGene() : nullptr,
                           m_state.documentOpen() ? m_state.document->version() : kGenomeV1);
}

// A genome's notes are the file beside it with ".gno". Without one, the genome starts with no
// notes, to be saved there. A file that cannot be read is reported and left alone: the notes
// start empty, without a file, so that saving them never overwrites it unasked.
void MainWindow::loadNotesBeside(const QString& genomeFileName)
{
    const QString beside = GeneNotesFileBeside(genomeFileName);
    if (!QFileInfo::exists(beside)) {
        m_notes->replace({}, beside);
        return;
    }
    auto loaded = LoadGeneNotesFile(beside);
    if (!loaded) {
        m_notes->replace({}, QString());
        showFileFailure(beside, loaded.failure());
        return;
    }
    m_notes->replace(std::move(loaded).value(), beside);
}

void MainWindow::openNotes()
{
    if (!m_state.documentOpen())
        return;
    const QString fileName = Dialogs().chooseFileToOpen(this, FileKind::GeneNotes);
    if (fileName.isEmpty() || !mayCloseNotes())
        return;
    auto loaded = LoadGeneNotesFile(fileName);
    if (!loaded) {
        showFileFailure(fileName, loaded.failure());
        return;
    }
    m_notes->replace(std::move(loaded).value(), fileName);
}

bool MainWindow::saveNotes()
{
    if (!m_state.documentOpen())
        return false;
    if (m_notes->fileName().isEmpty())
        return saveNotesAs();
    return writeNotes(m_notes->fileName());
}

bool MainWindow::saveNotesAs()
{
    if (!m_state.documentOpen())
        return false;
    const QString fileName = ChooseFileToSaveOrOverwrite(this, FileKind::GeneNotes);
    if (fileName.isEmpty())
        return false;
    return writeNotes(fileName);
}

bool MainWindow::writeNotes(const QString& fileName)
{
    if (Status saved = SaveGeneNotesFile(fileName, m_notes->notes()); !saved) {
        showFileFailure(fileName, saved);
        return false;
    }
    m_notes->setFileName(fileName);
    m_notes->markSaved();
    m_statusLabel->setText(QString::fromLatin1(kNotesSavedStatus).arg(fileName));
    return true;
}

// After the genome was written: notes kept beside it go with it. A Save writes them when they
// changed; a Save as takes notes that were beside the old name (or had no file) to the new name
// and writes them there when they hold any note, asking before it replaces another notes file.
void MainWindow::notesFollowGenome(const QString& oldGenomeName, bool saveAs)
{
    const QString current = m_notes->fileName();
    const bool follows = current.isEmpty()         ? saveAs
                         : oldGenomeName.isEmpty() ? false
                                                   : current == GeneNotesFileBeside(oldGenomeName);
    if (!follows)
        return;
    const QString beside = GeneNotesFileBeside(m_state.document->fileName());
    if (!saveAs) {
        if (m_notes->isModified())
            writeNotes(beside);
        return;
    }
    if (m_notes->notes().entries.empty()) {
        m_notes->setFileName(beside);
        return;
    }
    if (QFileInfo::exists(beside) &&
        Dialogs().ask(this, QString::fromLatin1(kOopsCaption),
                      QString::fromLatin1(kNotesFileExistsQuestion), QuestionButtons::YesNo,
                      MessageIcon::Question, Answer::No) != Answer::Yes)
        return;
    writeNotes(beside);
}

// Before the notes go with the genome, or give way to others: modified notes are asked about
// as the genome is.
bool MainWindow::mayCloseNotes()
{
    if (!m_notes->isModified())
        return true;
    const Answer answer =
        Dialogs().ask(this, QString::fromLatin1(kClosingCaption),
                      QString::fromLatin1(kSaveNotesQuestion), QuestionButtons::YesNoCancel);
    return answer == Answer::No || (answer == Answer::Yes && saveNotes());
}

} // namespace hw::gui

#include "gui/actions/DocumentActions.h"

#include "core/archives/ArchiveMessages.h"
#include "core/files/FileMessages.h"
#include "core/genome/GenomeFile.h"
#include "gui/actions/ActionMaking.h"
#include "gui/actions/GenomeSources.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/NotesActions.h"
#include "gui/actions/RecentFiles.h"
#include "gui/actions/WindowShell.h"
#include "gui/controls/ReadBackWarning.h"
#include "gui/document/DocumentFileWatch.h"
#include "gui/document/NotesDocument.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"
#include "gui/platform/UserDialogs.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>

namespace hw::gui {

DocumentActions::DocumentActions(WindowShell& shell, NotesActions& notes)
    : QObject(&shell), m_shell(shell), m_notes(notes), m_recent(new RecentFiles(this)),
      m_fileWatch(new DocumentFileWatch(this))
{
    newV1 = MakeAction(this, tr("new V&1 genome"), command::NewV1);
    // The usual key makes a genome of the game's latest generation.
    newV2 = MakeAction(this, tr("new V&2 genome"), command::NewV2);
    SetStandardKeys(newV2, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
    open = MakeAction(this, tr("&Open"), command::Open);
    SetStandardKeys(open, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    close = MakeAction(this, tr("&Close"), command::Close);
    SetStandardKeys(close, QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W));
    reload = MakeAction(this, tr("&Reload"), command::Reload);
    save = MakeAction(this, tr("&Save"), command::Save);
    SetStandardKeys(save, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAs = MakeAction(this, tr("Save &as"), command::SaveAs);
    SetStandardKeys(saveAs, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    exit = MakeAction(this, tr("E&xit"), command::Exit);
    SetStandardKeys(exit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));

    connect(newV1, &QAction::triggered, this, [this] { newGenome(kGenomeV1); });
    connect(newV2, &QAction::triggered, this, [this] { newGenome(kGenomeV2); });
    connect(open, &QAction::triggered, this, [this] { openDocument(); });
    connect(close, &QAction::triggered, this, [this] { closeDocument(); });
    connect(reload, &QAction::triggered, this, [this] { reloadDocument(); });
    connect(save, &QAction::triggered, this, [this] { saveDocument(); });
    connect(saveAs, &QAction::triggered, this, [this] { saveDocumentAs(); });
    connect(exit, &QAction::triggered, &shell.window(), &QWidget::close);
    connect(m_recent, &RecentFiles::fileChosen, this, &DocumentActions::openFile);
    connect(m_fileWatch, &DocumentFileWatch::fileChanged, this, [this] { fileChangedOnDisk(); });
    connect(&shell, &WindowShell::documentReplaced, this, [this] { offer(); });
    connect(&shell, &WindowShell::documentStateChanged, this, [this] { offer(); });
    offer();
}

void DocumentActions::offer()
{
    const bool isOpen = m_shell.documentOpen();
    OfferWhileOpen({close, reload, save, saveAs}, isOpen);
    if (isOpen) {
        const bool named = !m_shell.document().fileName().isEmpty();
        reload->setEnabled(named);
        save->setEnabled(named);
    }
}

void DocumentActions::newGenome(GenomeVersion version)
{
    if (!closeDocument() || m_shell.documentOpen())
        return;
    auto genome = CreateGenome(version);
    if (!genome)
        return;
    m_fileWatch->stop();
    m_shell.state().viewChoice = ViewChoice::GeneList;
    m_shell.replaceDocument(std::make_unique<GenomeDocument>(std::move(genome), QString()));
}

// The file is chosen first and the open document stays until the new genome is read: cancelling
// the dialog, declining to close, or a file that cannot be read leaves it as it was.
void DocumentActions::openDocument()
{
    const QString fileName = Dialogs().chooseFileToOpen(&m_shell.window(), FileKind::Genome);
    if (fileName.isEmpty())
        return;
    openFile(fileName);
}

void DocumentActions::openFile(const QString& fileName)
{
    if (!mayCloseDocument())
        return;
    loadIntoDocument(QFileInfo(fileName).absoluteFilePath(), LoadMode::Open);
}

bool DocumentActions::loadIntoDocument(const QString& name, LoadMode mode)
{
    // A copy: on Reload the name is the old document's, which goes before the new one comes.
    const QString fileName = name; // NOLINT(performance-unnecessary-copy-initialization)
    // The identity before the read: a change while the file is read counts as a change.
    const FileIdentity identity = IdentifyFile(fileName);
    // A genome file, or the genome in a creature export or an egg; Reload opens the same genome
    // of an egg without asking again.
    const bool reloading = mode == LoadMode::Reload && m_shell.documentOpen();
    std::optional<EggParent> parent;
    if (reloading && m_shell.document().source().kind == SourceKind::Egg)
        parent = m_shell.document().source().eggParent;
    auto loaded = ReadGenomeSource(&m_shell.window(), fileName, parent);
    if (!loaded) {
        m_shell.showFileFailure(fileName, loaded.failure());
        return false;
    }
    if (!loaded.value())
        return false;
    OpenedGenome opened = std::move(*loaded.value());
    if (reloading && m_shell.document().source().kind == opened.source.kind)
        opened.source.exportNoteShown = m_shell.document().source().exportNoteShown;
    // Reload keeps the notes: they are keyed by gene identity, not by place.
    if (m_shell.documentOpen() && !reloading)
        m_shell.notes().replace({}, QString());
    if (!reloading)
        m_shell.state().viewChoice = ViewChoice::GeneList;
    auto document = std::make_unique<GenomeDocument>(std::move(opened.genome), fileName);
    document->setSource(std::move(opened.source));
    // The status bar is cleared first: the browser shown with the new genome names its gene.
    m_shell.setStatus(QString());
    m_shell.replaceDocument(std::move(document));
    m_fileWatch->track(fileName, identity);
    m_recent->remember(fileName);
    if (!reloading) {
        m_notes.loadNotesBeside(fileName);
        Q_EMIT genomeOpened();
    }
    return true;
}

void DocumentActions::fileChangedOnDisk()
{
    if (!m_shell.documentOpen())
        return;
    if (m_shell.state().documentModified()) {
        m_shell.setStatus(CoreText(msg::kChangedOnDiskNote));
        return;
    }
    if (Dialogs().ask(&m_shell.window(), UiText(kReloadingCaption),
                      CoreText(msg::kChangedOnDiskReload), QuestionButtons::YesNo) == Answer::Yes)
        reloadDocument();
}

bool DocumentActions::mayCloseDocument()
{
    if (!m_shell.documentOpen())
        return true;
    if (m_shell.state().documentModified()) {
        const Answer answer =
            Dialogs().ask(&m_shell.window(), UiText(kClosingCaption), UiText(kSaveChangesQuestion),
                          QuestionButtons::YesNoCancel);
        if (answer == Answer::Cancel)
            return false;
        // A save that did not complete keeps the document open, so nothing unsaved is lost.
        if (answer == Answer::Yes && !saveDocument())
            return false;
    }
    return m_notes.mayCloseNotes();
}

bool DocumentActions::closeDocument()
{
    if (!mayCloseDocument())
        return false;
    if (!m_shell.documentOpen())
        return true;
    m_shell.notes().replace({}, QString());
    m_fileWatch->stop();
    m_shell.setStatus(QString());
    m_shell.replaceDocument(nullptr);
    return true;
}

void DocumentActions::reloadDocument()
{
    if (!m_shell.documentOpen())
        return;
    if (m_shell.state().documentModified() &&
        Dialogs().ask(&m_shell.window(), UiText(kReloadingCaption), UiText(kLoseChangesQuestion),
                      QuestionButtons::YesNo) != Answer::Yes)
        return;
    // The file is read first; the document is replaced only by a genome that loaded, so a file
    // another program left cut short costs nothing that was open.
    loadIntoDocument(m_shell.document().fileName(), LoadMode::Reload);
}

bool DocumentActions::saveDocument()
{
    if (!m_shell.documentOpen())
        return false;
    GenomeDocument& document = m_shell.document();
    // A genome without a file is given one, and so is one repaired from a damaged file; any other
    // goes back where it came from, into its export or egg if it came out of one.
    if (document.fileName().isEmpty() || document.source().damagedOriginal)
        return saveDocumentAs();
    // Another program's version of the file is not overwritten without asking. No: nothing is
    // written, the document stays modified, and the save did not complete.
    if (m_fileWatch->changedOnDisk(document.fileName()) &&
        Dialogs().ask(&m_shell.window(), CoreText(msg::kChangedOnDiskCaption),
                      CoreText(msg::kChangedOnDiskOverwrite), QuestionButtons::YesNo,
                      MessageIcon::Question, Answer::No) != Answer::Yes) {
        m_shell.setStatus(CoreText(msg::kSaveDeclined));
        return false;
    }
    const bool written =
        confirmUnreadableGenes() && writeDocument(document.fileName(), document.source());
    if (written)
        m_notes.notesFollowGenome(document.fileName(), false);
    m_shell.announceDocumentState();
    return written;
}

bool DocumentActions::saveDocumentAs()
{
    if (!m_shell.documentOpen())
        return false;
    GenomeDocument& document = m_shell.document();
    // The file is judged by what it holds: an export or egg takes the genome into it, and
    // nothing becomes a bare genome without a question that says what it was.
    QString fileName;
    SaveAsTarget target;
    while (target.step != SaveAsTarget::Step::Write) {
        fileName = Dialogs().chooseFileToSave(&m_shell.window(), FileKind::Genome);
        if (fileName.isEmpty())
            return false;
        auto planned = PlanSaveAs(&m_shell.window(), fileName, document.genome());
        if (!planned) {
            m_shell.showFileFailure(fileName, planned.failure());
            return false;
        }
        target = std::move(planned).value();
        if (target.step == SaveAsTarget::Step::Stop)
            return false;
    }
    // Declining the write keeps the document under the name it had; so does a failed write.
    if (!confirmUnreadableGenes() || !writeDocument(fileName, target.source))
        return false;
    const QString oldName = document.fileName();
    document.setFileName(fileName);
    document.setSource(std::move(target.source));
    m_notes.notesFollowGenome(oldName, true);
    m_recent->remember(fileName);
    m_shell.announceDocumentState();
    return true;
}

// Before a genome is written: warns about genes that will not read back as written; false when
// the user declines the write.
bool DocumentActions::confirmUnreadableGenes()
{
    return ConfirmWritingUnreadableGenes(&m_shell.window(), m_shell.document().genome(),
                                         GeneSelection::All);
}

// Writes the whole genome, as a genome file or into the export or egg `target` holds; on
// success the document is no longer modified. A write that fails is reported and gives false.
bool DocumentActions::writeDocument(const QString& fileName, DocumentSource& target)
{
    if (Status saved = WriteGenomeSource(fileName, target, m_shell.document().genome()); !saved) {
        m_shell.showFileFailure(fileName, saved);
        m_shell.announceDocumentState();
        return false;
    }
    // Taken before anything is shown: the file as written is ours, not another program's.
    m_fileWatch->track(fileName, IdentifyFile(fileName));
    m_shell.document().markSaved();
    if (target.kind == SourceKind::CreatureExport && !target.exportNoteShown) {
        target.exportNoteShown = true;
        Dialogs().message(&m_shell.window(), UiText(kCreatureExportCaption),
                          CoreText(msg::kExportNoteAfterSave), MessageIcon::Information);
    }
    return true;
}

} // namespace hw::gui

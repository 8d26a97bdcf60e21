// The document commands of the main window: new, open, close, reload, save and save as.

#include "app/GenomeSources.h"
#include "app/MainWindow.h"
#include "archives/ArchiveMessages.h"
#include "browsers/GeneRowsModel.h"
#include "controls/ReadBackWarning.h"
#include "document/DocumentFileWatch.h"
#include "files/FileMessages.h"
#include "genome/GenomeFile.h"
#include "platform/EditorSettings.h"
#include "platform/UiTexts.h"
#include "platform/UserDialogs.h"

#include <QFileInfo>
#include <QLabel>

namespace hw::gui {

void MainWindow::newGenome(GenomeVersion version)
{
    if (!closeDocument() || m_state.documentOpen())
        return;
    auto genome = CreateGenome(version);
    if (!genome)
        return;
    m_fileWatch->stop();
    adoptDocument(std::make_unique<GenomeDocument>(std::move(genome), QString()));
    m_state.viewChoice = ViewChoice::GeneList;
    refresh();
}

// The file is chosen first and the open document stays until the new genome is read: cancelling
// the dialog, declining to close, or a file that cannot be read leaves it as it was.
void MainWindow::openDocument()
{
    const QString fileName = Dialogs().chooseFileToOpen(this, FileKind::Genome);
    if (fileName.isEmpty())
        return;
    openFile(fileName);
}

void MainWindow::openFile(const QString& fileName)
{
    if (!mayCloseDocument())
        return;
    loadIntoDocument(QFileInfo(fileName).absoluteFilePath(), LoadMode::Open);
}

void MainWindow::adoptDocument(std::unique_ptr<GenomeDocument> document)
{
    m_state.document = std::move(document);
    m_genes->setDocument(m_state.document.get());
    // The mark in the title follows the history; the menus follow the number of genes.
    connect(m_state.document.get(), &GenomeDocument::modifiedChanged, this,
            [this] { updateTitle(); });
    connect(&m_state.document->history(), &QUndoStack::indexChanged, this,
            [this] { updateMenus(); });
    // The header commands follow the selection.
    connect(m_state.document.get(), &GenomeDocument::flagsChanged, this, [this] { updateMenus(); });
}

bool MainWindow::loadIntoDocument(const QString& name, LoadMode mode)
{
    // A copy: on Reload the name is the old document's, which goes before the new one comes.
    const QString fileName = name; // NOLINT(performance-unnecessary-copy-initialization)
    // The identity before the read: a change while the file is read counts as a change.
    const FileIdentity identity = IdentifyFile(fileName);
    // A genome file, or the genome in a creature export or an egg; Reload opens the same genome
    // of an egg without asking again.
    const bool reload = mode == LoadMode::Reload && m_state.documentOpen();
    std::optional<EggParent> parent;
    if (reload && m_state.document->source().kind == SourceKind::Egg)
        parent = m_state.document->source().eggParent;
    auto loaded = ReadGenomeSource(this, fileName, parent);
    if (!loaded) {
        showFileFailure(fileName, loaded.failure());
        return false;
    }
    if (!loaded.value())
        return false;
    OpenedGenome opened = std::move(*loaded.value());
    if (reload && m_state.document->source().kind == opened.source.kind)
        opened.source.exportNoteShown = m_state.document->source().exportNoteShown;
    if (m_state.documentOpen()) {
        // The browsers and windows let go of the old genes before the new ones come. Reload
        // keeps the notes: they are keyed by gene identity, not by place.
        if (!reload)
            m_notes->replace({}, QString());
        m_state.document.reset();
        refresh();
    }
    if (!reload)
        m_state.viewChoice = ViewChoice::GeneList;
    adoptDocument(std::make_unique<GenomeDocument>(std::move(opened.genome), fileName));
    m_state.document->setSource(std::move(opened.source));
    m_fileWatch->track(fileName, identity);
    m_statusLabel->clear();
    EditorSettings::addRecentFile(fileName);
    updateRecentFiles();
    refresh();
    if (!reload)
        loadNotesBeside(fileName);
    return true;
}

void MainWindow::showFileFailure(const QString& fileName, const Status& failure)
{
    ShowError(this, QString::fromStdString(failure.error()));
    // The box keeps the program's own words; the status bar says which file and why.
    QString status = QString::fromLatin1(kFileFailureStatus)
                         .arg(fileName, QString::fromStdString(failure.error()));
    if (!failure.detail().empty())
        status +=
            QString::fromLatin1(kFileFailureDetail).arg(QString::fromStdString(failure.detail()));
    m_statusLabel->setText(status);
}

void MainWindow::fileChangedOnDisk()
{
    if (!m_state.documentOpen())
        return;
    if (m_state.documentModified()) {
        m_statusLabel->setText(QString::fromLatin1(msg::kChangedOnDiskNote));
        return;
    }
    if (Dialogs().ask(this, QString::fromLatin1(kReloadingCaption),
                      QString::fromLatin1(msg::kChangedOnDiskReload),
                      QuestionButtons::YesNo) == Answer::Yes)
        reloadDocument();
}

bool MainWindow::mayCloseDocument()
{
    if (!m_state.documentOpen())
        return true;
    if (m_state.documentModified()) {
        const Answer answer =
            Dialogs().ask(this, QString::fromLatin1(kClosingCaption),
                          QString::fromLatin1(kSaveChangesQuestion), QuestionButtons::YesNoCancel);
        if (answer == Answer::Cancel)
            return false;
        // A save that did not complete keeps the document open, so nothing unsaved is lost.
        if (answer == Answer::Yes && !saveDocument())
            return false;
    }
    return mayCloseNotes();
}

bool MainWindow::closeDocument()
{
    if (!mayCloseDocument())
        return false;
    if (!m_state.documentOpen())
        return true;
    m_notes->replace({}, QString());
    m_state.document.reset();
    m_fileWatch->stop();
    m_statusLabel->clear();
    refresh();
    return true;
}

void MainWindow::reloadDocument()
{
    if (!m_state.documentOpen())
        return;
    if (m_state.documentModified() && Dialogs().ask(this, QString::fromLatin1(kReloadingCaption),
                                                    QString::fromLatin1(kLoseChangesQuestion),
                                                    QuestionButtons::YesNo) != Answer::Yes)
        return;
    // The file is read first; the document is replaced only by a genome that loaded, so a file
    // another program left cut short costs nothing that was open.
    loadIntoDocument(m_state.document->fileName(), LoadMode::Reload);
}

bool MainWindow::saveDocument()
{
    if (!m_state.documentOpen())
        return false;
    // A genome without a file is given one; any other goes back where it came from, into its
    // export or egg if it came out of one.
    if (m_state.document->fileName().isEmpty())
        return saveDocumentAs();
    // Another program's version of the file is not overwritten without asking. No: nothing is
    // written, the document stays modified, and the save did not complete.
    if (m_fileWatch->changedOnDisk(m_state.document->fileName()) &&
        Dialogs().ask(this, QString::fromLatin1(msg::kChangedOnDiskCaption),
                      QString::fromLatin1(msg::kChangedOnDiskOverwrite), QuestionButtons::YesNo,
                      MessageIcon::Question, Answer::No) != Answer::Yes) {
        m_statusLabel->setText(QString::fromLatin1(msg::kSaveDeclined));
        return false;
    }
    DocumentSource& source = m_state.document->source();
    const bool written =
        confirmUnreadableGenes() && writeDocument(m_state.document->fileName(), source);
    if (written)
        notesFollowGenome(m_state.document->fileName(), false);
    updateTitle();
    updateMenus();
    return written;
}

bool MainWindow::saveDocumentAs()
{
    if (!m_state.documentOpen())
        return false;
    // The file is judged by what it holds: an export or egg takes the genome into it, and
    // nothing becomes a bare genome without a question that says what it was.
    QString fileName;
    SaveAsTarget target;
    while (target.step != SaveAsTarget::Step::Write) {
        fileName = Dialogs().chooseFileToSave(this, FileKind::Genome);
        if (fileName.isEmpty())
            return false;
        auto planned = PlanSaveAs(this, fileName, m_state.document->genome());
        if (!planned) {
            showFileFailure(fileName, planned.failure());
            return false;
        }
        target = std::move(planned).value();
        if (target.step == SaveAsTarget::Step::Stop)
            return false;
    }
    // Declining the write keeps the document under the name it had.
    if (!confirmUnreadableGenes())
        return false;
    // The document keeps its name and source until the file is written.
    if (!writeDocument(fileName, target.source))
        return false;
    const QString oldName = m_state.document->fileName();
    m_state.document->setFileName(fileName);
    m_state.document->setSource(std::move(target.source));
    notesFollowGenome(oldName, true);
    EditorSettings::addRecentFile(fileName);
    updateRecentFiles();
    updateTitle();
    updateMenus();
    return true;
}

// Before a genome is written: warns about genes that will not read back as written; false when
// the user declines the write.
bool MainWindow::confirmUnreadableGenes()
{
    return ConfirmWritingUnreadableGenes(this, m_state.document->genome(), GeneSelection::All);
}

// Writes the whole genome, as a genome file or into the export or egg `target` holds; on
// success the document is no longer modified. A write that fails is reported and gives false.
bool MainWindow::writeDocument(const QString& fileName, DocumentSource& target)
{
    if (Status saved = WriteGenomeSource(fileName, target, m_state.document->genome()); !saved) {
        showFileFailure(fileName, saved);
        updateTitle();
        updateMenus();
        return false;
    }
    // Taken before anything is shown: the file as written is ours, not another program's.
    m_fileWatch->track(fileName, IdentifyFile(fileName));
    m_state.document->markSaved();
    if (target.kind == SourceKind::CreatureExport && !target.exportNoteShown) {
        target.exportNoteShown = true;
        Dialogs().message(this, QString::fromLatin1(kCreatureExportCaption),
                          QString::fromLatin1(msg::kExportNoteAfterSave), MessageIcon::Information);
    }
    return true;
}

} // namespace hw::gui

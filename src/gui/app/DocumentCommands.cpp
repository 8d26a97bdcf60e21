// The document commands of the main window: new, open, close, reload, save and save as.

#include "app/DocumentFileWatch.h"
#include "app/EditorSettings.h"
#include "app/GenomeSources.h"
#include "app/MainWindow.h"
#include "app/ReadBackWarning.h"
#include "browsers/GeneRowsModel.h"
#include "files/FileMessages.h"
#include "genome/GenomeFile.h"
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

void MainWindow::openDocument()
{
    if (!closeDocument() || m_state.documentOpen())
        return;
    const QString fileName = Dialogs().chooseFileToOpen(this, FileKind::Genome);
    if (fileName.isEmpty())
        return;
    m_state.viewChoice = ViewChoice::GeneList;
    loadIntoDocument(fileName);
}

void MainWindow::openFile(const QString& fileName)
{
    if (!closeDocument() || m_state.documentOpen())
        return;
    m_state.viewChoice = ViewChoice::GeneList;
    loadIntoDocument(QFileInfo(fileName).absoluteFilePath());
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

bool MainWindow::loadIntoDocument(const QString& name, const DocumentSource* previous)
{
    // A copy: on Reload the name is the old document's, which goes before the new one comes.
    const QString fileName = name; // NOLINT(performance-unnecessary-copy-initialization)
    // The identity before the read: a change while the file is read counts as a change.
    const FileIdentity identity = IdentifyFile(fileName);
    // A genome file, or the genome in a creature export or an egg; Reload opens the same genome
    // of an egg without asking again.
    std::optional<EggParent> parent;
    if (previous != nullptr && previous->kind == SourceKind::Egg)
        parent = previous->eggParent;
    auto loaded = ReadGenomeSource(this, fileName, parent);
    if (!loaded) {
        showFileFailure(fileName, loaded.failure());
        return false;
    }
    if (!loaded.value())
        return false;
    OpenedGenome opened = std::move(*loaded.value());
    if (previous != nullptr && previous->kind == opened.source.kind)
        opened.source.exportNoteShown = previous->exportNoteShown;
    // Reload keeps the notes: they are keyed by gene identity, not by place.
    const bool reload = m_state.documentOpen();
    if (m_state.documentOpen()) {
        // Reload: the browsers let go of the old genes before the new ones come.
        m_state.document.reset();
        refresh();
    }
    adoptDocument(std::make_unique<GenomeDocument>(std::move(opened.genome), fileName));
    m_state.document->setSource(std::move(opened.source));
    m_fileWatch->track(fileName, identity);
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

bool MainWindow::closeDocument()
{
    if (!m_state.documentOpen())
        return true;
    if (m_state.documentModified()) {
        const Answer answer =
            Dialogs().ask(this, QString::fromLatin1(kClosingCaption),
                          QString::fromLatin1(kSaveChangesQuestion), QuestionButtons::YesNoCancel);
        if (answer == Answer::Cancel)
            return true;
        // A save that did not complete keeps the document open, so nothing unsaved is lost.
        if (answer == Answer::Yes && !saveDocument())
            return false;
    }
    if (const NotesClosing notes = closeNotes(); notes != NotesClosing::Closed)
        return notes == NotesClosing::Cancelled;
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
    const DocumentSource previous = m_state.document->source();
    loadIntoDocument(m_state.document->fileName(), &previous);
}

bool MainWindow::saveDocument()
{
    if (!m_state.documentOpen())
        return false;
    // A genome without a file, or read out of an egg, goes to a genome file of its own.
    if (m_state.document->fileName().isEmpty() || !m_state.document->source().savesInPlace())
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
    const bool written = confirmUnreadableGenes() && writeDocument(m_state.document->fileName());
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
    const QString fileName = ChooseFileToSaveOrOverwrite(this, FileKind::Genome);
    if (fileName.isEmpty())
        return false;
    // Declining the write keeps the document under the name it had.
    if (!confirmUnreadableGenes())
        return false;
    const QString oldName = m_state.document->fileName();
    m_state.document->setFileName(fileName);
    // From now on the document is that genome file, whatever it was read from.
    m_state.document->setSource({});
    const bool written = writeDocument(fileName);
    if (written) {
        notesFollowGenome(oldName, true);
        EditorSettings::addRecentFile(fileName);
        updateRecentFiles();
    }
    updateTitle();
    updateMenus();
    return written;
}

// Before a genome is written: warns about genes that will not read back as written; false when
// the user declines the write.
bool MainWindow::confirmUnreadableGenes()
{
    return ConfirmWritingUnreadableGenes(this, m_state.document->genome(), GeneSelection::All);
}

// Writes the whole genome (into the creature export it came from, if it did); on success the
// document is no longer modified. A write that fails reports false.
bool MainWindow::writeDocument(const QString& fileName)
{
    if (Status saved = WriteGenomeSource(this, fileName, *m_state.document); !saved) {
        showFileFailure(fileName, saved);
        return false;
    }
    m_fileWatch->track(fileName, IdentifyFile(fileName));
    m_state.document->markSaved();
    return true;
}

} // namespace hw::gui

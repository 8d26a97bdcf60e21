// The document commands of the main window: new, open, close, reload, save and save as.

#include "app/MainWindow.h"
#include "app/ReadBackWarning.h"
#include "genome/GenomeFile.h"
#include "platform/UserDialogs.h"

#include <QFileInfo>
#include <QLabel>

namespace hw::gui {
namespace {

const QString kSaveChangesQuestion = QStringLiteral("Do you want to save your changes ?");
const QString kClosingCaption = QStringLiteral("Closing current file");
const QString kLoseChangesQuestion = QStringLiteral("You will loose your changes! Continue ?");
const QString kReloadingCaption = QStringLiteral("Reloading file");

} // namespace

void MainWindow::newGenome(GenomeVersion version)
{
    if (!closeDocument() || m_state.documentOpen())
        return;
    auto genome = CreateGenome(version);
    if (!genome)
        return;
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
    // The mark in the title follows the history; the menus follow the number of genes.
    connect(m_state.document.get(), &GenomeDocument::modifiedChanged, this,
            [this] { updateTitle(); });
    connect(&m_state.document->history(), &QUndoStack::indexChanged, this,
            [this] { updateMenus(); });
}

bool MainWindow::loadIntoDocument(const QString& fileName)
{
    auto loaded = LoadGenomeFile(fileName);
    if (!loaded) {
        ShowError(this, QString::fromStdString(loaded.error()));
        return false;
    }
    adoptDocument(std::make_unique<GenomeDocument>(std::move(loaded).value(), fileName));
    refresh();
    return true;
}

bool MainWindow::closeDocument()
{
    if (!m_state.documentOpen())
        return true;
    if (m_state.documentModified()) {
        const Answer answer = Dialogs().ask(this, kClosingCaption, kSaveChangesQuestion,
                                            QuestionButtons::YesNoCancel);
        if (answer == Answer::Cancel)
            return true;
        // A save that did not complete keeps the document open, so nothing unsaved is lost.
        if (answer == Answer::Yes && !saveDocument())
            return false;
    }
    m_state.document.reset();
    m_statusLabel->clear();
    refresh();
    return true;
}

void MainWindow::reloadDocument()
{
    if (!m_state.documentOpen())
        return;
    if (m_state.documentModified() && Dialogs().ask(this, kReloadingCaption, kLoseChangesQuestion,
                                                    QuestionButtons::YesNo) != Answer::Yes)
        return;
    const QString fileName = m_state.document->fileName();
    m_state.document.reset();
    refresh();
    loadIntoDocument(fileName);
}

bool MainWindow::saveDocument()
{
    if (!m_state.documentOpen())
        return false;
    if (m_state.document->fileName().isEmpty())
        return saveDocumentAs();
    const bool written = writeDocument(m_state.document->fileName());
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
    m_state.document->setFileName(fileName);
    const bool written = writeDocument(fileName);
    updateTitle();
    updateMenus();
    return written;
}

// Writes the whole genome; on success the document is no longer modified. A write that fails, or
// that the user declines after the read-back warning, reports false.
bool MainWindow::writeDocument(const QString& fileName)
{
    const Genome& genome = m_state.document->genome();
    if (!ConfirmWritingUnreadableGenes(this, genome, GeneSelection::All))
        return false;
    if (Status saved = SaveGenomeFile(fileName, genome, GeneSelection::All); !saved) {
        ShowError(this, QString::fromStdString(saved.error()));
        return false;
    }
    m_state.document->markSaved();
    return true;
}

} // namespace hw::gui

// The comparison commands of the File menu: comparing the open genome with another genome or
// with its parents in a window beside the main window, and showing a gene the window points at.

#include "app/MainWindow.h"
#include "browsers/GeneBrowser.h"
#include "comparison/ComparisonMessages.h"
#include "comparison/ComparisonWindow.h"
#include "genome/GenomeFile.h"
#include "platform/UiTexts.h"
#include "platform/UserDialogs.h"

#include <optional>

namespace hw::gui {
namespace {

// What a genome read for a comparison is: the genome to compare with, the mother's or the
// father's. A failure names it and its file, as two files are read one after the other.
const char* RoleOf(FileKind kind)
{
    return kind == FileKind::MotherGenome   ? kMotherGenomeRole
           : kind == FileKind::FatherGenome ? kFatherGenomeRole
                                            : kComparedGenomeRole;
}

void ShowComparedFailure(QWidget* owner, FileKind kind, const QString& fileName,
                         const Status& failure)
{
    QString reason = QString::fromStdString(failure.error());
    if (!failure.detail().empty())
        reason +=
            QString::fromLatin1(kFileFailureDetail).arg(QString::fromStdString(failure.detail()));
    ShowError(owner, QString::fromLatin1(kComparedGenomeFailure)
                         .arg(QString::fromLatin1(RoleOf(kind)), fileName, reason));
}

// Reads a genome to compare with; nothing when the file cannot be read or is of another
// version than the open genome (the user is told why, and which file).
std::optional<ComparedGenome> LoadComparedGenome(QWidget* owner, FileKind kind, QString fileName,
                                                 GenomeVersion version, const char* versionMessage)
{
    auto loaded = LoadGenomeFile(fileName);
    if (!loaded) {
        ShowComparedFailure(owner, kind, fileName, loaded.failure());
        return std::nullopt;
    }
    if (loaded.value()->version() != version) {
        ShowComparedFailure(owner, kind, fileName, Failure{versionMessage});
        return std::nullopt;
    }
    return ComparedGenome{std::move(loaded).value(), std::move(fileName)};
}

// Asks for a genome file and reads it; nothing when the user cancels.
std::optional<ComparedGenome> ChooseComparedGenome(QWidget* owner, FileKind kind,
                                                   GenomeVersion version,
                                                   const char* versionMessage)
{
    QString fileName = Dialogs().chooseFileToOpen(owner, kind);
    if (fileName.isEmpty())
        return std::nullopt;
    return LoadComparedGenome(owner, kind, std::move(fileName), version, versionMessage);
}

// Opens the comparison window beside the main window.
void OpenComparison(MainWindow& owner, GenomeDocument& document,
                    std::vector<ComparedGenome> compared)
{
    auto* window = new ComparisonWindow(document, std::move(compared), &owner);
    QObject::connect(window, &ComparisonWindow::showGeneRequested, &owner,
                     [&owner](std::size_t index) { owner.showGene(index); });
    window->move(owner.frameGeometry().topRight());
    window->show();
}

} // namespace

void MainWindow::compareWithGenome()
{
    if (!m_state.documentOpen())
        return;
    auto other = ChooseComparedGenome(this, FileKind::Genome, m_state.document->version(),
                                      msg::kComparedVersionsDiffer);
    if (!other)
        return;
    std::vector<ComparedGenome> compared;
    compared.push_back(std::move(*other));
    OpenComparison(*this, *m_state.document, std::move(compared));
}

void MainWindow::compareWithParents()
{
    if (!m_state.documentOpen())
        return;
    const GenomeVersion version = m_state.document->version();
    auto mother =
        ChooseComparedGenome(this, FileKind::MotherGenome, version, msg::kParentVersionsDiffer);
    if (!mother)
        return;
    auto father =
        ChooseComparedGenome(this, FileKind::FatherGenome, version, msg::kParentVersionsDiffer);
    if (!father)
        return;
    std::vector<ComparedGenome> compared;
    compared.push_back(std::move(*mother));
    compared.push_back(std::move(*father));
    OpenComparison(*this, *m_state.document, std::move(compared));
}

void MainWindow::compareWithParentFiles(const QString& child, const QString& mother,
                                        const QString& father)
{
    openFile(child);
    // The user may have kept the genome that was open, or the child may not have loaded.
    if (!m_state.documentOpen() || m_state.document->fileName() != child)
        return;
    const GenomeVersion version = m_state.document->version();
    auto mothers = LoadComparedGenome(this, FileKind::MotherGenome, mother, version,
                                      msg::kParentVersionsDiffer);
    if (!mothers)
        return;
    auto fathers = LoadComparedGenome(this, FileKind::FatherGenome, father, version,
                                      msg::kParentVersionsDiffer);
    if (!fathers)
        return;
    std::vector<ComparedGenome> compared;
    compared.push_back(std::move(*mothers));
    compared.push_back(std::move(*fathers));
    OpenComparison(*this, *m_state.document, std::move(compared));
}

} // namespace hw::gui

// The comparison commands of the File menu: comparing the open genome with another genome or
// with its parents in a window beside the main window, and showing a gene the window points at.

#include "app/MainWindow.h"
#include "browsers/GeneBrowser.h"
#include "comparison/ComparisonMessages.h"
#include "comparison/ComparisonWindow.h"
#include "genome/GenomeFile.h"
#include "platform/UserDialogs.h"

#include <optional>

namespace hw::gui {
namespace {

// Asks for a genome file and reads it; nothing when the user cancels or the file cannot be read
// or is of another version than the open genome (the user is told why).
std::optional<ComparedGenome> ChooseComparedGenome(QWidget* owner, FileKind kind,
                                                   GenomeVersion version,
                                                   const char* versionMessage)
{
    QString fileName = Dialogs().chooseFileToOpen(owner, kind);
    if (fileName.isEmpty())
        return std::nullopt;
    auto loaded = LoadGenomeFile(fileName);
    if (!loaded) {
        ShowError(owner, QString::fromStdString(loaded.error()));
        return std::nullopt;
    }
    if (loaded.value()->version() != version) {
        ShowError(owner, QString::fromLatin1(versionMessage));
        return std::nullopt;
    }
    return ComparedGenome{std::move(loaded).value(), std::move(fileName)};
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

} // namespace hw::gui

#include "gui/actions/ComparisonActions.h"

#include "core/comparison/ComparisonMessages.h"
#include "core/genome/GenomeFile.h"
#include "gui/actions/ActionMaking.h"
#include "gui/actions/DocumentActions.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/WindowShell.h"
#include "gui/comparison/ComparisonWindow.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"
#include "gui/platform/UserDialogs.h"

#include <QAction>
#include <QMainWindow>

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
    QString reason = CoreText(failure.error());
    if (!failure.detail().empty())
        reason += UiText(kFileFailureDetail).arg(CoreText(failure.detail()));
    ShowError(owner, UiText(kComparedGenomeFailure).arg(UiText(RoleOf(kind)), fileName, reason));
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
void OpenComparison(WindowShell& shell, std::vector<ComparedGenome> compared)
{
    QMainWindow& owner = shell.window();
    auto* window = new ComparisonWindow(shell.document(), std::move(compared), &owner);
    QObject::connect(window, &ComparisonWindow::showGeneRequested, &shell,
                     [&shell](std::size_t index) { shell.showGene(index); });
    window->move(owner.frameGeometry().topRight());
    window->show();
}

} // namespace

ComparisonActions::ComparisonActions(WindowShell& shell, DocumentActions& documents)
    : QObject(&shell), m_shell(shell), m_documents(documents)
{
    compareWith = MakeAction(this, tr("Co&mpare with\u2026"), command::CompareWith);
    compareWithParents =
        MakeAction(this, tr("Compare with &parents\u2026"), command::CompareWithParents);
    connect(compareWith, &QAction::triggered, this, [this] { compareWithGenome(); });
    connect(compareWithParents, &QAction::triggered, this, [this] { compareWithChosenParents(); });
    const auto offer = [this] {
        OfferWhileOpen({compareWith, compareWithParents}, m_shell.documentOpen());
    };
    connect(&shell, &WindowShell::documentReplaced, this, offer);
    offer();
}

void ComparisonActions::compareWithGenome()
{
    if (!m_shell.documentOpen())
        return;
    auto other = ChooseComparedGenome(&m_shell.window(), FileKind::Genome,
                                      m_shell.document().version(), msg::kComparedVersionsDiffer);
    if (!other)
        return;
    std::vector<ComparedGenome> compared;
    compared.push_back(std::move(*other));
    OpenComparison(m_shell, std::move(compared));
}

void ComparisonActions::compareWithChosenParents()
{
    if (!m_shell.documentOpen())
        return;
    QWidget* owner = &m_shell.window();
    const GenomeVersion version = m_shell.document().version();
    auto mother =
        ChooseComparedGenome(owner, FileKind::MotherGenome, version, msg::kParentVersionsDiffer);
    if (!mother)
        return;
    auto father =
        ChooseComparedGenome(owner, FileKind::FatherGenome, version, msg::kParentVersionsDiffer);
    if (!father)
        return;
    std::vector<ComparedGenome> compared;
    compared.push_back(std::move(*mother));
    compared.push_back(std::move(*father));
    OpenComparison(m_shell, std::move(compared));
}

void ComparisonActions::compareWithParentFiles(const QString& child, const QString& mother,
                                               const QString& father)
{
    m_documents.openFile(child);
    // The user may have kept the genome that was open, or the child may not have loaded.
    if (!m_shell.documentOpen() || m_shell.document().fileName() != child)
        return;
    QWidget* owner = &m_shell.window();
    const GenomeVersion version = m_shell.document().version();
    auto mothers = LoadComparedGenome(owner, FileKind::MotherGenome, mother, version,
                                      msg::kParentVersionsDiffer);
    if (!mothers)
        return;
    auto fathers = LoadComparedGenome(owner, FileKind::FatherGenome, father, version,
                                      msg::kParentVersionsDiffer);
    if (!fathers)
        return;
    std::vector<ComparedGenome> compared;
    compared.push_back(std::move(*mothers));
    compared.push_back(std::move(*fathers));
    OpenComparison(m_shell, std::move(compared));
}

} // namespace hw::gui

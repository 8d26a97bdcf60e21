/*
 * Wires the two comparison items and the Family window's request to a ComparisonWindow. Each path
 * first needs an open genome. It then gets the other genomes at the open genome's version, either
 * chosen by the user or loaded from named files, and hands them to OpenComparison. That function
 * places the window at the main window's right edge and routes its gene requests back to the
 * shell. The items are offered again each time the shell replaces its document.
 */
#include "gui/actions/ComparisonActions.h"

#include "core/comparison/ComparisonMessages.h"
#include "core/genome/GenomeFile.h"
#include "gui/actions/ActionMaking.h"
#include "gui/actions/DocumentActions.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/WindowShell.h"
#include "gui/comparison/ComparedGenomeFiles.h"
#include "gui/comparison/ComparisonWindow.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"
#include "gui/platform/UserDialogs.h"

#include <QAction>
#include <QMainWindow>

#include <optional>

namespace hw::gui {
namespace {

// Opens the comparison window beside the main window.
void OpenComparison(WindowShell& shell, std::vector<ComparedGenome> compared)
{
    QMainWindow& owner = shell.window();
    // The main window is passed as owner, and the compared genomes move into the new window.
    auto* window = new ComparisonWindow(shell.document(), std::move(compared), &owner);
    QObject::connect(window, &ComparisonWindow::showGeneRequested, &shell,
                     [&shell](std::size_t index) { shell.showGene(index); });
    // The frame's top-right corner includes the title bar, so the comparison window opens to the
    // right of the main window rather than over it.
    window->move(owner.frameGeometry().topRight());
    window->show();
}

} // namespace

ComparisonActions::ComparisonActions(WindowShell& shell, DocumentActions& documents)
    : QObject(&shell), m_shell(shell), m_documents(documents)
{
    compareWith = MakeAction(this, tr("Co&mpare with\u2026"), command::CompareWith);
    compareWithParents =
        MakeAction(this, tr("Compare &with parents\u2026"), command::CompareWithParents);
    connect(compareWith, &QAction::triggered, this, [this] { compareWithGenome(); });
    connect(compareWithParents, &QAction::triggered, this, [this] { compareWithChosenParents(); });
    // Run once now so the items start hidden while no genome is open, then again on each
    // documentReplaced.
    const auto offer = [this] {
        OfferWhileOpen({compareWith, compareWithParents}, m_shell.documentOpen());
    };
    connect(&shell, &WindowShell::documentReplaced, this, offer);
    offer();
}

void ComparisonActions::compareWithGenome()
{
    // The offer's rule is checked again in case the command runs while nothing is open.
    if (!m_shell.documentOpen())
        return;
    auto other =
        ChooseComparedGenome(&m_shell.window(), FileKind::Genome, m_shell.document().version());
    // An empty result ends the command without a window.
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
    auto parents = ChooseParentGenomes(&m_shell.window(), m_shell.document().version());
    if (!parents)
        return;
    OpenComparison(m_shell, std::move(*parents));
}

void ComparisonActions::compareWithParentFiles(const QString& child, const QString& mother,
                                               const QString& father)
{
    // openFile may ask to save or keep the current genome, so whether the child took its place is
    // checked afterwards, by its file name.
    m_documents.openFile(child);
    // The user may have kept the genome that was open, or the child may not have loaded.
    if (!m_shell.documentOpen() || m_shell.document().fileName() != child)
        return;
    QWidget* owner = &m_shell.window();
    const GenomeVersion version = m_shell.document().version();
    // Both parents are read at the child's version, mother first; if either fails nothing is
    // shown, though the child stays open.
    auto mothers = LoadComparedGenome(owner, FileKind::MotherGenome, mother, version);
    if (!mothers)
        return;
    auto fathers = LoadComparedGenome(owner, FileKind::FatherGenome, father, version);
    if (!fathers)
        return;
    // The list holds the mother first, then the father.
    std::vector<ComparedGenome> compared;
    compared.push_back(std::move(*mothers));
    compared.push_back(std::move(*fathers));
    OpenComparison(m_shell, std::move(compared));
}

} // namespace hw::gui

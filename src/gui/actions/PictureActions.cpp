#include "gui/actions/PictureActions.h"

#include "gui/actions/ActionMaking.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/WindowShell.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QAction>
#include <QMainWindow>

namespace hw::gui {

PictureActions::PictureActions(WindowShell& shell) : QObject(&shell), m_shell(shell)
{
    brainMap = MakeAction(this, UiText(kBrainMapItem), command::BrainMap);
    biochemistry = MakeAction(this, UiText(kBiochemistryItem), command::BiochemistryGraph);
    connect(brainMap, &QAction::triggered, this, [this] { showPicture(PictureKind::BrainMap); });
    connect(biochemistry, &QAction::triggered, this,
            [this] { showPicture(PictureKind::Biochemistry); });
    const auto offer = [this] { OfferWhileOpen({brainMap, biochemistry}, m_shell.documentOpen()); };
    connect(&shell, &WindowShell::documentReplaced, this, offer);
    offer();
}

PictureWindow* PictureActions::showPicture(PictureKind kind)
{
    if (!m_shell.documentOpen())
        return nullptr;
    QPointer<PictureWindow>& window = kind == PictureKind::BrainMap ? m_brainMap : m_biochemistry;
    if (window == nullptr) {
        window = new PictureWindow(kind, m_shell.state(), &m_shell.window());
        // A shape clicked in the picture selects its gene in the browser shown; when the gene
        // list's filter hides the gene, the genes in file order show it.
        connect(window, &PictureWindow::geneChosen, this,
                [this](std::size_t gene) { m_shell.showGene(gene, false); });
    }
    Raise(*window);
    return window;
}

} // namespace hw::gui

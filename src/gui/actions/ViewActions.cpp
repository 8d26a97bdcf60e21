/*
 * Makes the View menu's five items. The three list items set the shell's view choice, and the
 * organ view is kept to V2 genomes. The Chemicals and "Check genome" windows are created on first
 * use and parented to the main window. Each is held through a QPointer, which becomes null once
 * the window is destroyed, so a later command makes a new one. offer runs after every document
 * replacement to update the items.
 */
#include "gui/actions/ViewActions.h"

#include "gui/actions/ActionMaking.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/WindowShell.h"
#include "gui/browsers/ChemicalsWindow.h"
#include "gui/browsers/GenomeCheckWindow.h"

#include <QAction>
#include <QMainWindow>

namespace hw::gui {

ViewActions::ViewActions(WindowShell& shell) : QObject(&shell), m_shell(shell)
{
    listByGeneType = MakeAction(this, tr("List by gene &type"), command::ListByGeneType);
    listByFileOrder = MakeAction(this, tr("List by file &order"), command::ListByFileOrder);
    listByOrgan = MakeAction(this, tr("List by or&gan"), command::ListByOrgan);
    chemicals = MakeAction(this, tr("C&hemicals"), command::Chemicals);
    checkGenome = MakeAction(this, tr("Chec&k genome"), command::CheckGenome);
    connect(listByGeneType, &QAction::triggered, this,
            [this] { m_shell.chooseView(ViewChoice::GeneList); });
    connect(listByFileOrder, &QAction::triggered, this,
            [this] { m_shell.chooseView(ViewChoice::GeneOrder); });
    // The handler tests the version itself rather than relying on the item's enabled state.
    connect(listByOrgan, &QAction::triggered, this, [this] {
        // Organs exist in V2 genomes only.
        if (m_shell.documentOpen() && m_shell.document().version() == kGenomeV2)
            m_shell.chooseView(ViewChoice::OrganTree);
    });
    connect(chemicals, &QAction::triggered, this, [this] { showChemicals(); });
    connect(checkGenome, &QAction::triggered, this, [this] { showGenomeCheck(); });
    // Each replacement, closing included, updates the items again for the new document or for
    // none.
    connect(&shell, &WindowShell::documentReplaced, this, [this] { offer(); });
    offer();
}

void ViewActions::offer()
{
    const bool isOpen = m_shell.documentOpen();
    OfferWhileOpen({listByGeneType, listByFileOrder, listByOrgan, chemicals, checkGenome}, isOpen);
    // This comes after the general offer, so the version test has the last word on the organ item
    // while a document is open.
    if (isOpen)
        listByOrgan->setEnabled(m_shell.document().version() == kGenomeV2);
}

void ViewActions::showChemicals()
{
    if (!m_shell.documentOpen())
        return;
    // Null both before the first use and after the window was destroyed: either way a new window
    // is made for the open document.
    if (m_chemicals == nullptr) {
        auto* window = new ChemicalsWindow(m_shell.document(), &m_shell.window());
        connect(window, &ChemicalsWindow::geneChosen, this,
                [this](std::size_t index) { m_shell.showGene(index); });
        m_chemicals = window;
    }
    Raise(*m_chemicals);
}

void ViewActions::showGenomeCheck()
{
    if (!m_shell.documentOpen())
        return;
    // Handled like the Chemicals window; this window is also given the gene notes.
    if (m_check == nullptr) {
        auto* window =
            new GenomeCheckWindow(m_shell.document(), &m_shell.window(), &m_shell.notes());
        connect(window, &GenomeCheckWindow::geneChosen, this,
                [this](std::size_t index) { m_shell.showGene(index); });
        m_check = window;
    }
    Raise(*m_check);
}

} // namespace hw::gui

// The windows beside the browsers: the Chemicals window and the genome check, and showing the
// gene they point at in the main window.

#include "app/MainWindow.h"
#include "browsers/ChemicalsWindow.h"
#include "browsers/GeneBrowser.h"
#include "browsers/GenomeCheckWindow.h"

namespace hw::gui {
namespace {

// Used for the main window and for the tool windows alike, so a hidden, covered or inactive window
// comes to the front.
void Raise(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

// An index past the last gene does nothing. When no browser is shown, or the shown one cannot show
// the gene, the view switches to gene order, which shows it.
void MainWindow::showGene(std::size_t chainIndex, bool raiseWindow)
{
    if (!m_state.documentOpen() || chainIndex >= m_state.document->genome().geneCount())
        return;
    GeneBrowser* browser = shownBrowser();
    if (browser == nullptr || !browser->showGene(chainIndex)) {
        chooseView(ViewChoice::GeneOrder);
        geneOrderBrowser()->showGene(chainIndex);
    }
    if (raiseWindow)
        Raise(*this);
}

void MainWindow::showChemicals()
{
    if (!m_state.documentOpen())
        return;
    // Made once and kept in m_chemicals. Its parent is the main window, so Qt deletes it along
    // with the main window.
    if (m_chemicals == nullptr) {
        auto* window = new ChemicalsWindow(*m_state.document, this);
        connect(window, &ChemicalsWindow::geneChosen, this,
                [this](std::size_t index) { showGene(index); });
        m_chemicals = window;
    }
    Raise(*m_chemicals);
}

void MainWindow::showGenomeCheck()
{
    if (!m_state.documentOpen())
        return;
    if (m_check == nullptr) {
        // Built like the Chemicals window, but it is also given m_notes. Choosing a gene in it
        // goes to showGene.
        auto* window = new GenomeCheckWindow(*m_state.document, this, m_notes);
        connect(window, &GenomeCheckWindow::geneChosen, this,
                [this](std::size_t index) { showGene(index); });
        m_check = window;
    }
    Raise(*m_check);
}

} // namespace hw::gui

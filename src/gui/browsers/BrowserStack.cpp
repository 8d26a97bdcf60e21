/*
 * Holds the three gene browsers in one vertical layout over a single GeneRowsModel of the open
 * genome, creating each browser on first request. showChosen hides every browser except the one
 * the state's view choice names, and shows none while no document is open, so at most one is
 * visible. showGene moves to the file-order browser when the shown one cannot display a gene.
 * Status text and gene-shown signals from each browser are re-emitted by the stack. paintEvent
 * fills the area with dark grey wherever no browser covers it.
 */
#include "gui/browsers/BrowserStack.h"

#include "gui/browsers/GeneBrowser.h"
#include "gui/browsers/GeneListPanel.h"
#include "gui/browsers/GeneOrderPanel.h"
#include "gui/browsers/GeneRowsModel.h"
#include "gui/browsers/OrganTreeBrowser.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace hw::gui {
namespace {

// The stock dark-grey brush.
const QColor kClientBackground(64, 64, 64);

} // namespace

BrowserStack::BrowserStack(AppState& state, const NotesDocument& notes, QWidget* parent)
    : QWidget(parent), m_state(state), m_genes(new GeneRowsModel(this))
{
    m_genes->setNotes(&notes);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

GeneBrowser* BrowserStack::browser(ViewChoice view)
{
    // Binds a reference to the member slot itself, so assigning to made below stores the new
    // browser in that member.
    GeneBrowser*& made = view == ViewChoice::GeneList    ? m_geneList
                         : view == ViewChoice::OrganTree ? m_organTree
                                                         : m_geneOrder;
    if (made == nullptr) {
        if (view == ViewChoice::GeneList)
            made = new GeneListPanel(m_state, *m_genes, this);
        else if (view == ViewChoice::OrganTree)
            made = new OrganTreeBrowser(m_state, *m_genes, this);
        else
            made = new GeneOrderPanel(m_state, *m_genes, this);
        // A new browser starts hidden, and only showChosen makes one visible.
        made->hide();
        // A browser paints its own background over the dark grey.
        made->setAutoFillBackground(true);
        layout()->addWidget(made);
        // Every browser's signals are forwarded, but only the visible one is expected to talk,
        // since showChosen hides the others.
        connect(made, &GeneBrowser::statusText, this, &BrowserStack::statusText);
        connect(made, &GeneBrowser::geneShown, this, [this] { Q_EMIT geneShown(); });
    }
    return made;
}

GeneBrowser* BrowserStack::shownBrowser() const
{
    // Returns the first created browser that is not hidden.
    for (GeneBrowser* made : {m_geneList, m_geneOrder, m_organTree}) {
        if (made != nullptr && !made->isHidden())
            return made;
    }
    return nullptr;
}

void BrowserStack::followDocument()
{
    m_genes->setDocument(m_state.document.get());
}

void BrowserStack::showChosen()
{
    // A V1 genome cannot show organs, so the choice itself is changed to file order in the shared
    // state, not just for this call.
    if (m_state.viewChoice == ViewChoice::OrganTree && m_state.documentOpen() &&
        m_state.document->version() != kGenomeV2)
        m_state.viewChoice = ViewChoice::GeneOrder;
    GeneBrowser* wanted = m_state.documentOpen() ? browser(m_state.viewChoice) : nullptr;
    for (GeneBrowser* made : {m_geneList, m_geneOrder, m_organTree}) {
        if (made != nullptr && made != wanted)
            made->hide();
    }
    // shownWithDocument runs only when a browser goes from hidden to shown, not when it was
    // already visible.
    if (wanted != nullptr && wanted->isHidden()) {
        wanted->show();
        wanted->shownWithDocument();
    }
}

void BrowserStack::showGene(std::size_t chainIndex)
{
    GeneBrowser* shown = shownBrowser();
    // A browser returns false when it does not list the gene, for example when the gene list's
    // filter hides it. The stack then switches to file order, which is asked to show the gene
    // instead.
    if (shown != nullptr && shown->showGene(chainIndex))
        return;
    m_state.viewChoice = ViewChoice::GeneOrder;
    showChosen();
    browser(ViewChoice::GeneOrder)->showGene(chainIndex);
}

void BrowserStack::paintEvent(QPaintEvent* event)
{
    // Fills only the area being repainted.
    QPainter(this).fillRect(event->rect(), kClientBackground);
}

} // namespace hw::gui

#include "browsers/GeneBrowser.h"

#include "app/AppState.h"
#include "browsers/GeneRowsModel.h"
#include "browsers/GeneView.h"
#include "catalogue/GeneCatalogue.h"
#include "editors/EditDispatch.h"

#include <QLabel>
#include <QPushButton>

namespace hw::gui {

GeneBrowser::GeneBrowser(AppState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    // The controls are laid out on a fixed grid: a small font keeps every label inside it.
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
}

void GeneBrowser::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible) {
        disconnect(m_restored);
        disconnect(m_documentGone);
        forgetGenes();
    }
}

GenomeDocument* GeneBrowser::document() const
{
    return m_state.document.get();
}

void GeneBrowser::attachView(GeneView* view, QPushButton* editButton)
{
    m_view = view;
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_state.busyDepth > 0)
            return;
        showGeneInStatusBar();
        selectedRowChanged();
    });
    const auto pressEdit = [editButton] {
        if (editButton->isEnabled())
            editButton->click();
    };
    connect(view, &QAbstractItemView::doubleClicked, editButton, pressEdit);
    connect(view, &GeneView::rowActivated, editButton, pressEdit);
    // As in a dialog, Return on a focused button presses it.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

GeneRecord* GeneBrowser::selectedRowGene(int* row) const
{
    const int selected = m_view->selectedRow();
    if (row != nullptr)
        *row = selected;
    return m_view->geneModel().gene(selected);
}

void GeneBrowser::showGeneInStatusBar()
{
    const GeneRecord* gene = document() != nullptr ? selectedRowGene() : nullptr;
    if (gene == nullptr) {
        Q_EMIT statusText(QString());
        return;
    }
    Q_EMIT statusText(QString::fromStdString(
        DescribeGeneLine(document()->version(), gene->type(), gene->subtype(), gene->id())));
}

void GeneBrowser::focusList()
{
    m_view->setFocus(Qt::OtherFocusReason);
}

bool GeneBrowser::editGene(GeneRecord& gene)
{
    GenomeDocument* open = document();
    if (open == nullptr)
        return false;
    GeneRecord edited = gene;
    const auto edit = m_state.hexEditAlways ? &HexEditGene : &EditGene;
    if (!edit(window(), m_state.advancedModeAlways, open->genome(), edited, nullptr))
        return false;
    open->applyEdit(gene, edited);
    return true;
}

void GeneBrowser::deleteSelectedGene()
{
    int row = -1;
    const GeneRecord* gene = selectedRowGene(&row);
    if (gene == nullptr || !document()->deleteGene(gene))
        return;
    refreshGenes();
    m_view->selectRow(row);
    focusList();
}

void GeneBrowser::watchDocument()
{
    disconnect(m_restored);
    disconnect(m_documentGone);
    GenomeDocument* open = document();
    if (open == nullptr)
        return;
    m_restored = connect(open, &GenomeDocument::restored, this, [this](const GeneRecord* focus) {
        if (!isHidden())
            historyRestored(focus);
    });
    // The genes go with the document; the rows must not outlive them.
    m_documentGone = connect(open, &QObject::destroyed, this, [this] { forgetGenes(); });
}

void GeneBrowser::historyRestored(const GeneRecord* focus)
{
    refreshGenes();
    const int row = m_view->geneModel().rowOf(focus);
    if (focus != nullptr && row >= 0)
        m_view->selectRow(row, true);
}

void GeneBrowser::showGenomeVersion(QLabel& field) const
{
    const GenomeVersion version = document() != nullptr ? document()->version() : 0;
    field.setText(version == kGenomeV1   ? QStringLiteral("Vivacules 1")
                  : version == kGenomeV2 ? QStringLiteral("Vivacules 2")
                                         : QStringLiteral("unknown"));
}

void GeneBrowser::forgetGenes()
{
    if (m_view != nullptr)
        m_view->geneModel().clear();
}

} // namespace hw::gui

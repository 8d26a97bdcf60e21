/*
 * Builds the chemicals window around a ChemicalsModel it owns: a read-only table where one cell at
 * a time is selected, and a label below it that shows only while the model has no rows. Row
 * insertions and removals re-check that label. A double click on a cell asks the model for the
 * cell's genes and either emits geneChosen at once or offers a menu of them.
 */
#include "gui/browsers/ChemicalsWindow.h"

#include "gui/browsers/ChemicalsModel.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/document/GenomeDocument.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace hw::gui {
namespace {

// The widest a column starts: a cell of many genes wraps instead of pushing the others away.
constexpr int kWidestColumn = 180;

} // namespace

ChemicalsWindow::ChemicalsWindow(GenomeDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window), m_model(new ChemicalsModel(document, this))
{
    setObjectName(QStringLiteral("chemicalsWindow"));
    // With this attribute, the close() connected to the document's destroyed signal below deletes
    // the window and its model rather than only hiding them.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(UiText(kChemicalsTitle));
    resize(760, 420);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("chemicalsTable"));
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->verticalHeader()->hide();
    // A long list of genes wraps in its cell, and each row is as tall as its cells need.
    m_table->setWordWrap(true);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_none = new QLabel(UiText(kNoChemicals), this);
    m_none->setObjectName(QStringLiteral("noChemicals"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_none);

    MakeListKeyboardFriendly(*m_table);
    CloseWithKeys(*this);
    connect(m_table, &QTableView::doubleClicked, this, &ChemicalsWindow::openCell);
    // The window ends with the document it lists, so the model is never left reading a document
    // that is gone.
    connect(&document, &QObject::destroyed, this, &QWidget::close);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { showWhetherEmpty(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { showWhetherEmpty(); });
    // Run once here because the connections above only see later changes, and the rows the model
    // already holds came before them.
    showWhetherEmpty();
    // Columns are first fitted to their contents and then capped: a column whose contents need 300
    // pixels starts at 180, and one that needs 90 keeps 90.
    m_table->resizeColumnsToContents();
    for (int column = 0; column < m_model->columnCount(); ++column)
        m_table->setColumnWidth(column, std::min(m_table->columnWidth(column), kWidestColumn));
}

void ChemicalsWindow::showWhetherEmpty()
{
    m_none->setVisible(m_model->rowCount() == 0);
}

void ChemicalsWindow::openCell(const QModelIndex& index)
{
    const std::vector<std::size_t>* genes = m_model->genesAt(index);
    // A cell with no gene list (a null pointer) or an empty one does nothing.
    if (genes == nullptr || genes->empty())
        return;
    // A single gene is emitted straight away, with no menu in between.
    if (genes->size() == 1) {
        Q_EMIT geneChosen(genes->front());
        return;
    }
    // Several genes: a menu at the cell, with the keyboard in it, names each by its place.
    auto* menu = new QMenu(m_table);
    menu->setObjectName(QStringLiteral("cellGenes"));
    // Each double click makes a new menu, which deletes itself once closed, so menus do not pile
    // up under the table.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (std::size_t gene : *genes) {
        // Places are stored counted from 0 and shown counted from 1: the gene at place 4 reads
        // "Gene 5".
        QAction* item = menu->addAction(tr("Gene %1").arg(gene + 1));
        connect(item, &QAction::triggered, this, [this, gene] { Q_EMIT geneChosen(gene); });
    }
    const QRect cell = m_table->visualRect(index);
    // visualRect is in viewport coordinates, so the cell's bottom left corner is mapped from the
    // viewport to the screen before the menu pops up there.
    menu->popup(m_table->viewport()->mapToGlobal(cell.bottomLeft()));
}

} // namespace hw::gui

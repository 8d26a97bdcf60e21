#include "gui/browsers/GeneOrderPanel.h"

#include "core/catalogue/GeneSearchText.h"
#include "gui/browsers/DialogUnits.h"
#include "gui/browsers/GeneFindField.h"
#include "gui/browsers/GeneRowsModel.h"
#include "gui/browsers/GeneView.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/state/AppState.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace hw::gui {
namespace {

constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 14;

constexpr int kButtonPitch = 92;
constexpr int kButtonRowPitch = 17;

// The move buttons, by row and column of the button grid under the list.
struct MoveTemplate {
    const char* name;
    int places;
    int column;
    int row;
};

constexpr std::array<MoveTemplate, 6> kMoves = {{
    {"moveUp1", -1, 0, 1},
    {"moveUp10", -10, 1, 1},
    {"moveUp100", -100, 2, 1},
    {"moveDown1", 1, 0, 2},
    {"moveDown10", 10, 1, 2},
    {"moveDown100", 100, 2, 2},
}};

QString MoveText(int places)
{
    return (places < 0
                ? QCoreApplication::translate("hw::gui::GeneOrderPanel", "Move gene up by %1")
                : QCoreApplication::translate("hw::gui::GeneOrderPanel", "Move gene down by %1"))
        .arg(std::abs(places));
}

} // namespace

GeneOrderPanel::GeneOrderPanel(AppState& state, GeneRowsModel& genes, QWidget* parent)
    : GeneBrowser(state, genes, parent)
{
    // The name of the window this panel once was; tests and scripts find the panel by it.
    setObjectName(QStringLiteral("GeneOrderDialog"));
    using Cell = GeneRowDelegate::Cell;
    // The first five columns of the genome's rows: status, number and the three labels; then the
    // caption of the gene's note.
    auto* view = new GeneView(genes,
                              {Cell::StatusPicture, Cell::Number, Cell::TextA, Cell::TextB,
                               Cell::TextC, Cell::Hidden, Cell::Hidden, Cell::TextC},
                              this);
    view->setObjectName(QStringLiteral("geneOrder"));
    GeneFindField* find = makeFindField();

    QGroupBox* statistics = makeStatistics();
    auto* buttons = new QGridLayout;
    buttons->setSpacing(0);
    m_edit = makeButton(tr("Edit gene"), "editGene");
    m_delete = makeButton(tr("Delete gene"), "deleteGene");
    buttons->addWidget(m_edit, 0, 0);
    buttons->addWidget(m_delete, 0, 1);
    m_edit->setDefault(true);
    for (std::size_t i = 0; i < kMoves.size(); ++i) {
        const MoveTemplate& move = kMoves[i];
        m_moves[i] = {makeButton(MoveText(move.places), move.name), move.places};
        buttons->addWidget(m_moves[i].button, move.row, move.column);
        connect(m_moves[i].button, &QPushButton::clicked, this,
                [this, i] { moveClicked(m_moves[i]); });
    }
    for (int column = 0; column < 3; ++column)
        buttons->setColumnMinimumWidth(column, DialogUnitsToPixels(0, 0, kButtonPitch, 0).width());
    for (int row = 0; row < 3; ++row)
        buttons->setRowMinimumHeight(row, DialogUnitsToPixels(0, 0, 0, kButtonRowPitch).height());
    connect(m_edit, &QPushButton::clicked, this, &GeneOrderPanel::editClicked);
    connect(m_delete, &QPushButton::clicked, this, &GeneOrderPanel::deleteSelectedGene);

    // The list takes whatever room the window gives; the statistics and buttons keep their size
    // under it.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(statistics, 0, Qt::AlignTop);
    bottom->addLayout(buttons);
    bottom->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 4);
    layout->addWidget(find);
    layout->addWidget(view, 1);
    layout->addLayout(bottom);

    attachView(view, m_edit);
    addRowCommands(*view, {m_edit, m_delete});
    // The find field above the list, the list, then the buttons row by row.
    QList<QWidget*> stops{find, view, m_edit, m_delete};
    for (const MoveButton& move : m_moves)
        stops << move.button;
    OrderTabs(*this, stops);
    // A find hides the rows that do not match; rows that come or change are looked at again.
    QAbstractItemModel* rows = view->model();
    const auto again = [this] { hideUnmatchedRows(); };
    connect(rows, &QAbstractItemModel::rowsInserted, this, again);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, again);
    connect(rows, &QAbstractItemModel::rowsMoved, this, again);
    connect(rows, &QAbstractItemModel::modelReset, this, again);
    connect(rows, &QAbstractItemModel::dataChanged, this, again);
}

QPushButton* GeneOrderPanel::makeButton(const QString& text, const char* name)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(DialogUnitsToPixels(0, 0, kButtonWidth, kButtonHeight).size());
    return button;
}

void GeneOrderPanel::applyFind(const QString& text)
{
    m_findText = text.toStdString();
    hideUnmatchedRows();
    // The selection goes to the first row shown when its own row is hidden.
    const int selected = m_view->selectedRow();
    if (selected < 0 || m_view->isRowHidden(selected)) {
        const int rows = m_genes.rowCount();
        for (int row = 0; row < rows; ++row) {
            if (!m_view->isRowHidden(row)) {
                m_view->selectRow(row, true);
                break;
            }
        }
    } else {
        m_view->scrollTo(m_view->model()->index(selected, 0));
    }
}

void GeneOrderPanel::hideUnmatchedRows()
{
    // Without a find, and with every row shown already, there is nothing to look at.
    if (m_findText.empty() && !m_rowsHidden)
        return;
    m_rowsHidden = !m_findText.empty();
    const int rows = m_genes.rowCount();
    for (int row = 0; row < rows; ++row) {
        const GeneRecord* gene = m_genes.gene(row);
        const bool shown =
            m_findText.empty() || (gene != nullptr && m_genes.matchesFind(*gene, m_findText));
        if (m_view->isRowHidden(row) == shown)
            m_view->setRowHidden(row, !shown);
    }
}

QGroupBox* GeneOrderPanel::makeStatistics()
{
    auto* box = new QGroupBox(tr("Statistics"), this);
    box->setObjectName(QStringLiteral("statistics"));
    box->setFixedSize(DialogUnitsToPixels(7, 193, 131, 34).size());
    m_version = AddStatisticsRow(*box, tr("genome version:"), "genomeVersion", 11, 80, 42);
    m_total = AddStatisticsRow(*box, tr(" total number of genes:"), "totalGenes", 20, 80, 42);
    return box;
}

void GeneOrderPanel::shownWithDocument()
{
    watchDocument();
    // Another genome starts without a find.
    m_find->clear();
    if (document() != nullptr) {
        showGenomeVersion(*m_version);
        showFirstRow();
        rowsChanged();
    }
    focusList();
}

int GeneOrderPanel::rowOf(std::size_t chainIndex) const
{
    return chainIndex < static_cast<std::size_t>(m_genes.rowCount()) ? static_cast<int>(chainIndex)
                                                                     : -1;
}

void GeneOrderPanel::rowsChanged()
{
    m_total->setText(QString::number(m_genes.rowCount()));
    applyMoveRules();
}

void GeneOrderPanel::selectedRowChanged()
{
    applyMoveRules();
}

void GeneOrderPanel::applyMoveRules()
{
    const int row = m_view->selectedRow();
    // Without a genome or a selected row the buttons keep their state.
    if (document() == nullptr || row < 0)
        return;
    const int rows = m_genes.rowCount();
    for (const MoveButton& move : m_moves) {
        const int places = std::abs(move.places);
        move.button->setEnabled(move.places < 0 ? row >= places : row < rows - places);
    }
}

void GeneOrderPanel::editClicked()
{
    const GeneRecord* gene = selectedRowGene();
    if (gene == nullptr || !editGene(*gene))
        return;
    focusList();
}

void GeneOrderPanel::moveClicked(const MoveButton& move)
{
    const int row = m_view->selectedRow();
    const int target = row + move.places;
    if (document() == nullptr || row < 0 || target < 0 || target >= m_genes.rowCount())
        return;
    document()->moveGene(static_cast<std::size_t>(row), static_cast<std::size_t>(target),
                         move.button->text());
    m_view->selectRow(target, true);
    focusList();
}

} // namespace hw::gui

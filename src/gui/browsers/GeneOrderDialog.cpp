/*
 * Shows the genome's rows directly in chain order, so a view row is the gene's chain index, with
 * the genome version, the gene count, edit and delete buttons, and six buttons that move the
 * selected gene up or down by 1, 10 or 100 places. Whenever the rows change or another row is
 * selected, applyMoveRules enables only the moves whose target lies inside the genome. moveClicked
 * checks the same bounds again, moves the gene in the document and selects its new row.
 */
#include "browsers/GeneOrderDialog.h"

#include "app/AppState.h"
#include "browsers/DialogUnits.h"
#include "browsers/GeneRowsModel.h"
#include "browsers/GeneView.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cstdlib>

namespace hw::gui {
namespace {

// Size of every button, in dialog units.
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 14;

// One move button: its object name, the signed distance (negative moves up, toward row 0) and its
// top-left corner in dialog units.
struct MoveTemplate {
    const char* name;
    int places;
    int x;
    int y;
};

// Moves up on the upper row and moves down on the lower one, in three columns; the first two
// columns line up with the edit and delete buttons at x 141 and 233.
constexpr std::array<MoveTemplate, 6> kMoves = {{
    {"moveUp1", -1, 141, 211},
    {"moveUp10", -10, 233, 211},
    {"moveUp100", -100, 325, 211},
    {"moveDown1", 1, 141, 228},
    {"moveDown10", 10, 233, 228},
    {"moveDown100", 100, 325, 228},
}};

// For example, -10 gives "Move gene up by 10". The button's text is also the name of the document
// step that moveClicked records.
QString MoveText(int places)
{
    return QStringLiteral("Move gene %1 by %2")
        .arg(places < 0 ? QStringLiteral("up") : QStringLiteral("down"))
        .arg(std::abs(places));
}

} // namespace

GeneOrderDialog::GeneOrderDialog(AppState& state, GeneRowsModel& genes, QWidget* parent)
    : GeneBrowser(state, genes, parent)
{
    setObjectName(QStringLiteral("GeneOrderDialog"));
    using Cell = GeneRowDelegate::Cell;
    // The first five columns of the genome's rows: status, number and the three labels; then the
    // caption of the gene's note.
    auto* view = new GeneView(genes,
                              {Cell::StatusPicture, Cell::Number, Cell::TextA, Cell::TextB,
                               Cell::TextC, Cell::Hidden, Cell::Hidden, Cell::TextC},
                              this);
    view->setObjectName(QStringLiteral("geneOrder"));
    PlaceInDialogUnits(*view, 8, 7, 406, 183);

    makeStatistics();
    m_edit = makeButton(QStringLiteral("Edit gene"), "editGene", 141, 194);
    m_delete = makeButton(QStringLiteral("Delete gene"), "deleteGene", 233, 194);
    m_edit->setDefault(true);
    // The lambda captures the index rather than a reference to the template, and reads the entry
    // of m_moves when clicked.
    for (std::size_t i = 0; i < kMoves.size(); ++i) {
        const MoveTemplate& move = kMoves[i];
        m_moves[i] = {makeButton(MoveText(move.places), move.name, move.x, move.y), move.places};
        connect(m_moves[i].button, &QPushButton::clicked, this,
                [this, i] { moveClicked(m_moves[i]); });
    }
    connect(m_edit, &QPushButton::clicked, this, &GeneOrderDialog::editClicked);
    connect(m_delete, &QPushButton::clicked, this, &GeneOrderDialog::deleteSelectedGene);
    attachView(view, m_edit);
}

QPushButton* GeneOrderDialog::makeButton(const QString& text, const char* name, int x, int y)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    PlaceInDialogUnits(*button, x, y, kButtonWidth, kButtonHeight);
    return button;
}

void GeneOrderDialog::makeStatistics()
{
    auto* box = new QGroupBox(QStringLiteral("Statistics"), this);
    box->setObjectName(QStringLiteral("statistics"));
    PlaceInDialogUnits(*box, 7, 193, 131, 34);
    m_version = AddStatisticsRow(*box, "genome version:", "genomeVersion", 11, 80, 42);
    m_total = AddStatisticsRow(*box, " total number of genes:", "totalGenes", 20, 80, 42);
}

void GeneOrderDialog::shownWithDocument()
{
    watchDocument();
    if (document() != nullptr) {
        showGenomeVersion(*m_version);
        showFirstRow();
        rowsChanged();
    }
    focusList();
}

// The view lists every genome row unfiltered, so the chain index is the row whenever it is in
// range.
int GeneOrderDialog::rowOf(std::size_t chainIndex) const
{
    return chainIndex < static_cast<std::size_t>(m_genes.rowCount()) ? static_cast<int>(chainIndex)
                                                                     : -1;
}

void GeneOrderDialog::rowsChanged()
{
    m_total->setText(QString::number(m_genes.rowCount()));
    applyMoveRules();
}

void GeneOrderDialog::selectedRowChanged()
{
    applyMoveRules();
}

void GeneOrderDialog::applyMoveRules()
{
    const int row = m_view->selectedRow();
    // Without a genome or a selected row the buttons keep their state.
    if (document() == nullptr || row < 0)
        return;
    const int rows = m_genes.rowCount();
    for (const MoveButton& move : m_moves) {
        const int places = std::abs(move.places);
        // With 120 rows and row 20 selected: up 10 is enabled (20 >= 10), up 100 is not, and down
        // 100 is not (20 < 20 fails), since its target row 120 would be past the end.
        move.button->setEnabled(move.places < 0 ? row >= places : row < rows - places);
    }
}

void GeneOrderDialog::editClicked()
{
    const GeneRecord* gene = selectedRowGene();
    if (gene == nullptr || !editGene(*gene))
        return;
    focusList();
}

void GeneOrderDialog::moveClicked(const MoveButton& move)
{
    const int row = m_view->selectedRow();
    const int target = row + move.places;
    if (document() == nullptr || row < 0 || target < 0 || target >= m_genes.rowCount())
        return;
    document()->moveGene(static_cast<std::size_t>(row), static_cast<std::size_t>(target),
                         move.button->text());
    // The selection follows the moved gene, so a second click moves the same gene again.
    m_view->selectRow(target, true);
    focusList();
}

} // namespace hw::gui

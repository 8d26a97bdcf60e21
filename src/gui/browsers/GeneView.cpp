/*
 * Sets up and sizes the gene list table. The constructor sets the font, the model, the columns to
 * hide, the GeneRowDelegate and the fixed row heights. fitColumns and widenColumns turn the
 * model's TextLengthRole character counts into pixel widths through widthFor. fitColumns sets
 * every shown column from scratch, while widenColumns only grows columns for a span of rows, so
 * rows that arrive can be measured without walking the whole list again. The show and hide
 * handlers detach and reattach the row header's model.
 */
#include "gui/browsers/GeneView.h"

#include "gui/browsers/GeneRowsModel.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/controls/StatusImages.h"

#include <QFontDatabase>
#include <QHeaderView>

#include <cmath>

namespace hw::gui {

QFont GeneListFont()
{
    // The system's fixed-pitch font, forced to fixed pitch and sized in pixels rather than points.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    return font;
}

GeneView::GeneView(QAbstractItemModel& model, std::vector<GeneRowDelegate::Cell> columns,
                   QWidget* parent)
    : QTableView(parent), m_model(model)
{
    setFont(GeneListFont());
    setModel(&model);
    // A column is shown only if the cell list reaches it and its cell is not Hidden. For example,
    // with five model columns and three cells, columns 3 and 4 are hidden.
    for (int column = 0; column < model.columnCount(); ++column) {
        const auto at = static_cast<std::size_t>(column);
        setColumnHidden(column,
                        at >= columns.size() || columns[at] == GeneRowDelegate::Cell::Hidden);
    }
    // The cell list is moved into the delegate only after the loop above has read it; in the other
    // order the loop would test a moved-from vector.
    setItemDelegate(new GeneRowDelegate(std::move(columns), this));
    // Rows of one height under a header of titles: no grid, no row header, no cell focus frame
    // (the delegate paints the whole selected row).
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lowered to one pixel so the header's minimum does not hold rows above the height set next.
    verticalHeader()->setMinimumSectionSize(1);
    // A row is as tall as the status image or the font's line plus one pixel, whichever is larger.
    verticalHeader()->setDefaultSectionSize(
        std::max(kStatusImageHeight, QFontMetrics(font()).height() + 1));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    MakeListKeyboardFriendly(*this);
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setHighlightSections(false);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

const GeneRecord* GeneView::gene(int row) const
{
    // A row out of range gives an invalid index whose data is an empty QVariant, which value<>
    // turns into nullptr.
    return m_model.index(row, 0).data(GeneRowsModel::GeneRole).value<const GeneRecord*>();
}

int GeneView::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void GeneView::selectRow(int row, bool scrollIntoView)
{
    const QModelIndex index = m_model.index(row, 0);
    if (!index.isValid())
        return;
    // The row becomes current as well as selected, so arrow keys move on from it; ClearAndSelect
    // drops the earlier selection.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    if (scrollIntoView)
        scrollTo(index, QAbstractItemView::EnsureVisible);
}

int GeneView::widthFor(int column, int characters) const
{
    // In a fixed-pitch font every character is as wide as a '0'.
    const qreal charWidth = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0'));
    // A header title needs the style's margins around it as well.
    const int titleMargins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header()) +
                             2 * GeneRowDelegate::kTextIndent;
    const QString title = m_model.headerData(column, Qt::Horizontal).toString();
    // The title counts as characters too, so a column of short cells still holds its title in the
    // cell font.
    characters = std::max(characters, static_cast<int>(title.size()));
    const int widestCell = static_cast<int>(std::ceil(characters * charWidth));
    // The larger of two widths wins: the title in the header's font plus its margins, or the cells
    // plus the delegate's indent on both sides. For example, a width of 7.2 per character and 10
    // characters gives ceil(72) = 72, plus 2 * kTextIndent.
    int width = std::max(QFontMetrics(header()->font()).horizontalAdvance(title) + titleMargins,
                         widestCell + 2 * GeneRowDelegate::kTextIndent);
    // Column 0 must also hold the status image plus two pixels.
    if (column == 0)
        width = std::max(width, kStatusImageWidth + 2);
    return width;
}

void GeneView::fitColumns()
{
    const int rows = m_model.rowCount();
    for (int column = 0; column < m_model.columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        int widest = 0;
        // When the header gives a TextLengthRole length, that length is taken as the column's
        // widest cell and the per-row walk is skipped. An empty model gives 0, so the title alone
        // decides the width.
        const QVariant same =
            m_model.headerData(column, Qt::Horizontal, GeneRowsModel::TextLengthRole);
        if (same.isValid()) {
            widest = rows > 0 ? same.toInt() : 0;
        } else {
            // Without a header length, every row is asked, so the cost grows with the row count.
            for (int row = 0; row < rows; ++row)
                widest = std::max(
                    widest, m_model.index(row, column).data(GeneRowsModel::TextLengthRole).toInt());
        }
        header()->resizeSection(column, widthFor(column, widest));
    }
}

void GeneView::widenColumns(int firstRow, int lastRow)
{
    for (int column = 0; column < m_model.columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        int widest = 0;
        // Only rows firstRow through lastRow, both included, are measured, and no header shortcut
        // is taken.
        for (int row = firstRow; row <= lastRow; ++row)
            widest = std::max(
                widest, m_model.index(row, column).data(GeneRowsModel::TextLengthRole).toInt());
        const int width = widthFor(column, widest);
        // Columns only grow here, so a column the user widened, or one sized for longer rows,
        // keeps its width.
        if (width > header()->sectionSize(column))
            header()->resizeSection(column, width);
    }
}

void GeneView::hideEvent(QHideEvent* event)
{
    verticalHeader()->setModel(nullptr);
    QTableView::hideEvent(event);
}

void GeneView::showEvent(QShowEvent* event)
{
    // Reattached only when it differs, so a show with the header still attached does not hand the
    // header the model again.
    if (verticalHeader()->model() != model())
        verticalHeader()->setModel(model());
    QTableView::showEvent(event);
}

} // namespace hw::gui

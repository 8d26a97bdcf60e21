/*
 * Paints each cell of a gene row by itself, taking the column's role from the list given at
 * construction; columns past that list, and indexes without a gene, paint nothing. sizeHint
 * measures the display text plus the indent on both sides and is never lower than the status
 * picture.
 */
#include "gui/browsers/GeneRowDelegate.h"

#include "gui/browsers/GeneRowsModel.h"
#include "gui/browsers/RowColourTable.h"
#include "gui/controls/StatusImages.h"

#include <QPainter>

namespace hw::gui {

GeneRowDelegate::GeneRowDelegate(std::vector<Cell> columns, QObject* parent)
    : QStyledItemDelegate(parent), m_columns(std::move(columns))
{}

void GeneRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    // An index with no gene gives an empty QVariant for GeneRole, and value<>() of that is
    // nullptr.
    const auto* gene = index.data(GeneRowsModel::GeneRole).value<const GeneRecord*>();
    const auto column = static_cast<std::size_t>(index.column());
    if (gene == nullptr || column >= m_columns.size())
        return;

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // The selected scheme replaces the kind's colours across the whole row.
    const RowColourScheme& scheme =
        selected ? SelectedRowColours() : RowColours(gene->type(), gene->subtype());
    const QRect cell = option.rect;

    // save and restore bracket every drawing path, so the pen and font set here do not carry into
    // the next cell; both early returns restore first.
    painter->save();
    painter->fillRect(cell, QColor(scheme.background));
    painter->setFont(option.font);

    QRect textRect = cell.adjusted(kTextIndent, 0, 0, 0);
    Qt::Alignment alignment = Qt::AlignLeft;
    QRgb colour = scheme.textA;
    switch (m_columns[column]) {
    case Cell::StatusPicture:
        // Masking with 15 keeps the picture index in 0 to 15 whatever higher bits statusIndex
        // carries; the picture is drawn unscaled at the cell's top left.
        painter->drawPixmap(cell.topLeft(),
                            StatusImages()[static_cast<std::size_t>(gene->statusIndex() & 15)]);
        painter->restore();
        return;
    case Cell::Number:
        // The number ends kNumberRightRoom pixels short of the cell's right edge; its left indent
        // stays kTextIndent.
        textRect.setRight(cell.right() - kNumberRightRoom);
        alignment = Qt::AlignRight;
        // Numbers ignore the scheme's text colours.
        colour = selected ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        break;
    case Cell::TextA:
        break;
    case Cell::TextB:
        colour = scheme.textB;
        break;
    case Cell::TextC:
        colour = scheme.textC;
        break;
    case Cell::Hidden:
        painter->restore();
        return;
    }
    painter->setPen(QColor(colour));
    // Single line and vertically centred: a long text is never wrapped onto a second line.
    painter->drawText(textRect, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize GeneRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    // Example: a text 40 pixels wide gives 46 with 3 pixels on each side; the height is the font's
    // height plus 1, raised to kStatusImageHeight when that is taller.
    const int width = option.fontMetrics.horizontalAdvance(text) + 2 * kTextIndent;
    return {width, std::max(kStatusImageHeight, option.fontMetrics.height() + 1)};
}

} // namespace hw::gui

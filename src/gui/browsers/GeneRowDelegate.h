#pragma once

#include <QStyledItemDelegate>

#include <vector>

// Paints the rows of both gene browsers. A row takes its colours from the gene's kind
// (RowColourTable), or white on black while it is the selected row; its first cell shows the
// gene's status picture, chosen by the gene's own flags and not by the row's selection. What
// each column shows and in which colour is the view's column list.
namespace hw::gui {

class GeneRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum class Cell {
        StatusPicture, // the 42 x 16 picture of the gene's flags
        Number,        // right aligned, black (white on the selected row)
        TextA,         // the scheme's text colours A, B and C
        TextB,
        TextC,
        Hidden, // a column of the model the view does not show
    };

    GeneRowDelegate(std::vector<Cell> columns, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Pixels between a cell's left edge and its text; a number also keeps this much room on its
    // right.
    static constexpr int kTextIndent = 3;
    static constexpr int kNumberRightRoom = 17;

private:
    std::vector<Cell> m_columns;
};

} // namespace hw::gui

#pragma once

#include "core/genome/GeneRecord.h"
#include "gui/browsers/GeneRowDelegate.h"

#include <QHeaderView>
#include <QTableView>

// The list of a gene browser: one row per gene, columns under a header the user cannot sort
// by, a single selected row that stays marked while the list has no focus, rows of equal height
// in a fixed-pitch font, and every row painted by the GeneRowDelegate. The rows are those of
// the genome's model or of a filter over it; the view shows the model's columns it has cells
// for, except those whose cell is Hidden. The list is one Tab stop, the arrows move within it,
// and Return on a row is a double click on it.
namespace hw::gui {

class GeneView : public QTableView {
    Q_OBJECT

public:
    GeneView(QAbstractItemModel& model, std::vector<GeneRowDelegate::Cell> columns,
             QWidget* parent);

    // The row's gene, or nullptr.
    const GeneRecord* gene(int row) const;

    // The selected row, or -1.
    int selectedRow() const;
    // Makes the row the selected and current one (nothing for a row out of range) and, when
    // asked, scrolls it fully into view.
    void selectRow(int row, bool scrollIntoView = false);
    // The titles over the columns.
    QHeaderView* header() const { return horizontalHeader(); }

    // Sizes each column to the larger of its title and its widest cell.
    void fitColumns();
    // Widens the columns that are narrower than a cell of the rows.
    void widenColumns(int firstRow, int lastRow);

protected:
    // A hidden list keeps its rows (its model follows the genome) but its row header lets go of
    // them: Qt's header walks every row on each row that comes, which a list nobody sees need
    // not pay for. Shown again, the header takes up the rows as they then are.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The width of a column holding `characters` fixed-pitch characters.
    int widthFor(int column, int characters) const;

    QAbstractItemModel& m_model;
};

// The fixed-pitch font of the gene lists.
QFont GeneListFont();

} // namespace hw::gui

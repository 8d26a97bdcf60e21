#pragma once

#include "browsers/GeneRowDelegate.h"

#include <QTreeView>

// The list of a gene browser: one row per gene, columns under a header the user cannot sort
// by, a single selected row that stays marked while the list has no focus, rows of equal height
// in a fixed-pitch font, and every row painted by the GeneRowDelegate.
namespace hw::gui {

class GeneRowsModel;

class GeneView : public QTreeView {
    Q_OBJECT

public:
    GeneView(GeneRowsModel& model, std::vector<GeneRowDelegate::Cell> columns, QWidget* parent);

    GeneRowsModel& geneModel() const { return m_model; }

    // The selected row, or -1.
    int selectedRow() const;
    // Makes the row the selected and current one (nothing for a row out of range) and, when
    // asked, scrolls it fully into view.
    void selectRow(int row, bool scrollIntoView = false);
    // Sizes each column to the larger of its title and its widest cell.
    void fitColumns();

Q_SIGNALS:
    // Return or Enter on a row.
    void rowActivated();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    GeneRowsModel& m_model;
};

// The fixed-pitch font of the gene lists.
QFont GeneListFont();

} // namespace hw::gui

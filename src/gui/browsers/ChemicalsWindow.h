#pragma once

#include <QWidget>

#include <cstddef>

class QLabel;
class QTableView;

// The "Chemicals" window: the chemicals the open genome's genes refer to (ChemicalsModel), one
// row each. A double click or Return on a cell of genes asks for its gene to be shown; where
// the cell holds several, a menu at the cell lists them to choose from. The window closes itself
// when the document goes.
namespace hw::gui {

class ChemicalsModel;
class GenomeDocument;

class ChemicalsWindow : public QWidget {
    Q_OBJECT

public:
    ChemicalsWindow(GenomeDocument& document, QWidget* parent);

    QTableView* table() const { return m_table; }
    ChemicalsModel* model() const { return m_model; }

Q_SIGNALS:
    // A gene was chosen: its place in the chain.
    void geneChosen(std::size_t chainIndex);

private:
    void openCell(const QModelIndex& index);
    void showWhetherEmpty();

    ChemicalsModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_none = nullptr;
};

} // namespace hw::gui

#pragma once

#include "core/genome/GeneRecord.h"

#include <QWidget>

class QAbstractItemView;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

// One of the two views of the open genome (the gene list by type, the genes in file order). The
// main window shows at most one; both follow the genome's rows (GeneRowsModel) whether shown or
// not, and a browser that becomes visible while a document is open is told so. Both views share
// what is done here: the list's status bar line, editing and deleting the selected gene through
// the document, keeping the columns wide enough as rows come and change, and selecting the gene
// an undone or redone step was about, the find field above the list, and the row commands of
// the list's context menu and keys.
namespace hw::gui {

struct AppState;
class GenomeDocument;
class GeneRowsModel;
class GeneFindField;
class GeneView;

class GeneBrowser : public QWidget {
    Q_OBJECT

public:
    GeneBrowser(AppState& state, GeneRowsModel& genes, QWidget* parent);

    // The browser has just been shown while a document is open.
    virtual void shownWithDocument() = 0;
    // Selects the gene at a place of the chain and scrolls it into view (another window, such as
    // the brain map, chose the gene); false when the browser does not list it.
    virtual bool showGene(std::size_t chainIndex);
    // The gene of the selected row, or nullptr.
    const GeneRecord* currentGene() const
    {
        return m_view != nullptr ? selectedRowGene() : nullptr;
    }

    // "&Find genes": the keyboard goes to the find field, its text selected.
    void focusFind();
    // The row commands, in context menu order; each presses its button when that is enabled.
    const QList<QAction*>& rowCommands() const { return m_rowCommands; }
    // The context menu of the rows: the row commands, enabled as their buttons are.
    QMenu* rowMenu();

Q_SIGNALS:
    // The text for the main window's status bar.
    void statusText(const QString& text);
    // The selected row now shows this gene (nullptr: none), as the status bar does.
    void geneShown(const hw::GeneRecord* gene);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    GenomeDocument* document() const;

    // Wires the list: selection changes (ignored while the browser is busy or hidden), double
    // click and Return press "Edit gene" when it is enabled; rows that come or change widen the
    // columns, and a list filled anew is fitted and its first row selected. Return on any button
    // made so far presses it.
    void attachView(GeneView* view, QPushButton* editButton);
    // The first selected row's gene (and row), or nullptr.
    const GeneRecord* selectedRowGene(int* row = nullptr) const;
    // The list's row of the gene at a place of the chain, or -1.
    virtual int rowOf(std::size_t chainIndex) const = 0;
    // Fits the columns to the rows and selects the first row.
    void showFirstRow();
    // The selected gene's kind and number in the status bar; empty without one.
    void showGeneInStatusBar();
    void focusList();

    // Runs the gene's editor (the hex editor when "Hex edit always" is on) on a copy of the gene;
    // a confirmed change goes to the document as one step, which marks the gene modified. True
    // when the gene changed.
    bool editGene(const GeneRecord& gene);
    // "Delete gene": removes the selected gene and selects the row that takes its place (the
    // first row after the last).
    void deleteSelectedGene();
    // Before a lobe gene other lobes grow dendrites from is deleted: asks, listing them; true
    // when the gene may go.
    bool mayCutDendrites(const GeneRecord& gene);

    // Follows the open document's undo and redo.
    void watchDocument();
    // After an undo or redo: selects the gene the step was about (its place in the chain, or -1)
    // when it is listed, else the first row.
    virtual void historyRestored(qsizetype focus);
    // The selected row changed while the browser was not busy.
    virtual void selectedRowChanged() {}
    // Rows came, went or changed: statistics and buttons follow.
    virtual void rowsChanged() {}

    // Labels the "genome version:" field: "Vivacules 1", "Vivacules 2" or "unknown".
    void showGenomeVersion(QLabel& field) const;

    // Makes the find field; its text goes to applyFind whenever it changes.
    GeneFindField* makeFindField();
    // The list shows the genes that match `text` (GeneMatchesFind), or, for an empty text, what
    // it showed before the find. A browser without a find field (the organ tree) has nothing to
    // do.
    virtual void applyFind(const QString& text) { static_cast<void>(text); }
    // Selects the first row the list shows and gives it the keyboard.
    void goToFirstListedRow();
    // Makes a row command for each button, in context menu order, with the usual keys: Delete
    // for "Delete gene" and F2 for "Edit gene" while `view` (the list, or the organ tree) has
    // the keyboard; a right click on a row of `view` chooses it and offers the commands.
    void addRowCommands(QAbstractItemView& view, const QList<QPushButton*>& buttons);

    AppState& m_state;
    GeneRowsModel& m_genes;
    GeneView* m_view = nullptr;
    GeneFindField* m_find = nullptr;

private:
    void showRowMenu(QAbstractItemView& view, const QPoint& at);

    QMetaObject::Connection m_restored;
    QList<QAction*> m_rowCommands;
    QList<QPushButton*> m_rowButtons;
    QMenu* m_rowMenu = nullptr;
};

} // namespace hw::gui

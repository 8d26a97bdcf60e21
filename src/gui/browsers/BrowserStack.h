#pragma once

#include "gui/state/AppState.h"

#include <QWidget>

#include <cstddef>

namespace hw {
struct GeneRecord;
}

// The main window's client area: the three gene browsers over one model of the open genome's
// rows, of which the one the View menu chose is shown while a document is open, and the stock
// dark grey wherever none covers it.
namespace hw::gui {

class GeneBrowser;
class GeneRowsModel;
class NotesDocument;

class BrowserStack : public QWidget {
    Q_OBJECT

public:
    BrowserStack(AppState& state, const NotesDocument& notes, QWidget* parent);

    // The browser of a view. Each is made, hidden, when it is first asked for: a window without
    // a document shows none, so the editor starts without making them.
    GeneBrowser* browser(ViewChoice view);
    // The browser now shown, or nullptr while no document is open.
    GeneBrowser* shownBrowser() const;
    // The rows show the state's document (none while none is open).
    void followDocument();
    // Shows the browser the state's view chooses, or none while no document is open. Organs
    // exist in V2 genomes only: a V1 genome that comes while they are shown is listed by file
    // order.
    void showChosen();
    // Shows the gene at a place of the chain in the browser shown, or in the genes in file order
    // when that browser does not list it.
    void showGene(std::size_t chainIndex);

Q_SIGNALS:
    // The shown browser's text for the status bar.
    void statusText(const QString& text);
    // The shown browser's selected row now shows another gene (or none).
    void geneShown();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppState& m_state;
    GeneRowsModel* m_genes = nullptr;
    GeneBrowser* m_geneList = nullptr;
    GeneBrowser* m_geneOrder = nullptr;
    GeneBrowser* m_organTree = nullptr;
};

} // namespace hw::gui

#pragma once

#include "genome/GeneRecord.h"

#include <QWidget>

class QLabel;
class QPushButton;

// One of the two views of the open genome (the gene list by type, the genes in file order). The
// main window shows at most one; a browser that becomes visible while a document is open is
// told so and rebuilds its list from the genome. Both views share what is done here: the list's
// status bar line, editing and deleting the selected gene through the document, and following
// the document when its history is undone or redone.
namespace hw::gui {

struct AppState;
class GenomeDocument;
class GeneView;

class GeneBrowser : public QWidget {
    Q_OBJECT

public:
    GeneBrowser(AppState& state, QWidget* parent);

    // The browser has just been shown while a document is open.
    virtual void shownWithDocument() = 0;
    // Rebuilds the list from the current genome.
    virtual void refreshGenes() = 0;

    // A hidden browser lets go of the genes it listed.
    void setVisible(bool visible) override;

Q_SIGNALS:
    // The text for the main window's status bar.
    void statusText(const QString& text);

protected:
    GenomeDocument* document() const;

    // Wires the list: selection changes (ignored while the browser is busy), double click and
    // Return press "Edit gene" when it is enabled. Return on any button made so far presses it.
    void attachView(GeneView* view, QPushButton* editButton);
    // The first selected row's gene (and row), or nullptr.
    GeneRecord* selectedRowGene(int* row = nullptr) const;
    // The selected gene's kind and number in the status bar; empty without one.
    void showGeneInStatusBar();
    void focusList();

    // Runs the gene's editor (the hex editor when "Hex edit always" is on) on a copy of the gene;
    // a confirmed change goes to the document as one step, which marks the gene modified. True
    // when the gene changed.
    bool editGene(GeneRecord& gene);
    // "Delete gene": removes the selected gene, rebuilds and selects the row that takes its place.
    void deleteSelectedGene();

    // Follows the open document: undo and redo rebuild the list.
    void watchDocument();
    // After an undo or redo: rebuilds and selects the gene the step was about when it is listed.
    virtual void historyRestored(const GeneRecord* focus);
    // The selected row changed while the browser was not busy.
    virtual void selectedRowChanged() {}

    // Labels the "genome version:" field: "Vivacules 1", "Vivacules 2" or "unknown".
    void showGenomeVersion(QLabel& field) const;

    AppState& m_state;
    GeneView* m_view = nullptr;

private:
    void forgetGenes();

    QMetaObject::Connection m_restored;
    QMetaObject::Connection m_documentGone;
};

} // namespace hw::gui

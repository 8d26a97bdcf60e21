#pragma once

#include <QPointer>
#include <QWidget>

#include <cstddef>

class QLabel;
class QTextBrowser;

// The "Chemicals" window: one row per chemical that a gene of the open genome refers to (see
// CrossReferenceChemicals) with its name, half-life and initial concentration and the genes that
// emit it, sense it, use or make it in reactions and reward or punish with it. Each gene is a
// link; following it asks for the gene to be shown. The rows follow the document's changes.
namespace hw::gui {

class GenomeDocument;

class ChemicalsWindow : public QWidget {
    Q_OBJECT

public:
    // The window closes itself when the document goes.
    ChemicalsWindow(GenomeDocument& document, QWidget* parent);

    QTextBrowser* table() const { return m_table; }

Q_SIGNALS:
    // A gene's link was followed: its place in the chain.
    void geneChosen(std::size_t chainIndex);

private:
    void fill();

    QPointer<GenomeDocument> m_document;
    QTextBrowser* m_table = nullptr;
};

} // namespace hw::gui

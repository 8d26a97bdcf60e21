#pragma once

#include <QPointer>
#include <QWidget>

#include <cstddef>

class QLabel;
class QTreeWidget;

// The "Check genome" window: the findings of the genome check (CheckGenomeRules) on the open
// genome, one row each with the gene, the finding's code and its text; a double click on a
// gene's finding asks for the gene to be shown. The genome is checked again after every change.
namespace hw::gui {

class GenomeDocument;
class NotesDocument;

class GenomeCheckWindow : public QWidget {
    Q_OBJECT

public:
    // The window closes itself when the document goes. With the notes beside the genome, notes
    // whose gene is not in the genome are findings too.
    GenomeCheckWindow(GenomeDocument& document, QWidget* parent,
                      const NotesDocument* notes = nullptr);

    QTreeWidget* findings() const { return m_findings; }

Q_SIGNALS:
    void geneChosen(std::size_t chainIndex);

private:
    void check();

    QPointer<GenomeDocument> m_document;
    QPointer<const NotesDocument> m_notes;
    QTreeWidget* m_findings = nullptr;
    QLabel* m_count = nullptr;
};

} // namespace hw::gui

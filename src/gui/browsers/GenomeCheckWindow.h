#pragma once

#include <QWidget>

#include <cstddef>

class QLabel;
class QTreeView;

// The "Check genome" window: the findings of the genome check on the open genome
// (GenomeCheckModel); a double click or Return on a gene's finding asks for the gene to be
// shown. The window closes itself when the document goes.
namespace hw::gui {

class GenomeCheckModel;
class GenomeDocument;
class NotesDocument;

class GenomeCheckWindow : public QWidget {
    Q_OBJECT

public:
    // With the notes beside the genome, notes whose gene is not in the genome are findings too.
    GenomeCheckWindow(GenomeDocument& document, QWidget* parent,
                      const NotesDocument* notes = nullptr);

    QTreeView* findings() const { return m_findings; }
    GenomeCheckModel* model() const { return m_model; }

Q_SIGNALS:
    void geneChosen(std::size_t chainIndex);

private:
    void showCount();

    GenomeCheckModel* m_model = nullptr;
    QTreeView* m_findings = nullptr;
    QLabel* m_count = nullptr;
};

} // namespace hw::gui

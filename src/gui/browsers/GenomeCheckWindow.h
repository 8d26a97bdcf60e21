#pragma once

#include <QWidget>

#include <cstddef>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeView;

// The "Check genome" window: the findings of the genome check on the open genome
// (GenomeCheckModel), sorted by any column and filtered by severity and code. "Compare with…" and
// "Compare with parents…" list only what the genome has that another genome (the genome before
// the edits) or its parents do not: what the edits or the breeding added. A double click or
// Return on a gene's finding asks for the gene to be shown. The window closes itself when the
// document goes.
namespace hw::gui {

class FindingFilterModel;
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
    QWidget* makeFilters();
    QWidget* makeBaselines();
    void compareWithGenome();
    void compareWithParents();
    void showCount();
    void showBaselines();

    GenomeDocument& m_document;
    GenomeCheckModel* m_model = nullptr;
    FindingFilterModel* m_shown = nullptr;
    QTreeView* m_findings = nullptr;
    QComboBox* m_severity = nullptr;
    QComboBox* m_code = nullptr;
    QLabel* m_baselines = nullptr;
    QPushButton* m_showAll = nullptr;
    QLabel* m_count = nullptr;
};

} // namespace hw::gui

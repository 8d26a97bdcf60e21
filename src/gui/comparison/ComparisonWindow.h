#pragma once

#include "gui/comparison/ComparisonRows.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

// The comparison window, beside the main window: the open genome compared with one genome
// ("Compare with…") or with its mother and father ("Compare with parents…"). It lists each gene
// with its origin or difference, filtered by origin, without the genus gene or header-only
// changes when asked; shows the differing bytes of the selected gene by field and the whole
// genome as a strip coloured by origin. A double click shows the gene in the main window. With
// one genome, "Apply to the open genome" carries the selected differences over as one step.
//
// It is a view over the document: edits, undo and redo of the open genome are compared anew.
// It closes when the document goes.
namespace hw::gui {

class ComparisonFilter;
class ComparisonModel;
class GenomeDocument;
class OriginStrip;

class ComparisonWindow : public QWidget {
    Q_OBJECT

public:
    // One compared genome, or the mother's and the father's (in that order).
    ComparisonWindow(GenomeDocument& document, std::vector<ComparedGenome> compared,
                     QWidget* parent = nullptr);
    ~ComparisonWindow() override;

    ComparisonModel& model() { return *m_model; }

Q_SIGNALS:
    // The user asked to see the gene at this place of the open genome.
    void showGeneRequested(std::size_t index);

private:
    QWidget* makeFilters();
    void showComparison();
    void showDifferences();
    void updateApply();
    void rowDoubleClicked(const QModelIndex& index);
    void applyClicked();
    // The rows (of the model) now selected, in order.
    std::vector<std::size_t> selectedRows() const;

    QPointer<GenomeDocument> m_document;
    std::vector<ComparedGenome> m_compared;
    ComparisonModel* m_model = nullptr;
    ComparisonFilter* m_filter = nullptr;
    OriginStrip* m_strip = nullptr;
    QTableView* m_list = nullptr;
    QPlainTextEdit* m_differences = nullptr;
    QLabel* m_counts = nullptr;
    QPushButton* m_apply = nullptr;
};

} // namespace hw::gui

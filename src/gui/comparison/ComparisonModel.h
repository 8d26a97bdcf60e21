#pragma once

#include "core/comparison/GenomeComparison.h"
#include "gui/comparison/ComparisonRows.h"
#include "gui/document/GenomeDocument.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QTimer>

#include <optional>
#include <vector>

// The open genome compared with one genome or with its two parents, as rows (ComparisonRows.h).
// The model follows the document: any change of its genes, made, undone or redone, compares
// anew once the change is over (a step of many edits compares once), and the rows are reset.
namespace hw::gui {

class ComparisonModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int OriginRole = Qt::UserRole;         // RowOrigin as int
    static constexpr int GenusRole = Qt::UserRole + 1;      // bool
    static constexpr int HeaderOnlyRole = Qt::UserRole + 2; // bool

    enum Column {
        NumberColumn, // "nr": the place in the open genome, from 1; blank for a gene it lacks
        GeneColumn,   // "gene": the gene's kind and number
        OriginColumn, // "origin": with a swatch of the origin's colour
        ColumnCount
    };

    // One compared genome, or the mother's and the father's (in that order). The genomes must
    // outlive the model.
    ComparisonModel(GenomeDocument& document, std::vector<const Genome*> compared,
                    QObject* parent = nullptr);

    bool withParents() const { return m_compared.size() == 2; }
    const std::vector<ComparisonRow>& rows() const { return m_rows; }
    const ComparisonRow* row(int row) const;
    // The crossovers of a comparison with the parents.
    std::size_t crossovers() const { return m_crossovers; }
    // Why the genomes could not be compared, or empty.
    const QString& failure() const { return m_failure; }
    // The comparison with one genome that the rows show, for carrying its differences over.
    const std::optional<GenomeComparison>& genomeComparison() const { return m_genomeComparison; }

    // Compares now if a change of the document is still waiting to be compared; true when it
    // did (the rows were reset).
    bool compareIfChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // The rows were compared anew.
    void compared();

private:
    void compare();
    void documentChanged();
    void compareWithGenome(const Genome& open);
    void compareWithParents(const Genome& open);

    QPointer<GenomeDocument> m_document;
    std::vector<const Genome*> m_compared;
    std::vector<ComparisonRow> m_rows;
    std::optional<GenomeComparison> m_genomeComparison;
    std::size_t m_crossovers = 0;
    QString m_failure;
    QTimer m_pending;
};

} // namespace hw::gui

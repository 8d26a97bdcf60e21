#pragma once

#include "core/check/CheckBaseline.h"
#include "core/check/GenomeCheck.h"
#include "gui/comparison/ComparisonRows.h"
#include "gui/controls/RowReplacingModel.h"

#include <QPointer>
#include <QStringList>

#include <vector>

// The findings of the genome check on the open genome (and its notes), one row each: the gene
// (its place and description, or "genome" for the genome as a whole), the finding's severity, its
// code and its text. With baselines (a parent, the genome before the edits) only the findings
// none of them has are listed. The genome is checked again after every change of its genes or
// notes.
namespace hw::gui {

class GenomeDocument;
class NotesDocument;

class GenomeCheckModel : public RowReplacingModel {
    Q_OBJECT

public:
    enum Column { GeneColumn, SeverityColumn, CodeColumn, TextColumn, ColumnCount };
    enum Role {
        // A finding's gene: its place in the chain (qlonglong), -1 for the genome as a whole.
        ChainIndexRole = Qt::UserRole,
        // What a column sorts by: the gene's place, the severity's rank, the code, the text.
        SortRole,
        // The finding's severity (int, hw::Severity) and code (QString), whatever the column.
        SeverityRole,
        CodeRole,
    };

    GenomeCheckModel(GenomeDocument& document, const NotesDocument* notes, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Lists only the findings none of these genomes has; none lists every finding.
    void setBaselines(std::vector<ComparedGenome> baselines);
    // The baselines' file names, in the order given.
    QStringList baselineNames() const;

private:
    void check();

    // A finding with its gene column's text, made when the genome is checked.
    struct Row {
        GenomeFinding finding;
        QString gene;
    };

    QPointer<GenomeDocument> m_document;
    QPointer<const NotesDocument> m_notes;
    std::vector<Row> m_rows;
    std::vector<ComparedGenome> m_baselineGenomes;
    std::vector<CheckBaseline> m_baselines;
};

} // namespace hw::gui

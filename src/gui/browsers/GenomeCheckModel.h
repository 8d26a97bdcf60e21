#pragma once

#include "core/check/GenomeCheck.h"
#include "gui/controls/RowReplacingModel.h"

#include <QPointer>

#include <vector>

// The findings of the genome check on the open genome (and its notes), one row each: the gene
// (its place and description, or "genome" for the genome as a whole), the finding's code and its
// text. The genome is checked again after every change of its genes or notes.
namespace hw::gui {

class GenomeDocument;
class NotesDocument;

class GenomeCheckModel : public RowReplacingModel {
    Q_OBJECT

public:
    enum Column { GeneColumn, CodeColumn, TextColumn, ColumnCount };
    // A finding's gene: its place in the chain (qlonglong), -1 for the genome as a whole.
    static constexpr int ChainIndexRole = Qt::UserRole;

    GenomeCheckModel(GenomeDocument& document, const NotesDocument* notes, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void check();

    QPointer<GenomeDocument> m_document;
    QPointer<const NotesDocument> m_notes;
    // A finding with its gene column's text, made when the genome is checked.
    struct Row {
        GenomeFinding finding;
        QString gene;
    };
    std::vector<Row> m_rows;
};

} // namespace hw::gui

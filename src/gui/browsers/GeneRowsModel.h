#pragma once

#include "core/genome/GeneRecord.h"
#include "core/genome/GenomeVersion.h"
#include "gui/document/GenomeDocument.h"
#include "gui/document/NotesDocument.h"

#include <QAbstractTableModel>
#include <QPointer>

// The genes of the open genome, one row per gene in file order, for every view of the genome.
// The model follows the document: it turns the document's announcements (genes inserted,
// removed, moved, changed, flags changed, genome replaced) into the model's own, so views
// never rebuild. It keeps nothing of the genes: its cells are worded from the records when they
// are asked for, so that a genome of many genes costs no text at all. A view shows the columns
// it needs: the gene order view the first five and the caption, the gene list by type (through a
// filter) the status and the last three. Captions come from the notes beside the genome, which
// the model follows as well.
namespace hw::gui {

class GeneRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The row's gene, as `const hw::GeneRecord*`.
    static constexpr int GeneRole = Qt::UserRole;
    // Characters of the cell's text, found without wording it; in the header, of the longest
    // cell of a column when the model knows it without looking at the rows.
    static constexpr int TextLengthRole = Qt::UserRole + 1;

    enum Column {
        StatusColumn, // "status": a blank; the status picture is painted
        NumberColumn, // "gene nr": the place in the chain, counted from 1
        TypeColumn,   // "gene type", "gene sub type", "gene sub type number": the labels
        SubtypeColumn,
        IdColumn,
        HeaderColumn,      // "gene header": the marker and the header bytes in hex
        DataColumn,        // "gene data": the data bytes in hex
        CaptionColumn,     // "caption": the caption of the gene's note, if any
        DescriptionColumn, // "description": the sub type number's label again, for the list by
                           // type, which shows it beside the header
        ColumnCount
    };

    explicit GeneRowsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Follows another document (or none); the rows are those of its genome.
    void setDocument(GenomeDocument* document);
    const GenomeDocument* document() const { return m_document; }
    // Follows other notes (or none): their captions fill the caption column.
    void setNotes(const NotesDocument* notes);
    // Whether the find text occurs in the gene's searchable text (GeneMatchesFind) or in the
    // caption of its note; an empty text matches every gene.
    bool matchesFind(const GeneRecord& gene, std::string_view text) const;

    // Without the base class's checks through rowCount and columnCount: sorting and filtering
    // ask for an index of every row many times over.
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    GenomeVersion version() const;
    // The row's gene, or nullptr for a row out of range.
    const GeneRecord* gene(int row) const;
    // The row of a gene, or -1 when it is not in the genome.
    int rowOf(const GeneRecord* gene) const;

private:
    QString cellText(const GeneRecord& gene, int row, int column) const;
    int textLength(const GeneRecord& gene, int row, int column) const;
    void follow(const GenomeDocument& document);
    void captionsChanged(int first, int last);

    QPointer<const NotesDocument> m_notes;
    QList<QMetaObject::Connection> m_notesConnections;

    QPointer<GenomeDocument> m_document;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace hw::gui

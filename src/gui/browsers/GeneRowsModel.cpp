/*
 * Turns the genome document's change signals into the matching Qt model notifications, so each row
 * stays the document's gene at that index and attached views update in place. setDocument and
 * setNotes each drop their old connections, kept in two separate lists, before making new ones.
 * Cells are worded on demand through cellText, and textLength gives the same cells' character
 * counts. headerData's TextLengthRole answers for the columns whose length does not depend on the
 * row.
 */
#include "gui/browsers/GeneRowsModel.h"

#include "core/catalogue/GeneSearchText.h"
#include "gui/browsers/GeneListModel.h"
#include "gui/browsers/GeneOrderLabels.h"
#include "gui/document/GenomeDocument.h"

#include <array>
#include <string>

namespace hw::gui {
namespace {

// Titles in Column order; QT_TRANSLATE_NOOP only marks them, and headerData passes them through tr
// each time it is asked.
constexpr std::array<const char*, GeneRowsModel::ColumnCount> kTitles = {
    QT_TRANSLATE_NOOP("hw::gui::GeneRowsModel", "status"),
    QT_TRANSLATE_NOOP("hw::gui::GeneRowsModel", "gene nr"),
    QT_TRANSLATE_NOOP("hw::gui::GeneRowsModel", "gene type"),
    QT_TRANSLATE_NOOP("hw::gui::GeneRowsModel", "gene sub type"),
    QT_TRANSLATE_NOOP("hw::gui::GeneRowsModel", "gene sub type number"),
    QT_TRANSLATE_NOOP("hw::gui::GeneRowsModel", "gene header"),
    QT_TRANSLATE_NOOP("hw::gui::GeneRowsModel", "gene data"),
    QT_TRANSLATE_NOOP("hw::gui::GeneRowsModel", "caption"),
    QT_TRANSLATE_NOOP("hw::gui::GeneRowsModel", "description")};

// Turns a gene index or count into a Qt row number with a plain narrowing cast.
int Row(std::size_t index)
{
    return static_cast<int>(index);
}

} // namespace

void GeneRowsModel::setDocument(GenomeDocument* document)
{
    // The reset brackets the switch so views hold no index of the old genome while the pointer
    // changes.
    beginResetModel();
    // Disconnecting first keeps the old document's signals from reaching this model after the
    // switch.
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_document = document;
    if (document != nullptr)
        follow(*document);
    endResetModel();
}

void GeneRowsModel::follow(const GenomeDocument& document)
{
    // The document is captured by reference only while follow runs; every connection goes into
    // m_connections for setDocument to undo.
    const auto on = [this, &document](auto signal, auto slot) {
        m_connections.append(connect(&document, signal, this, slot));
    };
    on(&GenomeDocument::genesAboutToBeInserted,
       [this](std::size_t first, std::size_t last) { beginInsertRows({}, Row(first), Row(last)); });
    on(&GenomeDocument::genesInserted, [this] { endInsertRows(); });
    on(&GenomeDocument::genesAboutToBeRemoved,
       [this](std::size_t first, std::size_t last) { beginRemoveRows({}, Row(first), Row(last)); });
    on(&GenomeDocument::genesRemoved, [this] { endRemoveRows(); });
    // Example: moving row 2 to 5 passes destination 6; moving row 5 to 2 passes 2.
    on(&GenomeDocument::geneAboutToBeMoved, [this](std::size_t from, std::size_t to) {
        // Qt counts the destination before the move: a row going down lands before the row
        // after its target.
        beginMoveRows({}, Row(from), Row(from), {}, Row(to > from ? to + 1 : to));
    });
    on(&GenomeDocument::geneMoved, [this] { endMoveRows(); });
    // A change to a range of genes refreshes every column of those rows.
    on(&GenomeDocument::genesChanged, [this](std::size_t first, std::size_t last) {
        Q_EMIT dataChanged(index(Row(first), 0), index(Row(last), ColumnCount - 1));
    });
    on(&GenomeDocument::flagsChanged, [this](std::size_t first, std::size_t last) {
        // The flags show in the status picture only.
        Q_EMIT dataChanged(index(Row(first), StatusColumn), index(Row(last), StatusColumn));
    });
    on(&GenomeDocument::genomeAboutToBeReplaced, [this] { beginResetModel(); });
    on(&GenomeDocument::genomeReplaced, [this] { endResetModel(); });
    // A document that goes away without being let go of leaves no rows behind.
    m_connections.append(connect(&document, &QObject::destroyed, this, [this] {
        // The document's own connections end with it, so the list is only cleared, not
        // disconnected.
        beginResetModel();
        m_connections.clear();
        endResetModel();
    }));
}

// Checks the row against the genome directly; a parent, no document, or any negative or
// out-of-range row or column gives an invalid index.
QModelIndex GeneRowsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || m_document == nullptr || row < 0 || column < 0 ||
        column >= ColumnCount || static_cast<std::size_t>(row) >= m_document->genome().geneCount())
        return {};
    return createIndex(row, column);
}

// Notes connections are kept apart from the document's, so either can be switched without touching
// the other.
void GeneRowsModel::setNotes(const NotesDocument* notes)
{
    for (const auto& connection : std::as_const(m_notesConnections))
        disconnect(connection);
    m_notesConnections.clear();
    m_notes = notes;
    if (notes != nullptr) {
        m_notesConnections.append(
            connect(notes, &NotesDocument::noteChanged, this, [this](std::uint32_t key) {
                // Every gene of the identity shows the note.
                for (int row = 0; row < rowCount(); ++row) {
                    // noteChanged gives an identity key; each row whose gene has that key gets its
                    // caption cell refreshed, one row at a time.
                    if (gene(row)->identityKey() == key)
                        captionsChanged(row, row);
                }
            }));
        // Replaced notes refresh every caption.
        m_notesConnections.append(connect(notes, &NotesDocument::notesReplaced, this,
                                          [this] { captionsChanged(0, rowCount() - 1); }));
    }
    // Refreshes every caption even when notes is null, so captions of the old notes disappear;
    // with no rows the range is 0 to -1 and nothing is emitted.
    captionsChanged(0, rowCount() - 1);
}

bool GeneRowsModel::matchesFind(const GeneRecord& gene, std::string_view text) const
{
    // The gene's own text is searched first; the caption is read only when that fails.
    if (GeneMatchesFind(version(), gene, text))
        return true;
    // Without notes only the gene's own text can match.
    return m_notes != nullptr && ContainsIgnoringCase(m_notes->captionOf(gene).toStdString(), text);
}

void GeneRowsModel::captionsChanged(int first, int last)
{
    // An empty range, last below first, emits nothing.
    if (first <= last)
        Q_EMIT dataChanged(index(first, CaptionColumn), index(last, CaptionColumn));
}

int GeneRowsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || m_document == nullptr)
        return 0;
    return Row(m_document->genome().geneCount());
}

int GeneRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

GenomeVersion GeneRowsModel::version() const
{
    // Without a document the version is kGenomeV1, so labels still have a version to be looked up
    // with.
    return m_document != nullptr ? m_document->version() : kGenomeV1;
}

const GeneRecord* GeneRowsModel::gene(int row) const
{
    // Bounds checked the same way as index, so a row a view still holds after a removal gives
    // nullptr instead of a record.
    if (m_document == nullptr || row < 0 ||
        static_cast<std::size_t>(row) >= m_document->genome().geneCount())
        return nullptr;
    return &m_document->genome().gene(static_cast<std::size_t>(row));
}

int GeneRowsModel::rowOf(const GeneRecord* gene) const
{
    if (m_document == nullptr || gene == nullptr)
        return -1;
    const auto index = m_document->genome().indexOf(gene);
    // indexOf gives an optional; a gene not in the current genome gives -1.
    return index ? Row(*index) : -1;
}

QVariant GeneRowsModel::data(const QModelIndex& index, int role) const
{
    // An index of any other model, a proxy's included, is refused; a proxy must map to this
    // model's index first.
    const GeneRecord* record =
        index.isValid() && index.model() == this ? gene(index.row()) : nullptr;
    if (record == nullptr)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // Display text and text length both go through the column switches; every other role gives
        // an empty QVariant.
        return cellText(*record, index.row(), index.column());
    case GeneRole:
        return QVariant::fromValue(record);
    case TextLengthRole:
        return textLength(*record, index.row(), index.column());
    default:
        return {};
    }
}

QVariant GeneRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    // For TextLengthRole an empty QVariant means the length is not fixed and must be found from
    // the cells.
    if (role == TextLengthRole) {
        // The columns whose every cell is as long: no need to look at the rows.
        if (section == StatusColumn)
            return 1;
        // Every header cell has the same length for a version.
        if (section == HeaderColumn)
            return GeneHeaderCellLength(version());
        // Without notes every caption is empty.
        if (section == CaptionColumn && (m_notes == nullptr || m_notes->notes().entries.empty()))
            return 0;
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    return tr(kTitles[static_cast<std::size_t>(section)]);
}

Qt::ItemFlags GeneRowsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cells are selectable but never editable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// The number comes from the row, not the gene, so after a move it shows the gene's new place;
// DescriptionColumn repeats the sub type number's label.
QString GeneRowsModel::cellText(const GeneRecord& gene, int row, int column) const
{
    switch (column) {
    case StatusColumn:
        return QStringLiteral(" ");
    case NumberColumn:
        return QString::number(row + 1);
    case TypeColumn:
        return GeneTypeText(version(), gene);
    case SubtypeColumn:
        return GeneSubtypeText(version(), gene);
    case IdColumn:
    case DescriptionColumn:
        return GeneIdText(version(), gene);
    case CaptionColumn:
        return m_notes != nullptr ? m_notes->captionOf(gene) : QString();
    case HeaderColumn:
        return GeneHeaderCell(gene, version());
    case DataColumn:
        return GeneDataText(gene);
    default:
        return {};
    }
}

// Mirrors cellText without building the text: the same columns, lengths only.
int GeneRowsModel::textLength(const GeneRecord& gene, int row, int column) const
{
    switch (column) {
    case StatusColumn:
        return 1;
    case NumberColumn:
        // Example: row 99 shows "100", so its length is 3.
        return Row(std::to_string(row + 1).size());
    case TypeColumn:
    case SubtypeColumn:
    case IdColumn:
        // column - TypeColumn maps the three label columns to GeneLabelLength's 0, 1 and 2.
        return GeneLabelLength(version(), gene, column - TypeColumn);
    case CaptionColumn:
        return m_notes != nullptr ? Row(static_cast<std::size_t>(m_notes->captionOf(gene).size()))
                                  : 0;
    case DescriptionColumn:
        // The description's text is the sub type number's label, so it has that label's length.
        return GeneLabelLength(version(), gene, IdColumn - TypeColumn);
    case HeaderColumn:
        return GeneHeaderCellLength(version());
    case DataColumn:
        return GeneDataTextLength(gene);
    default:
        return 0;
    }
}

} // namespace hw::gui

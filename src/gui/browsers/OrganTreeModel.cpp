/*
 * Builds a two-level item model from the open genome's organ map. build() turns the map into
 * m_tops, which holds an optional heading row for genes before the first organ and then one top
 * row per organ gene with its genes beneath, and into m_places, the reverse lookup from chain
 * place to row. Internal ids give the level: 0 for a top row and top row + 1 for a child, so
 * index(), parent(), node() and indexOfChainIndex() decode rows without pointers into the vectors.
 * setDocument() subscribes to the document; gene edits rerun build() through rebuild(), and flag
 * changes only repaint rows.
 */
#include "gui/browsers/OrganTreeModel.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/organs/OrganMap.h"
#include "core/organs/OrganSummary.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QHash>

namespace hw::gui {
namespace {

// Internal ids: 0 for a row at the top, the top row + 1 for a gene under it.
constexpr quintptr kTopLevel = 0;

} // namespace

void OrganTreeModel::setDocument(GenomeDocument* document)
{
    // The whole model is reset, and the old connections are dropped before the new document is
    // taken, so the previous document's signals can no longer rebuild this model.
    beginResetModel();
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_document = document;
    build();
    if (document != nullptr) {
        // Inserting, removing or changing genes can change which genes are organs or which organ a
        // gene falls under, so each of these signals reruns the whole build rather than patching
        // single rows.
        for (auto signal : {&GenomeDocument::genesInserted, &GenomeDocument::genesRemoved,
                            &GenomeDocument::genesChanged}) {
            m_connections.append(connect(document, signal, this, [this] { rebuild(); }));
        }
        m_connections.append(
            connect(document, &GenomeDocument::geneMoved, this, [this] { rebuild(); }));
        m_connections.append(
            connect(document, &GenomeDocument::genomeReplaced, this, [this] { rebuild(); }));
        // Flag changes touch only the check state, so rows keep their places and are just
        // repainted. first and last are inclusive chain places, and genes the tree does not show
        // give an invalid index and are skipped.
        m_connections.append(connect(document, &GenomeDocument::flagsChanged, this,
                                     [this](std::size_t first, std::size_t last) {
                                         for (std::size_t i = first; i <= last; ++i) {
                                             const QModelIndex row = indexOfChainIndex(i);
                                             if (row.isValid())
                                                 Q_EMIT dataChanged(row, row);
                                         }
                                     }));
    }
    endResetModel();
}

// When there is no document, or MapOrgans gives nothing, both vectors stay empty and the tree has
// no rows.
void OrganTreeModel::build()
{
    m_tops.clear();
    m_places.clear();
    if (m_document == nullptr)
        return;
    const Genome& genome = m_document->genome();
    const auto map = MapOrgans(genome);
    if (!map)
        return;
    // Every place starts as {-1, -1}, so a gene the map does not place stays unmapped and
    // indexOfChainIndex gives an invalid index for it.
    m_places.assign(genome.geneCount(), {-1, -1});
    // Records where the gene lands before making its node; row -1 marks an organ gene, which is
    // itself a top row.
    const auto add = [&](std::size_t index, int top, int row) {
        m_places[index] = {top, row};
        return Node{index, &genome.gene(index)};
    };
    // The heading exists only when some gene precedes the first organ, and it shifts every organ's
    // top row by one. With two such genes and organs A and B, the tops are heading 0, A 1 and B 2.
    if (!map->beforeFirstOrgan.empty()) {
        const int top = static_cast<int>(m_tops.size());
        Top& heading = m_tops.emplace_back();
        for (std::size_t index : map->beforeFirstOrgan)
            heading.genes.push_back(add(index, top, static_cast<int>(heading.genes.size())));
    }
    for (const Organ& organ : map->organs) {
        const int top = static_cast<int>(m_tops.size());
        Top& entry = m_tops.emplace_back();
        entry.organ = add(organ.index, top, -1);
        for (std::size_t index : organ.genes)
            entry.genes.push_back(add(index, top, static_cast<int>(entry.genes.size())));
    }
}

void OrganTreeModel::rebuild()
{
    // Uses a layout change rather than a reset, so views keep the selection and expansion of rows
    // whose gene is still present. Each held index is reduced to its gene identity, its heading
    // status and its column before build() runs, and afterwards it is mapped to that gene's new
    // place.
    Q_EMIT layoutAboutToBeChanged();
    // Where each row that a view holds on to stands now: found by its gene, not its place.
    struct Held {
        const GeneRecord* identity;
        bool heading;
        int column;
    };
    // This must be read before build(), because node() still looks into the old m_tops here.
    const QModelIndexList held = persistentIndexList();
    QList<Held> identities;
    identities.reserve(held.size());
    for (const QModelIndex& index : held) {
        const Node* at = node(index);
        identities.append(
            {at != nullptr ? at->identity : nullptr, isHeading(index), index.column()});
    }

    build();
    // The identity-to-place lookup is built from the fresh m_tops; headingRow stays -1 when no
    // gene precedes the first organ.
    QHash<const GeneRecord*, std::pair<int, int>> places; // gene: top row, row under it or -1
    int headingRow = -1;
    for (std::size_t top = 0; top < m_tops.size(); ++top) {
        const Top& entry = m_tops[top];
        if (entry.organ)
            places.insert(entry.organ->identity, {static_cast<int>(top), -1});
        else
            headingRow = static_cast<int>(top);
        for (std::size_t row = 0; row < entry.genes.size(); ++row)
            places.insert(entry.genes[row].identity,
                          {static_cast<int>(top), static_cast<int>(row)});
    }
    QModelIndexList moved;
    moved.reserve(held.size());
    // Exactly one entry is appended per held index, which changePersistentIndexList needs to pair
    // the two lists. For example, a gene held at row 2 under top 1 that now sits at row 0 under
    // top 3 becomes createIndex(0, column, 4).
    for (const Held& was : identities) {
        // A held heading follows the new heading row whatever genes it holds, and it becomes
        // invalid when the heading is gone.
        if (was.heading) {
            moved.append(headingRow >= 0 ? index(headingRow, was.column) : QModelIndex());
            continue;
        }
        const auto place = places.constFind(was.identity);
        // Rows whose gene is gone become invalid, which drops them from the view's selection and
        // expansion.
        if (was.identity == nullptr || place == places.constEnd()) {
            moved.append(QModelIndex());
        } else if (place->second < 0) {
            moved.append(index(place->first, was.column));
        } else {
            moved.append(
                createIndex(place->second, was.column, static_cast<quintptr>(place->first) + 1));
        }
    }
    changePersistentIndexList(held, moved);
    Q_EMIT layoutChanged();
}

QModelIndex OrganTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // Top rows take id 0. Children exist only under column 0 of a top row, and their id is the
    // parent's row + 1, so a child of top 2 gets id 3.
    if (row < 0 || column < 0 || column >= ColumnCount)
        return {};
    if (!parent.isValid()) {
        if (static_cast<std::size_t>(row) >= m_tops.size())
            return {};
        return createIndex(row, column, kTopLevel);
    }
    if (parent.internalId() != kTopLevel || parent.column() != 0)
        return {};
    const auto top = static_cast<std::size_t>(parent.row());
    if (top >= m_tops.size() || static_cast<std::size_t>(row) >= m_tops[top].genes.size())
        return {};
    return createIndex(row, column, static_cast<quintptr>(top) + 1);
}

QModelIndex OrganTreeModel::parent(const QModelIndex& child) const
{
    // The parent row is recovered from the id: id 3 gives top row 2 at column 0.
    if (!child.isValid() || child.internalId() == kTopLevel)
        return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, kTopLevel);
}

int OrganTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(m_tops.size());
    // Child rows and columns other than 0 have no children, which keeps the tree two levels deep.
    if (parent.internalId() != kTopLevel || parent.column() != 0)
        return 0;
    const auto top = static_cast<std::size_t>(parent.row());
    return top < m_tops.size() ? static_cast<int>(m_tops[top].genes.size()) : 0;
}

int OrganTreeModel::columnCount(const QModelIndex& /*parent*/) const
{
    return ColumnCount;
}

const OrganTreeModel::Node* OrganTreeModel::node(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    // A top row gives its organ node, or nullptr for the heading. Both levels are bounds-checked,
    // so an out-of-range index yields nullptr.
    if (index.internalId() == kTopLevel) {
        const auto top = static_cast<std::size_t>(index.row());
        return top < m_tops.size() && m_tops[top].organ ? &*m_tops[top].organ : nullptr;
    }
    const auto top = static_cast<std::size_t>(index.internalId() - 1);
    const auto row = static_cast<std::size_t>(index.row());
    if (top >= m_tops.size() || row >= m_tops[top].genes.size())
        return nullptr;
    return &m_tops[top].genes[row];
}

const GeneRecord* OrganTreeModel::geneAt(const Node& node) const
{
    // The gene is read fresh from the document through the node's chain place, and the result is
    // nullptr when that place is past the current gene count.
    if (m_document == nullptr || node.index >= m_document->genome().geneCount())
        return nullptr;
    return &m_document->genome().gene(node.index);
}

bool OrganTreeModel::isHeading(const QModelIndex& index) const
{
    if (!index.isValid() || index.internalId() != kTopLevel)
        return false;
    const auto top = static_cast<std::size_t>(index.row());
    return top < m_tops.size() && !m_tops[top].organ;
}

std::optional<std::size_t> OrganTreeModel::chainIndex(const QModelIndex& index) const
{
    const Node* at = node(index);
    return at != nullptr ? std::optional(at->index) : std::nullopt;
}

QModelIndex OrganTreeModel::indexOfChainIndex(std::size_t chainIndex) const
{
    if (chainIndex >= m_places.size())
        return {};
    const auto [top, row] = m_places[chainIndex];
    if (top < 0)
        return {};
    // An organ gene goes through index() at top level; a child is built directly with id top + 1,
    // which is the same id index() would give it.
    return row < 0 ? index(top, 0) : createIndex(row, 0, static_cast<quintptr>(top) + 1);
}

std::vector<std::size_t> OrganTreeModel::shownOrder() const
{
    std::vector<std::size_t> order;
    // Follows the order build() used: the heading's genes, then each organ followed by its genes.
    // The heading row itself adds no entry.
    for (const Top& top : m_tops) {
        if (top.organ)
            order.push_back(top.organ->index);
        for (const Node& gene : top.genes)
            order.push_back(gene.index);
    }
    return order;
}

QString OrganTreeModel::text(const Node& node, bool organ, int column) const
{
    const GeneRecord* gene = geneAt(node);
    if (gene == nullptr)
        return {};
    switch (column) {
    case NumberColumn:
        // The shown number is 1-based, so chain place 0 shows as 1.
        return QString::number(node.index + 1);
    case GeneColumn:
        return QString::fromStdString(
            DescribeGeneLine(m_document->version(), gene->type(), gene->subtype(), gene->id()));
    case OrganIdColumn:
        // Id and organ data appear only on organ rows; genes under an organ leave these cells
        // blank.
        return organ ? QString::number(gene->id()) : QString();
    case OrganDataColumn:
        return organ ? QString::fromStdString(OrganSummaryText(*gene)) : QString();
    default:
        return {};
    }
}

QVariant OrganTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The heading shows only its title, in column 0, and answers no other role.
    if (isHeading(index)) {
        if (role == Qt::DisplayRole && index.column() == 0)
            return UiText(kBeforeFirstOrganHeading);
        return {};
    }
    const Node* at = node(index);
    if (at == nullptr)
        return {};
    // The heading was handled above, so any top-level index left here is an organ row.
    const bool organ = index.internalId() == kTopLevel;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // A tip holds the whole text of a cell too narrow for it.
        return text(*at, organ, index.column());
    case GeneRole:
        return QVariant::fromValue(geneAt(*at));
    case Qt::CheckStateRole:
        // The gene's selected flag, as "Select" and "Deselect" set it.
        if (index.column() == NumberColumn) {
            const GeneRecord* gene = geneAt(*at);
            return static_cast<int>(gene != nullptr && gene->selected ? Qt::Checked
                                                                      : Qt::Unchecked);
        }
        return {};
    default:
        return {};
    }
}

QVariant OrganTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The section is range-checked before kOrganColumnTitles is indexed.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    return UiText(kOrganColumnTitles[section]);
}

Qt::ItemFlags OrganTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The heading is enabled but not selectable, so a view cannot choose it as a gene.
    if (isHeading(index))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace hw::gui

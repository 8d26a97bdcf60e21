/*
 * A filtered, sorted view over GeneRowsModel. m_rows holds the source rows that match the find
 * text or, when that is empty, pass the gene filter. These rows are kept in identity-key order,
 * with equal keys in chain order; placeOf searches on that order. m_keys caches every source row's
 * key, listed or not, so a source row's list row is found by binary search. Connections made in
 * follow translate each source reset, insert, removal, move and data change into matching list
 * notices, and more than 64 rows joining or leaving at once become a reset. The widest data and
 * description seen while listing feed headerData for column sizing.
 */
#include "gui/browsers/GeneListModel.h"

#include "core/catalogue/GeneSearchText.h"
#include "core/catalogue/GeneText.h"
#include "core/genome/IdentitySort.h"
#include "gui/browsers/GeneRowsModel.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace hw::gui {
namespace {

// Header bytes after the marker: type, sub type, sub type number, spare, active since, flags,
// and the mutation rate in V2.
std::size_t HeaderBytesShown(GenomeVersion version)
{
    return GeneHeaderSize(version) - kTypeByte;
}

} // namespace

QString GeneHeaderCell(const GeneRecord& gene, GenomeVersion version)
{
    return QString::fromStdString(hw::GeneHeaderText(version, gene));
}

int GeneHeaderCellLength(GenomeVersion version)
{
    return 4 + 3 * static_cast<int>(HeaderBytesShown(version));
}

QString GeneDataText(const GeneRecord& gene)
{
    // No more than kShownDataBytes bytes are shown, however long the gene's data is.
    const std::size_t shown = std::min(gene.dataLength(), kShownDataBytes);
    QString text = QString::fromStdString(HexBytes(std::span(gene.data).first(shown)));
    // An empty data text gets no trailing space, so it stays empty and matches a length of 3 × 0.
    if (shown != 0)
        text += QLatin1Char(' ');
    return text;
}

int GeneDataTextLength(const GeneRecord& gene)
{
    return 3 * static_cast<int>(std::min(gene.dataLength(), kShownDataBytes));
}

namespace {

// More genes than this joining or leaving the list at once are announced as a new list: each
// row announced alone costs the views a walk over every row.
constexpr std::size_t kRowsAnnouncedAlone = 64;

// The genome's column under each column of the list.
constexpr std::array<int, GeneListModel::ColumnCount> kSourceColumns = {
    GeneRowsModel::StatusColumn, GeneRowsModel::HeaderColumn, GeneRowsModel::DataColumn,
    GeneRowsModel::CaptionColumn, GeneRowsModel::DescriptionColumn};

} // namespace

GeneListModel::GeneListModel(GeneRowsModel& genes, const GeneFilter& filter, QObject* parent)
    : QAbstractTableModel(parent), m_genes(genes), m_filter(filter)
{
    chooseRows();
    follow();
}

void GeneListModel::follow()
{
    // The list resets together with the source and drops its rows, keys and widths, so nothing
    // reads stale source rows between the two signals.
    connect(&m_genes, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        beginResetModel();
        m_rows.clear();
        m_keys.clear();
        m_widestData = 0;
        m_widestDescription = 0;
    });
    connect(&m_genes, &QAbstractItemModel::modelReset, this, [this] {
        chooseRows();
        endResetModel();
    });
    connect(&m_genes, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { sourceRowsInserted(first, last); });
    connect(&m_genes, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                sourceRowsAboutToBeRemoved(first, last);
            });
    connect(&m_genes, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { sourceRowsRemoved(first, last); });
    // Only the first moved row and the destination row are passed on, since sourceRowMoved handles
    // a single row.
    connect(&m_genes, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int from, int, const QModelIndex&, int to) {
                sourceRowMoved(from, to);
            });
    connect(&m_genes, &QAbstractItemModel::dataChanged, this, &GeneListModel::sourceRowsChanged);
}

bool GeneListModel::listed(int sourceRow) const
{
    // A row with no gene is never listed.
    const GeneRecord* gene = m_genes.gene(sourceRow);
    if (gene == nullptr)
        return false;
    // Non-empty find text replaces the gene filter entirely; it does not narrow it.
    const bool listed = !m_find.empty() ? m_genes.matchesFind(*gene, m_find)
                                        : PassesGeneFilter(*gene, m_genes.version(), m_filter);
    // The widths only grow here. A row that leaves does not shrink them; only a reset sets them
    // back to zero.
    if (listed) {
        m_widestData = std::max(m_widestData, std::min(gene->dataLength(), kShownDataBytes));
        m_widestDescription =
            std::max(m_widestDescription, m_genes.index(sourceRow, GeneRowsModel::DescriptionColumn)
                                              .data(GeneRowsModel::TextLengthRole)
                                              .toInt());
    }
    return listed;
}

std::size_t GeneListModel::placeOf(std::uint32_t key, int sourceRow) const
{
    // partition_point needs m_rows ordered by key, then by source row. With listed keys [5, 5, 9]
    // for source rows [2, 7, 4], source row 5 with key 5 passes (5, 2) but not (5, 7), so its
    // place is 1.
    const auto place = std::partition_point(m_rows.begin(), m_rows.end(), [&](int listed) {
        const std::uint32_t listedKey = m_keys[static_cast<std::size_t>(listed)];
        // Genes of the same kind and number keep their order in the chain.
        return listedKey != key ? listedKey < key : listed < sourceRow;
    });
    return static_cast<std::size_t>(place - m_rows.begin());
}

int GeneListModel::listRowOf(int sourceRow) const
{
    if (sourceRow < 0 || static_cast<std::size_t>(sourceRow) >= m_keys.size())
        return -1;
    const std::size_t place = placeOf(m_keys[static_cast<std::size_t>(sourceRow)], sourceRow);
    // The search only finds the place the row would take. The row is listed only if that place
    // holds this same source row.
    return place < m_rows.size() && m_rows[place] == sourceRow ? static_cast<int>(place) : -1;
}

void GeneListModel::chooseRows()
{
    const int count = m_genes.rowCount();
    // Keys are stored for every source row so that later removals, moves and changes can locate
    // rows that are not listed.
    m_keys.resize(static_cast<std::size_t>(count));
    m_rows.clear();
    for (int row = 0; row < count; ++row) {
        m_keys[static_cast<std::size_t>(row)] = m_genes.gene(row)->identityKey();
        if (listed(row))
            m_rows.push_back(row);
    }
    SortByIdentity(m_rows, [this](int row) { return m_keys[static_cast<std::size_t>(row)]; });
}

void GeneListModel::chooseRowsAnew()
{
    beginResetModel();
    m_widestData = 0;
    m_widestDescription = 0;
    chooseRows();
    endResetModel();
}

void GeneListModel::filterChanged()
{
    chooseRowsAnew();
}

void GeneListModel::setFindText(const QString& text)
{
    m_find = text.toStdString();
    chooseRowsAnew();
}

void GeneListModel::insertListed(int sourceRow)
{
    // The key of sourceRow must already be in m_keys before this call.
    const std::size_t place = placeOf(m_keys[static_cast<std::size_t>(sourceRow)], sourceRow);
    const int row = static_cast<int>(place);
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(place), sourceRow);
    endInsertRows();
}

// Runs of consecutive rows are removed with one notice each. For rows {2, 3, 4, 8}, the descending
// order 8, 4, 3, 2 removes 8 alone, then 2 to 4. Removing 8 first leaves the numbers 2 to 4
// unchanged.
void GeneListModel::removeListRows(std::vector<int> listRows)
{
    // From the last: the rows before a removed run keep their numbers.
    std::sort(listRows.begin(), listRows.end(), std::greater<>());
    for (std::size_t i = 0; i < listRows.size();) {
        std::size_t end = i + 1;
        while (end < listRows.size() && listRows[end] == listRows[end - 1] - 1)
            ++end;
        const int first = listRows[end - 1];
        const int last = listRows[i];
        beginRemoveRows({}, first, last);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        endRemoveRows();
        i = end;
    }
}

void GeneListModel::moveToItsPlace(int listRow)
{
    // Its place is counted among the other rows, which are in order.
    const auto at = m_rows.begin() + listRow;
    const int sourceRow = *at;
    m_rows.erase(at);
    const auto place =
        static_cast<int>(placeOf(m_keys[static_cast<std::size_t>(sourceRow)], sourceRow));
    // The row is put back before beginMoveRows, which must see the rows as they were before the
    // move.
    m_rows.insert(m_rows.begin() + listRow, sourceRow);
    if (place == listRow)
        return;
    // Qt's destination counts in the old numbering. In [a, b, c, d, e], b at row 1 with place 3
    // among [a, c, d, e] goes before e, which is old row 4, i.e. place + 1. A move upward uses the
    // place as it is.
    beginMoveRows({}, listRow, listRow, {}, place > listRow ? place + 1 : place);
    m_rows.erase(m_rows.begin() + listRow);
    m_rows.insert(m_rows.begin() + place, sourceRow);
    endMoveRows();
}

void GeneListModel::sourceRowsInserted(int first, int last)
{
    const int count = last - first + 1;
    // Listed source rows at or after the insertion point are renumbered before the new rows are
    // read.
    for (int& row : m_rows) {
        if (row >= first)
            row += count;
    }
    m_keys.insert(m_keys.begin() + first, static_cast<std::size_t>(count), 0);
    std::vector<int> joining;
    for (int row = first; row <= last; ++row) {
        m_keys[static_cast<std::size_t>(row)] = m_genes.gene(row)->identityKey();
        if (listed(row))
            joining.push_back(row);
    }
    // More than 64 joining rows would each cost the views a walk over every row, so the whole list
    // is rebuilt instead.
    if (joining.size() > kRowsAnnouncedAlone) {
        chooseRowsAnew();
        return;
    }
    // Rows are inserted one by one in chain order; each finds its own place among the sorted rows.
    for (const int row : joining)
        insertListed(row);
}

void GeneListModel::sourceRowsAboutToBeRemoved(int first, int last)
{
    // Leaving rows are looked up before the source removes them, while their numbers and keys are
    // still valid.
    std::vector<int> leaving;
    for (int row = first; row <= last; ++row) {
        const int listRow = listRowOf(row);
        if (listRow >= 0)
            leaving.push_back(listRow);
    }
    removeListRows(std::move(leaving));
}

void GeneListModel::sourceRowsRemoved(int first, int last)
{
    // The removed rows are already gone from m_rows; only the later rows are renumbered and their
    // keys dropped.
    const int count = last - first + 1;
    for (int& row : m_rows) {
        if (row > last)
            row -= count;
    }
    m_keys.erase(m_keys.begin() + first, m_keys.begin() + last + 1);
}

void GeneListModel::sourceRowMoved(int from, int to)
{
    // One row at a time: `to` is the row it went before.
    const int listRow = listRowOf(from);
    // The row ends at to − 1 when it moves down: from 2 to 5 it lands on 4, and rows 3 and 4 shift
    // to 2 and 3.
    const int now = to > from ? to - 1 : to;
    for (int& row : m_rows) {
        if (row == from)
            row = now;
        else if (to > from && row > from && row < to)
            --row;
        else if (to < from && row >= to && row < from)
            ++row;
    }
    const auto begin = m_keys.begin();
    // The rotation moves the key at from to the same final row that m_rows was given.
    if (to > from)
        std::rotate(begin + from, begin + from + 1, begin + to);
    else
        std::rotate(begin + to, begin + from, begin + from + 1);
    // The gene now comes after or before others of its kind and number.
    if (listRow >= 0)
        moveToItsPlace(listRow);
}

void GeneListModel::sourceRowsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    const int first = topLeft.row();
    const int last = bottomRight.row();
    // Which rows leave the list, which join it, and which stay with new cells (in a new place
    // when the gene's kind changed: moved there, so that a view keeps it selected).
    std::vector<int> leaving;
    std::vector<int> joining;
    std::vector<int> staying;
    // New keys are collected aside so that m_keys still holds the old keys, which listRowOf needs
    // to find staying rows where they were placed.
    std::vector<std::uint32_t> keys;
    for (int row = first; row <= last; ++row) {
        const int listRow = listRowOf(row);
        const bool nowListed = listed(row);
        keys.push_back(m_genes.gene(row)->identityKey());
        if (listRow >= 0 && !nowListed)
            leaving.push_back(listRow);
        else if (listRow < 0 && nowListed)
            joining.push_back(row);
        else if (listRow >= 0)
            staying.push_back(row);
    }
    if (leaving.size() + joining.size() > kRowsAnnouncedAlone) {
        chooseRowsAnew();
        return;
    }
    removeListRows(std::move(leaving));
    for (const int row : staying) {
        std::uint32_t& key = m_keys[static_cast<std::size_t>(row)];
        const std::uint32_t now = keys[static_cast<std::size_t>(row - first)];
        // The key is updated after the row is found with its old key and before moveToItsPlace
        // searches with the new key.
        if (key != now) {
            const int listRow = listRowOf(row);
            key = now;
            moveToItsPlace(listRow);
        }
    }
    // Every key of the range is written before insertListed, which places joining rows by these
    // keys.
    std::copy(keys.begin(), keys.end(), m_keys.begin() + first);
    for (const int row : joining)
        insertListed(row);

    // One notice covers the lowest through the highest staying row once all moves and inserts are
    // done, including any unchanged rows between them.
    int top = rowCount();
    int bottom = -1;
    for (const int row : staying) {
        const int listRow = listRowOf(row);
        top = std::min(top, listRow);
        bottom = std::max(bottom, listRow);
    }
    int left = ColumnCount;
    int right = -1;
    // Source columns are mapped to list columns. A change touching only the source description
    // column marks list column DescriptionColumn alone.
    for (int column = 0; column < ColumnCount; ++column) {
        const int source = kSourceColumns[static_cast<std::size_t>(column)];
        if (source >= topLeft.column() && source <= bottomRight.column()) {
            left = std::min(left, column);
            right = std::max(right, column);
        }
    }
    // Nothing is emitted when no row stayed or when none of the list's columns changed.
    if (top <= bottom && left <= right)
        Q_EMIT dataChanged(index(top, left), index(bottom, right));
}

QModelIndex GeneListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || static_cast<std::size_t>(row) >= m_rows.size() ||
        column < 0 || column >= ColumnCount)
        return {};
    return createIndex(row, column);
}

int GeneListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int GeneListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant GeneListModel::data(const QModelIndex& index, int role) const
{
    // Indexes of other models are refused; an index of this model is forwarded to the source cell
    // for any role.
    if (!index.isValid() || index.model() != this)
        return {};
    return m_genes
        .index(m_rows[static_cast<std::size_t>(index.row())],
               kSourceColumns[static_cast<std::size_t>(index.column())])
        .data(role);
}

Qt::ItemFlags GeneListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

const GeneRecord* GeneListModel::gene(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return nullptr;
    return m_genes.gene(m_rows[static_cast<std::size_t>(row)]);
}

int GeneListModel::rowOf(const GeneRecord* gene) const
{
    // A gene the source does not hold gives an out-of-range source row, and so -1.
    return listRowOf(m_genes.rowOf(gene));
}

int GeneListModel::rowOfChainIndex(std::size_t chainIndex) const
{
    return chainIndex < m_keys.size() ? listRowOf(static_cast<int>(chainIndex)) : -1;
}

std::size_t GeneListModel::chainIndex(int row) const
{
    // The row is only checked in debug builds, and the caller must pass a listed row.
    Q_ASSERT(row >= 0 && static_cast<std::size_t>(row) < m_rows.size());
    return static_cast<std::size_t>(m_rows[static_cast<std::size_t>(row)]);
}

QVariant GeneListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    // The data width is three characters per byte of the widest listed data, as in
    // GeneDataTextLength. Every other request is answered by the source's header.
    if (role == GeneRowsModel::TextLengthRole) {
        if (section == DataColumn)
            return 3 * static_cast<int>(m_widestData);
        if (section == DescriptionColumn)
            return m_widestDescription;
    }
    return m_genes.headerData(kSourceColumns[static_cast<std::size_t>(section)], orientation, role);
}

} // namespace hw::gui

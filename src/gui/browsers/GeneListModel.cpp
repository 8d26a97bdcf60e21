#include "browsers/GeneListModel.h"

#include "browsers/GeneRowsModel.h"
#include "catalogue/GeneSearchText.h"
#include "catalogue/GeneText.h"

#include <algorithm>

namespace hw::gui {
namespace {

// Header bytes after the marker: type, sub type, sub type number, spare, active since, flags,
// and the mutation rate in V2.
std::size_t HeaderBytesShown(GenomeVersion version)
{
    return GeneHeaderSize(version) - kTypeByte;
}

} // namespace

QString GeneHeaderText(const GeneRecord& gene, GenomeVersion version)
{
    return QString::fromStdString(hw::GeneHeaderText(version, gene));
}

int GeneHeaderTextLength(GenomeVersion version)
{
    return 4 + 3 * static_cast<int>(HeaderBytesShown(version));
}

QString GeneDataText(const GeneRecord& gene)
{
    const std::size_t shown = std::min(gene.dataLength(), kShownDataBytes);
    QString text = QString::fromStdString(HexBytes(std::span(gene.data).first(shown)));
    if (shown != 0)
        text += QLatin1Char(' ');
    return text;
}

int GeneDataTextLength(const GeneRecord& gene)
{
    return 3 * static_cast<int>(std::min(gene.dataLength(), kShownDataBytes));
}

GeneListModel::GeneListModel(GeneRowsModel& genes, const GeneFilter& filter, QObject* parent)
    : QSortFilterProxyModel(parent), m_genes(genes), m_filter(filter)
{
    // Connected before the filter connects its own: the keys are ready when it sorts.
    followKeys();
    setSourceModel(&genes);
    setDynamicSortFilter(true);
    sort(0);
}

void GeneListModel::followKeys()
{
    const auto all = [this] {
        m_keys.assign(static_cast<std::size_t>(m_genes.rowCount()), 0);
        readKeys(0, m_genes.rowCount() - 1);
    };
    all();
    connect(&m_genes, &QAbstractItemModel::modelReset, this, all);
    connect(&m_genes, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_widestData = 0;
        m_widestDescription = 0;
    });
    connect(&m_genes, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                m_keys.insert(m_keys.begin() + first,
                              static_cast<std::size_t>(last) - static_cast<std::size_t>(first) + 1,
                              0);
                readKeys(first, last);
            });
    connect(&m_genes, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                m_keys.erase(m_keys.begin() + first, m_keys.begin() + last + 1);
            });
    connect(&m_genes, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int from, int, const QModelIndex&, int to) {
                // One row at a time: `to` is the row it went before.
                const auto begin = m_keys.begin();
                if (to > from)
                    std::rotate(begin + from, begin + from + 1, begin + to);
                else
                    std::rotate(begin + to, begin + from, begin + from + 1);
            });
    connect(&m_genes, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                readKeys(topLeft.row(), bottomRight.row());
            });
}

void GeneListModel::readKeys(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        if (const GeneRecord* gene = m_genes.gene(row))
            m_keys[static_cast<std::size_t>(row)] = gene->identityKey();
    }
}

void GeneListModel::filterChanged()
{
    m_widestData = 0;
    m_widestDescription = 0;
    invalidateFilter();
}

void GeneListModel::setFindText(const QString& text)
{
    m_find = text.toStdString();
    invalidateFilter();
}

const GeneRecord* GeneListModel::gene(int row) const
{
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? m_genes.gene(source.row()) : nullptr;
}

int GeneListModel::rowOf(const GeneRecord* gene) const
{
    const int sourceRow = m_genes.rowOf(gene);
    return sourceRow < 0 ? -1 : rowOfChainIndex(static_cast<std::size_t>(sourceRow));
}

int GeneListModel::rowOfChainIndex(std::size_t chainIndex) const
{
    const QModelIndex source = m_genes.index(static_cast<int>(chainIndex), 0);
    return source.isValid() ? mapFromSource(source).row() : -1;
}

std::size_t GeneListModel::chainIndex(int row) const
{
    return static_cast<std::size_t>(mapToSource(index(row, 0)).row());
}

bool GeneListModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const GeneRecord* gene = m_genes.gene(sourceRow);
    if (gene == nullptr)
        return false;
    const bool listed = !m_find.empty() ? m_genes.matchesFind(*gene, m_find)
                                        : PassesGeneFilter(*gene, m_genes.version(), m_filter);
    if (listed) {
        m_widestData = std::max(m_widestData, std::min(gene->dataLength(), kShownDataBytes));
        m_widestDescription =
            std::max(m_widestDescription, m_genes.index(sourceRow, GeneRowsModel::DescriptionColumn)
                                              .data(GeneRowsModel::TextLengthRole)
                                              .toInt());
    }
    return listed;
}

QVariant GeneListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == GeneRowsModel::TextLengthRole) {
        if (section == DataColumn)
            return 3 * static_cast<int>(m_widestData);
        if (section == DescriptionColumn)
            return m_widestDescription;
    }
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool GeneListModel::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const
{
    return sourceColumn == GeneRowsModel::StatusColumn ||
           sourceColumn == GeneRowsModel::HeaderColumn ||
           sourceColumn == GeneRowsModel::DataColumn ||
           sourceColumn == GeneRowsModel::CaptionColumn ||
           sourceColumn == GeneRowsModel::DescriptionColumn;
}

bool GeneListModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto a = static_cast<std::size_t>(left.row());
    const auto b = static_cast<std::size_t>(right.row());
    if (a >= m_keys.size() || b >= m_keys.size())
        return false;
    // Genes of the same kind and number keep their order in the chain.
    return m_keys[a] != m_keys[b] ? m_keys[a] < m_keys[b] : a < b;
}

} // namespace hw::gui

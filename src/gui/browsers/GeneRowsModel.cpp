#include "browsers/GeneRowsModel.h"

#include <algorithm>

namespace hw::gui {

void GeneRowsModel::setRows(std::vector<GeneRecord*> genes, GenomeVersion version)
{
    beginResetModel();
    m_genes = std::move(genes);
    m_version = version;
    endResetModel();
}

int GeneRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_genes.size());
}

QVariant GeneRowsModel::data(const QModelIndex& index, int role) const
{
    const GeneRecord* record = index.isValid() ? gene(index.row()) : nullptr;
    if (record == nullptr)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(*record, index.row(), index.column());
    case GeneRole:
        return QVariant::fromValue(record);
    default:
        return {};
    }
}

QVariant GeneRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return columnTitle(section);
}

Qt::ItemFlags GeneRowsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

GeneRecord* GeneRowsModel::gene(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_genes.size())
        return nullptr;
    return m_genes[static_cast<std::size_t>(row)];
}

int GeneRowsModel::rowOf(const GeneRecord* gene) const
{
    const auto found = std::find(m_genes.begin(), m_genes.end(), gene);
    return found == m_genes.end() ? -1 : static_cast<int>(found - m_genes.begin());
}

void GeneRowsModel::rowChanged(int row)
{
    if (gene(row) != nullptr)
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void GeneRowsModel::allRowsChanged()
{
    if (!m_genes.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void GeneRowsModel::removeGeneRow(int row)
{
    if (gene(row) == nullptr)
        return;
    beginRemoveRows({}, row, row);
    m_genes.erase(m_genes.begin() + row);
    endRemoveRows();
}

} // namespace hw::gui

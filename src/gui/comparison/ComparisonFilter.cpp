/*
 * Hides rows of the comparison model by origin, by genus flag and by header-only flag, all read
 * from roles of column 0. Each setter changes one criterion and calls invalidateFilter(), so the
 * view filters again at once.
 */
#include "gui/comparison/ComparisonFilter.h"

#include "gui/comparison/ComparisonModel.h"

namespace hw::gui {

ComparisonFilter::ComparisonFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    // All origins are shown at the start.
    m_shown.set();
}

void ComparisonFilter::setOriginShown(RowOrigin origin, bool shown)
{
    m_shown.set(static_cast<std::size_t>(origin), shown);
    invalidateFilter();
}

bool ComparisonFilter::originShown(RowOrigin origin) const
{
    return m_shown.test(static_cast<std::size_t>(origin));
}

void ComparisonFilter::setHideGenus(bool hide)
{
    m_hideGenus = hide;
    invalidateFilter();
}

void ComparisonFilter::setHideHeaderOnly(bool hide)
{
    m_hideHeaderOnly = hide;
    invalidateFilter();
}

bool ComparisonFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const QVariant origin = index.data(ComparisonModel::OriginRole);
    // A row with no origin role is always hidden.
    if (!origin.isValid())
        return false;
    if (!m_shown.test(static_cast<std::size_t>(origin.toInt())))
        return false;
    if (m_hideGenus && index.data(ComparisonModel::GenusRole).toBool())
        return false;
    // Header-only rows are hidden only while that option is on; otherwise the row is accepted.
    return !(m_hideHeaderOnly && index.data(ComparisonModel::HeaderOnlyRole).toBool());
}

} // namespace hw::gui

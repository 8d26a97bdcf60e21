/*
 * Hides findings below a least severity or of another code than the chosen one, and sorts by
 * GenomeCheckModel::SortRole; each setter re-runs the filter only when its value actually changes.
 */
#include "gui/browsers/FindingFilterModel.h"

#include "gui/browsers/GenomeCheckModel.h"

namespace hw::gui {

FindingFilterModel::FindingFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(GenomeCheckModel::SortRole);
}

void FindingFilterModel::setLeastSeverity(Severity severity)
{
    if (m_least == severity)
        return;
    m_least = severity;
    invalidateFilter();
}

void FindingFilterModel::setCode(const QString& code)
{
    if (m_code == code)
        return;
    m_code = code;
    invalidateFilter();
}

bool FindingFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // Severities are compared as integers, so this relies on the enum's order: a row whose
    // severity value is below m_least's is hidden.
    if (index.data(GenomeCheckModel::SeverityRole).toInt() < static_cast<int>(m_least))
        return false;
    return m_code.isEmpty() || index.data(GenomeCheckModel::CodeRole).toString() == m_code;
}

} // namespace hw::gui

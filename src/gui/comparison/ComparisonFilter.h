#pragma once

#include "gui/comparison/ComparisonRows.h"

#include <QSortFilterProxyModel>

#include <bitset>

// The rows of the comparison the user chose to see: the origins ticked, without the genus gene
// and without genes whose only changes are in the header when asked.
namespace hw::gui {

class ComparisonFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ComparisonFilter(QObject* parent = nullptr);

    void setOriginShown(RowOrigin origin, bool shown);
    bool originShown(RowOrigin origin) const;
    void setHideGenus(bool hide);
    void setHideHeaderOnly(bool hide);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::bitset<kRowOriginCount> m_shown;
    bool m_hideGenus = false;
    bool m_hideHeaderOnly = false;
};

} // namespace hw::gui

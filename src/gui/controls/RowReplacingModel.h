#pragma once

#include <QAbstractTableModel>

#include <algorithm>
#include <iterator>

// A table model whose rows are worked out anew from the document after each change (the check's
// findings, the chemicals' cross-reference). A new set of rows takes the old one's place row by
// row: rows the old set had beyond the new count are announced as removed, the rows both sets
// have as changed, and rows beyond the old count as inserted, so that the row the user is on
// stays the current row, as it would in a list that was only edited.
namespace hw::gui {

class RowReplacingModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

protected:
    // `rows` is the model's own list of rows (a vector); `fresh` the rows that replace them.
    template <typename Rows> void replaceRows(Rows& rows, Rows fresh)
    {
        const auto oldCount = static_cast<int>(rows.size());
        const auto newCount = static_cast<int>(fresh.size());
        if (newCount < oldCount) {
            beginRemoveRows({}, newCount, oldCount - 1);
            rows.resize(fresh.size());
            endRemoveRows();
        }
        const int kept = std::min(oldCount, newCount);
        std::move(fresh.begin(), fresh.begin() + kept, rows.begin());
        if (kept > 0)
            Q_EMIT dataChanged(index(0, 0), index(kept - 1, columnCount() - 1));
        if (newCount > oldCount) {
            beginInsertRows({}, oldCount, newCount - 1);
            rows.insert(rows.end(), std::make_move_iterator(fresh.begin() + kept),
                        std::make_move_iterator(fresh.end()));
            endInsertRows();
        }
    }
};

} // namespace hw::gui

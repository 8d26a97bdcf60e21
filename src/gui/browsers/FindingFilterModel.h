#pragma once

#include "core/check/FindingSeverity.h"

#include <QSortFilterProxyModel>

// The genome check's findings as the window shows them: at or above a severity, of one code or of
// every code, sorted by the column the user chose (GenomeCheckModel::SortRole).
namespace hw::gui {

class FindingFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit FindingFilterModel(QObject* parent);

    void setLeastSeverity(Severity severity);
    // An empty code shows every code.
    void setCode(const QString& code);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    Severity m_least = Severity::Note;
    QString m_code;
};

} // namespace hw::gui

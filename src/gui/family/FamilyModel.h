#pragma once

#include "core/family/Family.h"

#include <QAbstractTableModel>

// The creatures of a folder read as a family, a row each in the order of their files' paths:
// moniker, species, mother, father, generation, genes, whether a text-mode transfer damaged the
// genome file ("yes: 27 genes", empty when sound) and, for a creature with both parents in the
// folder, the origins of its genes. Every column sorts through kSortRole: numbers as numbers, an
// empty cell before any number.
namespace hw::gui {

class FamilyModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Moniker,
        Species,
        Mother,
        Father,
        Generation,
        Genes,
        Damaged,
        Mutated,
        New,
        Duplicate,
        Missing,
        Crossovers,
        ColumnCount,
    };
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setFamily(Family family);
    const Family& family() const { return m_family; }
    // The member a row shows.
    const FamilyMember& member(int row) const
    {
        return m_family.members[static_cast<std::size_t>(row)];
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QVariant display(const FamilyMember& member, int column) const;
    QVariant sortKey(const FamilyMember& member, int column) const;

    Family m_family;
};

} // namespace hw::gui

/*
 * Presents a Family as a flat Qt table, one row per member in the family's own order. setFamily
 * resets the model around the swap. data() dispatches by role: display() gives the text, sortKey()
 * gives kSortRole values, and parents that are named but absent from the folder get a grey brush
 * and a tooltip. The gene-origin columns read the member's optional counts, so a member without
 * counts shows empty cells there, and those cells sort as -1, before any real count.
 */
#include "gui/family/FamilyModel.h"

#include "core/catalogue/NameTable.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QBrush>
#include <QColor>

namespace hw::gui {
namespace {

// A parent named by the genus gene but not in the folder.
const QColor kAbsentParent(128, 128, 128);

// An unnamed parent shows as an empty cell rather than a placeholder.
QString ParentText(const std::optional<QString>& moniker)
{
    return moniker.value_or(QString());
}

// Zero gives an empty cell, one gives the singular text, and more give the plural text with the
// count filled in; for example, 27 gives the plural text with 27.
QString DamagedText(std::size_t genes)
{
    if (genes == 0)
        return {};
    return genes == 1 ? UiText(kFamilyDamagedGene)
                      : UiText(kFamilyDamagedGenes).arg(static_cast<qulonglong>(genes));
}

// Maps a gene-origin column to its count; returns nullopt when the member has no counts or the
// column is not one of these five, and callers then show an empty cell.
std::optional<std::size_t> Count(const FamilyMember& member, int column)
{
    if (!member.counts)
        return std::nullopt;
    const FamilyCounts& counts = *member.counts;
    switch (column) {
    case FamilyModel::Mutated:
        return counts.mutated;
    case FamilyModel::New:
        return counts.newGenes;
    case FamilyModel::Duplicate:
        return counts.duplicate;
    case FamilyModel::Missing:
        return counts.missing;
    case FamilyModel::Crossovers:
        return counts.crossovers;
    default:
        return std::nullopt;
    }
}

} // namespace

// A reset rather than row signals: the whole family is replaced, so attached views and the sorting
// proxy drop their indexes before the member vector changes.
void FamilyModel::setFamily(Family family)
{
    beginResetModel();
    m_family = std::move(family);
    endResetModel();
}

int FamilyModel::rowCount(const QModelIndex& parent) const
{
    // Flat table: only the invisible root has rows or columns.
    return parent.isValid() ? 0 : static_cast<int>(m_family.members.size());
}

int FamilyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FamilyModel::display(const FamilyMember& member, int column) const
{
    switch (column) {
    case Moniker:
        return member.moniker;
    case Species:
        if (!member.species)
            return QString();
        return QString::fromStdString(NameLabel(&SpeciesNames, member.version, *member.species));
    case Mother:
        return ParentText(member.mother);
    case Father:
        return ParentText(member.father);
    case Generation:
        return member.generation;
    case Genes:
        return static_cast<qulonglong>(member.geneCount);
    case Damaged:
        return DamagedText(member.damagedGenes);
    default:
        if (const auto count = Count(member, column))
            return static_cast<qulonglong>(*count);
        return QString();
    }
}

// Text columns sort by their displayed text. Numbers become qlonglong so they compare numerically,
// and a missing count becomes -1 so it sorts before a real count of 0.
QVariant FamilyModel::sortKey(const FamilyMember& member, int column) const
{
    switch (column) {
    case Moniker:
    case Species:
    case Mother:
    case Father:
        return display(member, column);
    case Generation:
        return static_cast<qlonglong>(member.generation);
    case Genes:
        return static_cast<qlonglong>(member.geneCount);
    case Damaged:
        return static_cast<qlonglong>(member.damagedGenes);
    default:
        if (const auto count = Count(member, column))
            return static_cast<qlonglong>(*count);
        return qlonglong{-1};
    }
}

QVariant FamilyModel::data(const QModelIndex& index, int role) const
{
    // A row past the members gives an empty variant instead of indexing out of range.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const FamilyMember& member = this->member(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return display(member, column);
    case kSortRole:
        return sortKey(member, column);
    // A parent is absent when it has a name but no member index; only such cells are greyed, and
    // the tooltip below uses the same test.
    case Qt::ForegroundRole:
        if ((column == Mother && member.mother && !member.motherMember) ||
            (column == Father && member.father && !member.fatherMember))
            return QBrush(kAbsentParent);
        return {};
    case Qt::ToolTipRole:
        if (column == Moniker)
            return member.file;
        if ((column == Mother && member.mother && !member.motherMember) ||
            (column == Father && member.father && !member.fatherMember))
            return UiText(kFamilyParentNotInFolder);
        // Every column from Mutated on is a gene-origin count, so a comparison failure is shown as
        // the tooltip on all of them.
        if (column >= Mutated && !member.comparisonFailure.empty())
            return CoreText(member.comparisonFailure);
        return {};
    case Qt::TextAlignmentRole:
        // Generation and each column after it are right-aligned, including the Damaged text.
        if (column >= Generation)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

// Only horizontal display headers come from kFamilyColumns, indexed by column; every other request
// goes to the base class.
QVariant FamilyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return UiText(kFamilyColumns[section]);
}

} // namespace hw::gui

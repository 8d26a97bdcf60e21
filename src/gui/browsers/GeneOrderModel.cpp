/*
 * Supplies the gene order view's five columns on top of GeneRowsModel. cellText words each cell
 * and columnTitle names each column. widestText gives the number of characters a column needs for
 * its longest cell or its title, whichever is longer. The label helpers build the texts from the
 * catalogue, so cells and widths agree.
 */
#include "browsers/GeneOrderModel.h"

#include "catalogue/GeneCatalogue.h"
#include "catalogue/HexLabel.h"

#include <algorithm>
#include <array>

namespace hw::gui {
namespace {

// One title per Column before ColumnCount; the array's size is tied to the enum, so adding a
// column also needs a title here.
constexpr std::array<const char*, GeneOrderModel::ColumnCount> kTitles = {
    "status", "gene nr", "gene type", "gene sub type", "gene sub type number"};

std::string TypeLabel(GenomeVersion version, const GeneRecord& gene)
{
    return LabelOrUnknown(DescribeGeneType(version, gene.type()), gene.type());
}
std::string SubtypeLabel(GenomeVersion version, const GeneRecord& gene)
{
    return LabelOrUnknown(DescribeGeneSubtype(version, gene.type(), gene.subtype()),
                          gene.subtype());
}
std::string IdLabel(GenomeVersion version, const GeneRecord& gene)
{
    return LabelOrUnknown(DescribeGeneId(version, gene.type(), gene.subtype(), gene.id()),
                          gene.id());
}

} // namespace

QString GeneTypeText(GenomeVersion version, const GeneRecord& gene)
{
    return QString::fromStdString(TypeLabel(version, gene));
}
QString GeneSubtypeText(GenomeVersion version, const GeneRecord& gene)
{
    return QString::fromStdString(SubtypeLabel(version, gene));
}
QString GeneIdText(GenomeVersion version, const GeneRecord& gene)
{
    return QString::fromStdString(IdLabel(version, gene));
}

int GeneOrderModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Status is one blank, the number column is as wide as the last row number (250 rows give 3), and
// the label columns scan every gene. Unknown columns give 0 before any title is looked at.
int GeneOrderModel::widestText(int column) const
{
    std::size_t widest = 0;
    switch (column) {
    case StatusColumn:
        widest = 1;
        break;
    case NumberColumn:
        widest = QString::number(rowCount()).size();
        break;
    case TypeColumn:
    case SubtypeColumn:
    case IdColumn: {
        // The helper returns std::string, so the scan measures each label without building a
        // QString per gene.
        const auto label = column == TypeColumn      ? &TypeLabel
                           : column == SubtypeColumn ? &SubtypeLabel
                                                     : &IdLabel;
        for (const GeneRecord* gene : genes())
            widest = std::max(widest, label(version(), *gene).size());
        break;
    }
    default:
        return 0;
    }
    // Example: type labels at most 8 long against the 9-character title "gene type" give 9.
    return std::max(static_cast<int>(widest), static_cast<int>(columnTitle(column).size()));
}

// row is the row's place, so the number cell counts from 1: row 0 shows "1".
QString GeneOrderModel::cellText(const GeneRecord& gene, int row, int column) const
{
    switch (column) {
    case StatusColumn:
        return QStringLiteral(" ");
    case NumberColumn:
        return QString::number(row + 1);
    case TypeColumn:
        return GeneTypeText(version(), gene);
    case SubtypeColumn:
        return GeneSubtypeText(version(), gene);
    case IdColumn:
        return GeneIdText(version(), gene);
    default:
        return {};
    }
}

// column must lie in 0 to ColumnCount - 1; widestText only asks for those.
QString GeneOrderModel::columnTitle(int column) const
{
    return QString::fromLatin1(kTitles[static_cast<std::size_t>(column)]);
}

} // namespace hw::gui

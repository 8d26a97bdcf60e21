/*
 * Words a gene's three catalogue labels (type, sub type, sub type number) for a genome version,
 * either as a QString for display or as a character count. Each public function goes through one
 * helper that asks the catalogue and hands LabelOrUnknown the raw byte for when no label is found,
 * so a text and its length come from the same std::string.
 */
#include "gui/browsers/GeneOrderLabels.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/catalogue/HexLabel.h"

namespace hw::gui {
namespace {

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

// The count is the size of the label's std::string, measured before any conversion to QString, so
// no QString is built just to measure it.
int GeneLabelLength(GenomeVersion version, const GeneRecord& gene, int which)
{
    // Any which other than 0 or 1, negatives included, selects the sub type number label.
    const auto label = which == 0 ? &TypeLabel : which == 1 ? &SubtypeLabel : &IdLabel;
    return static_cast<int>(label(version, gene).size());
}

} // namespace hw::gui

/*
 * Builds editor titles and descriptions from catalogue labels for the genome's version, with
 * LabelOrUnknown's text for numbers that have no label.
 */
#include "gui/editors/EditorTitle.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/catalogue/HexLabel.h"

namespace hw::gui {

QString EditorTitle(GenomeVersion version, const GeneRecord& gene)
{
    const auto type = DescribeGeneType(version, gene.type());
    const std::string typeText = LabelOrUnknown(type, gene.type());
    // The sub type is looked up only under a described type, so an unknown type also shows an
    // unknown sub type.
    const auto subtype =
        type ? DescribeGeneSubtype(version, gene.type(), gene.subtype()) : std::nullopt;
    const std::string subtypeText = LabelOrUnknown(subtype, gene.subtype());
    return QString::fromStdString(typeText + " / " + subtypeText);
}

QString EditorDescription(GenomeVersion version, const GeneRecord& gene)
{
    const auto id = DescribeGeneId(version, gene.type(), gene.subtype(), gene.id());
    return QString::fromStdString(LabelOrUnknown(id, gene.id()));
}

} // namespace hw::gui

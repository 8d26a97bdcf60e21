/*
 * Decides which genes the gene list shows from its four filter choices: the type group first, then
 * the sub type group, then sex and life stage.
 */
#include "gui/state/GeneFilter.h"

#include "core/catalogue/GeneCatalogue.h"

namespace hw::gui {

bool ChoosesByFlag(const GeneFilter& filter)
{
    switch (filter.type) {
    case TypeChoice::Selected:
    case TypeChoice::Found:
    case TypeChoice::Injected:
    case TypeChoice::Modified:
        return true;
    default:
        // A concrete type with the Selected sub type also chooses by flag.
        return IsGeneType(filter.type) && filter.subtype == SubtypeChoice::Selected;
    }
}

bool PassesGeneFilter(const GeneRecord& gene, GenomeVersion version, const GeneFilter& filter)
{
    switch (filter.type) {
    case TypeChoice::None:
        // Flag choices return at once, so sex and stage never apply to them.
        return false;
    case TypeChoice::Unknown:
        // Keeps only genes whose type the catalogue does not describe for this version.
        if (DescribeGeneType(version, gene.type()))
            return false;
        break;
    case TypeChoice::All:
        break;
    case TypeChoice::Selected:
        return gene.selected;
    case TypeChoice::Found:
        return gene.found;
    case TypeChoice::Injected:
        return gene.injected;
    case TypeChoice::Modified:
        return gene.modified;
    default: // one of the four types
        // Type0 to Type3 equal the gene type numbers: Type2 passes type 2 only.
        if (gene.type() != static_cast<int>(filter.type))
            return false;
        switch (filter.subtype) {
        case SubtypeChoice::None:
            return false;
        case SubtypeChoice::Unknown:
            if (DescribeGeneSubtype(version, gene.type(), gene.subtype()))
                return false;
            break;
        case SubtypeChoice::All:
            break;
        case SubtypeChoice::Selected:
            return gene.selected;
        default:
            if (gene.subtype() != static_cast<int>(filter.subtype))
                return false;
        }
    }

    // SexChoice values are the sex bits themselves: Female (2) passes genes whose bits are 2.
    if (filter.sex != SexChoice::All && gene.sexDependence() != static_cast<int>(filter.sex))
        return false;
    // Stage Unknown passes any gene active since 7 or later, after the sex test.
    if (filter.stage == StageChoice::Unknown)
        return gene.activeSince() >= 7;
    if (filter.stage != StageChoice::All && gene.activeSince() != static_cast<int>(filter.stage))
        return false;
    return true;
}

} // namespace hw::gui

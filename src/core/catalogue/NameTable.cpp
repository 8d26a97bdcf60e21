/*
 * Looks up per-version labels for byte codes in the named tables. It also picks which table
 * applies to a field from the values of other fields. Every lookup falls back to "XX unknown"
 * through UnknownLabel when a table is null, too short or has no label for the version. Because of
 * that fallback, callers can pass the result of a chooser such as LobeCellTable straight to
 * NameLabel or NameList without checking for null.
 */
#include "core/catalogue/NameTable.h"

#include "core/catalogue/HexLabel.h"

#include <algorithm>

namespace hw {
namespace {

// This order is the one AllNameTables hands out and the one FindNameTable searches, so a new table
// must be added here as well as declared in the header.
constexpr const NameTable* kAllTables[] = {
    &LifeStageNames,
    &SexNames,
    &PigmentNames,
    &LobeKindNames,
    &DriveNames,
    &ObjectCategoryNames,
    &ActionNames,
    &SensoryEventNames,
    &CreatureActionNames,
    &ChemicalNames,
    &GaitNames,
    &PoseNames,
    &BodyLocationNames,
    &SpriteTypeNames,
    &SpeciesNames,
    &StimulusNames,
    &EmitterOrganNames,
    &ReceptorOrganNames,
    &EmitterBrainTissueNames,
    &EmitterCreatureTissueNames,
    &ReceptorBrainTissueNames,
    &ReceptorCreatureTissueNames,
    &ReceptorBodyTissueNames,
    &EmitterBrainSiteNames,
    &EmitterSomaticSiteNames,
    &EmitterCirculatorySiteNames,
    &EmitterReproductiveSiteNames,
    &EmitterImmuneSiteNames,
    &EmitterSensorySiteNames,
    &DriveSiteNames,
    &ReceptorBrainSiteNames,
    &ReceptorSomaticSiteNames,
    &ReceptorCirculatorySiteNames,
    &ReceptorReproductiveSiteNames,
    &ReceptorImmuneSiteNames,
    &ReceptorSensorySiteNames,
    &ReceptorBodySiteNames,
    &DendriteSourceLobeNames,
    &DendriteSpreadNames,
    &StateRuleTokenNames,
};

} // namespace

std::string NameLabel(const NameTable* table, GenomeVersion version, std::uint8_t code)
{
    // Rows may be fewer than 256; any code past the last row counts as unknown rather than being
    // read out of bounds.
    if (table == nullptr || code >= table->rows.size())
        return UnknownLabel(code);
    const NameRow& row = table->rows[code];
    // Only kGenomeV2 selects the V2 column; every other version value reads the V1 column.
    const char* label = version == kGenomeV2 ? row.v2Label : row.v1Label;
    return label != nullptr ? std::string(label) : UnknownLabel(code);
}

std::array<std::string, 256> NameList(const NameTable* table, GenomeVersion version)
{
    std::array<std::string, 256> labels;
    // The loop counter is a size_t because an 8-bit counter could never reach 256 and end the
    // loop; the cast is exact for 0 to 255.
    for (std::size_t code = 0; code < labels.size(); ++code)
        labels[code] = NameLabel(table, version, static_cast<std::uint8_t>(code));
    return labels;
}

std::span<const NameTable* const> AllNameTables()
{
    return kAllTables;
}

const NameTable* FindNameTable(std::string_view name)
{
    // The match is by the table's name text, not by its address; on duplicate names the earliest
    // entry in kAllTables wins, and no match gives nullptr.
    const auto found = std::find_if(std::begin(kAllTables), std::end(kAllTables),
                                    [name](const NameTable* table) { return table->name == name; });
    return found != std::end(kAllTables) ? *found : nullptr;
}

const NameTable* LobeCellTable(std::uint8_t lobeKind)
{
    // Several lobe kinds share a table: 2, 4 and 7 all label their cells as object categories, and
    // 3 and 6 as actions. Any kind not listed gets no table.
    switch (lobeKind) {
    case 1:
        return &DriveNames;
    case 2:
    case 4:
    case 7:
        return &ObjectCategoryNames;
    case 3:
    case 6:
        return &ActionNames;
    case 5:
        return &SensoryEventNames;
    default:
        return nullptr;
    }
}

const NameTable* EmitterTissueTable(std::uint8_t organ)
{
    switch (organ) {
    case 0:
        return &EmitterBrainTissueNames;
    case 1:
        return &EmitterCreatureTissueNames;
    default:
        return nullptr;
    }
}

const NameTable* ReceptorTissueTable(std::uint8_t organ)
{
    switch (organ) {
    case 0:
        return &ReceptorBrainTissueNames;
    case 1:
        return &ReceptorCreatureTissueNames;
    case 2:
        return &ReceptorBodyTissueNames;
    default:
        return nullptr;
    }
}

const NameTable* EmitterSiteTable(std::uint8_t organ, std::uint8_t tissue)
{
    // The brain has one site list for all its lobes; the creature's depends on the tissue.
    if (organ == 0)
        return &EmitterBrainSiteNames;
    // Any organ other than 0 or 1 has no site list, whatever the tissue.
    if (organ != 1)
        return nullptr;
    switch (tissue) {
    case 0:
        return &EmitterSomaticSiteNames;
    case 1:
        return &EmitterCirculatorySiteNames;
    case 2:
        return &EmitterReproductiveSiteNames;
    case 3:
        return &EmitterImmuneSiteNames;
    case 4:
        return &EmitterSensorySiteNames;
    // Tissue 5 maps to DriveSiteNames here and in ReceptorSiteTable, so emitters and receptors
    // share one drive site list.
    case 5:
        return &DriveSiteNames;
    default:
        return nullptr;
    }
}

const NameTable* ReceptorSiteTable(std::uint8_t organ, std::uint8_t tissue)
{
    if (organ == 0)
        return &ReceptorBrainSiteNames;
    // Organ 2, which only receptors have, uses one body site list for every tissue value.
    if (organ == 2)
        return &ReceptorBodySiteNames;
    if (organ != 1)
        return nullptr;
    switch (tissue) {
    case 0:
        return &ReceptorSomaticSiteNames;
    case 1:
        return &ReceptorCirculatorySiteNames;
    case 2:
        return &ReceptorReproductiveSiteNames;
    case 3:
        return &ReceptorImmuneSiteNames;
    case 4:
        return &ReceptorSensorySiteNames;
    case 5:
        return &DriveSiteNames;
    default:
        return nullptr;
    }
}

} // namespace hw

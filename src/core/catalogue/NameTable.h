#pragma once

#include "core/genome/GenomeVersion.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Value-name tables: the label of every code of one byte field, per version. A drop-down made
// from a table always has 256 entries in code order, so an entry's position is its code.
namespace hw {

struct NameRow {
    const char* v1Label = nullptr; // nullptr: no label in V1
    const char* v2Label = nullptr; // nullptr: no label in V2
};

struct NameTable {
    std::string_view name; // e.g. "ChemicalNames"
    std::span<const NameRow> rows;
};

// The label of a code: the row's label for the version (V2 label for V2, V1 label otherwise),
// or "%02X unknown" when the row has none or the code lies beyond the table. A null table
// labels every code as unknown.
std::string NameLabel(const NameTable* table, GenomeVersion version, std::uint8_t code);

// The 256 labels of a drop-down, code 0 first.
std::array<std::string, 256> NameList(const NameTable* table, GenomeVersion version);

// Every table, in the order they are documented; for reference listings.
std::span<const NameTable* const> AllNameTables();
const NameTable* FindNameTable(std::string_view name);

// The tables.
extern const NameTable LifeStageNames;
extern const NameTable SexNames;
extern const NameTable PigmentNames;
extern const NameTable LobeKindNames;
extern const NameTable DriveNames;
extern const NameTable ObjectCategoryNames;
extern const NameTable ActionNames;
extern const NameTable SensoryEventNames;
extern const NameTable CreatureActionNames;
extern const NameTable ChemicalNames;
extern const NameTable GaitNames;
extern const NameTable PoseNames;
extern const NameTable BodyLocationNames;
extern const NameTable SpriteTypeNames;
extern const NameTable SpeciesNames;
extern const NameTable StimulusNames;
extern const NameTable EmitterOrganNames;
extern const NameTable ReceptorOrganNames;
extern const NameTable EmitterBrainTissueNames;
extern const NameTable EmitterCreatureTissueNames;
extern const NameTable ReceptorBrainTissueNames;
extern const NameTable ReceptorCreatureTissueNames;
extern const NameTable ReceptorBodyTissueNames;
extern const NameTable EmitterBrainSiteNames;
extern const NameTable EmitterSomaticSiteNames;
extern const NameTable EmitterCirculatorySiteNames;
extern const NameTable EmitterReproductiveSiteNames;
extern const NameTable EmitterImmuneSiteNames;
extern const NameTable EmitterSensorySiteNames;
extern const NameTable DriveSiteNames;
extern const NameTable ReceptorBrainSiteNames;
extern const NameTable ReceptorSomaticSiteNames;
extern const NameTable ReceptorCirculatorySiteNames;
extern const NameTable ReceptorReproductiveSiteNames;
extern const NameTable ReceptorImmuneSiteNames;
extern const NameTable ReceptorSensorySiteNames;
extern const NameTable ReceptorBodySiteNames;
extern const NameTable DendriteSourceLobeNames;
extern const NameTable DendriteSpreadNames;
extern const NameTable StateRuleTokenNames;

// Tables chosen by the value of other fields; nullptr where no table applies (the list then
// shows "%02X unknown" for every code).
const NameTable* LobeCellTable(std::uint8_t lobeKind);
const NameTable* EmitterTissueTable(std::uint8_t organ);
const NameTable* ReceptorTissueTable(std::uint8_t organ);
const NameTable* EmitterSiteTable(std::uint8_t organ, std::uint8_t tissue);
const NameTable* ReceptorSiteTable(std::uint8_t organ, std::uint8_t tissue);

} // namespace hw

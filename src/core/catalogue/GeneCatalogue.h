#pragma once

#include "core/genome/GenomeVersion.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The static knowledge of gene kinds: for each gene type and sub type its label, whether it
// exists in V1 and V2 and with how many data bytes, the editor that opens it, and a label for
// each known sub type number (gene id).
namespace hw {

// Which editor a gene kind opens. None: the kind has no editor of its own (only the hex editor).
enum class EditorKind {
    None,
    LobeSheet,
    Organ,
    Receptor,
    Emitter,
    Reaction,
    HalfLives,
    InitialConcentration,
    Stimulus,
    Genus,
    Appearance,
    Pose,
    Gait,
    Instinct,
    Pigment,
    PigmentBleed,
};

struct GeneIdRow {
    bool presentV1 = false;
    const char* v1Label = nullptr; // nullptr: no label
    bool presentV2 = false;
    const char* v2Label = nullptr;
};

struct GeneSubtypeEntry {
    const char* label = nullptr;
    std::span<const GeneIdRow> ids;
    bool presentV1 = false;
    std::uint32_t v1DataLength = 0;
    bool presentV2 = false;
    std::uint32_t v2DataLength = 0;
    EditorKind editor = EditorKind::None;

    bool presentIn(GenomeVersion version) const
    {
        return version == kGenomeV2 ? presentV2 : presentV1;
    }
    std::uint32_t dataLength(GenomeVersion version) const
    {
        return version == kGenomeV2 ? v2DataLength : v1DataLength;
    }
};

struct GeneTypeEntry {
    bool presentV1 = false; // every type exists in V2
    const char* label = nullptr;
    std::span<const GeneSubtypeEntry> subtypes;
};

// The four gene types, indexed by the type byte.
std::span<const GeneTypeEntry> GeneCatalogue();

// The entry of a type byte, or nullptr for type 4 and above. Versions play no part.
const GeneTypeEntry* FindGeneType(std::uint8_t type);

// The entry of a sub type within a type, or nullptr when the sub type is out of range.
const GeneSubtypeEntry* FindGeneSubtype(const GeneTypeEntry& type, std::uint8_t subtype);

// The labels of a type, sub type and gene id for a version. Each fails (nothing) for an unknown
// version, a type the version lacks, a sub type the version lacks or out of range, and an id not
// below the sub type's id count. A known row without a label for the version gives the
// "%02X unknown" form of the number described.
std::optional<std::string> DescribeGeneType(GenomeVersion version, std::uint8_t type);
std::optional<std::string> DescribeGeneSubtype(GenomeVersion version, std::uint8_t type,
                                               std::uint8_t subtype);
std::optional<std::string> DescribeGeneId(GenomeVersion version, std::uint8_t type,
                                          std::uint8_t subtype, std::uint8_t id);

// The id's label for the free sub type number list: the label when the id is below the id count,
// its row is present in the version and has a label there; otherwise the "%02X unknown" form.
std::string FreeIdLabel(GenomeVersion version, const GeneSubtypeEntry& subtype, std::uint8_t id);

// One line naming a gene, as the status bar shows it: the three labels joined by " / ", with
// "%02X unknown" in place of each label the catalogue lacks.
std::string DescribeGeneLine(GenomeVersion version, std::uint8_t type, std::uint8_t subtype,
                             std::uint8_t id);

} // namespace hw

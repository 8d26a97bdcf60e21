/*
 * Answers questions about gene kinds from the static table GeneCatalogue returns. FindGeneType and
 * FindGeneSubtype index it by byte, ignoring versions; TypeFor and SubtypeFor add each version's
 * presence rules. The Describe functions return nothing when an entry is missing. FreeIdLabel and
 * DescribeGeneLine never fail; they fall back on UnknownLabel for each missing label.
 */
#include "core/catalogue/GeneCatalogue.h"

#include "core/catalogue/HexLabel.h"

namespace hw {
namespace {

// The entry of a type for a version: none for an unknown version, type 4 and above, or a type
// the version lacks.
const GeneTypeEntry* TypeFor(GenomeVersion version, std::uint8_t type)
{
    // An unknown version fails before any table lookup.
    if (!IsKnownGenomeVersion(version))
        return nullptr;
    const GeneTypeEntry* entry = FindGeneType(type);
    // Only V1 consults the type's presence flag; V2 takes every type in the table.
    if (entry == nullptr || (version == kGenomeV1 && !entry->presentV1))
        return nullptr;
    return entry;
}

const GeneSubtypeEntry* SubtypeFor(GenomeVersion version, std::uint8_t type, std::uint8_t subtype)
{
    const GeneTypeEntry* typeEntry = TypeFor(version, type);
    if (typeEntry == nullptr)
        return nullptr;
    const GeneSubtypeEntry* entry = FindGeneSubtype(*typeEntry, subtype);
    // Sub types, unlike types, are checked for presence in either version through presentIn.
    if (entry == nullptr || !entry->presentIn(version))
        return nullptr;
    return entry;
}

// A label, or the "unknown" form of the number it would describe.
std::string LabelOr(const char* label, std::uint8_t number)
{
    // A null label gives the unknown form of the number, so a known entry without a label still
    // describes something.
    return label != nullptr ? std::string(label) : UnknownLabel(number);
}

} // namespace

const GeneTypeEntry* FindGeneType(std::uint8_t type)
{
    const auto types = GeneCatalogue();
    // The type byte indexes the table directly; for example, type 2 gives the third entry. Any
    // byte at or past the table's size gives nullptr.
    return type < types.size() ? &types[type] : nullptr;
}

const GeneSubtypeEntry* FindGeneSubtype(const GeneTypeEntry& type, std::uint8_t subtype)
{
    // Sub type bytes index the type's own list the same way, with nullptr past its end.
    return subtype < type.subtypes.size() ? &type.subtypes[subtype] : nullptr;
}

std::optional<std::string> DescribeGeneType(GenomeVersion version, std::uint8_t type)
{
    const GeneTypeEntry* entry = TypeFor(version, type);
    if (entry == nullptr)
        return std::nullopt;
    return LabelOr(entry->label, type);
}

std::optional<std::string> DescribeGeneSubtype(GenomeVersion version, std::uint8_t type,
                                               std::uint8_t subtype)
{
    const GeneSubtypeEntry* entry = SubtypeFor(version, type, subtype);
    if (entry == nullptr)
        return std::nullopt;
    return LabelOr(entry->label, subtype);
}

std::optional<std::string> DescribeGeneId(GenomeVersion version, std::uint8_t type,
                                          std::uint8_t subtype, std::uint8_t id)
{
    const GeneSubtypeEntry* entry = SubtypeFor(version, type, subtype);
    if (entry == nullptr || id >= entry->ids.size())
        return std::nullopt;
    // The row's present flags play no part here: a row without a label reads as unknown.
    const GeneIdRow& row = entry->ids[id];
    return LabelOr(version == kGenomeV2 ? row.v2Label : row.v1Label, id);
}

std::string FreeIdLabel(GenomeVersion version, const GeneSubtypeEntry& subtype, std::uint8_t id)
{
    // Unlike DescribeGeneId, the row's presence flag for the version counts here, and every
    // failure falls back to the unknown form rather than to nothing.
    if (!IsKnownGenomeVersion(version) || id >= subtype.ids.size())
        return UnknownLabel(id);
    const GeneIdRow& row = subtype.ids[id];
    if (version == kGenomeV2)
        return row.presentV2 ? LabelOr(row.v2Label, id) : UnknownLabel(id);
    // Every known version other than V2 reads the V1 column.
    return row.presentV1 ? LabelOr(row.v1Label, id) : UnknownLabel(id);
}

std::string DescribeGeneLine(GenomeVersion version, std::uint8_t type, std::uint8_t subtype,
                             std::uint8_t id)
{
    // Built in one text: listings of large genomes print a line per gene.
    std::string line;
    // 64 bytes are reserved up front to spare regrowth for a typical line.
    line.reserve(64);
    const auto append = [&line](const char* label, std::uint8_t number) {
        if (label != nullptr)
            line += label;
        else
            AppendUnknownLabel(line, number);
    };
    const GeneTypeEntry* typeEntry = TypeFor(version, type);
    // SubtypeFor repeats the type lookup; this test only skips it when the type is already known
    // to fail.
    const GeneSubtypeEntry* subtypeEntry =
        typeEntry != nullptr ? SubtypeFor(version, type, subtype) : nullptr;
    const char* idLabel = nullptr;
    if (subtypeEntry != nullptr && id < subtypeEntry->ids.size()) {
        const GeneIdRow& row = subtypeEntry->ids[id];
        // The id label ignores the row's presence flags, as DescribeGeneId does.
        idLabel = version == kGenomeV2 ? row.v2Label : row.v1Label;
    }
    // Each part falls back on its own, so an unknown sub type still follows a known type's label.
    append(typeEntry != nullptr ? typeEntry->label : nullptr, type);
    line += " / ";
    append(subtypeEntry != nullptr ? subtypeEntry->label : nullptr, subtype);
    line += " / ";
    append(idLabel, id);
    return line;
}

} // namespace hw

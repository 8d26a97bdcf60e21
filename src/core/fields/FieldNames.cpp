/*
 * Names one data byte of a gene after the editor control that edits it. DataByteName looks the
 * type and sub type up in the gene catalogue, checks that the version is known and has that sub
 * type, then dispatches on the sub type's editor. Half-life genes name a chemical by offset. Lobe
 * sheets search a flat list of byte ranges built from the version's LobeLayout. Every other editor
 * scans its field layout, numbering shared captions and preferring bit fields whose bits changed
 * between `before` and `after`.
 */
#include "core/fields/FieldNames.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/catalogue/NameTable.h"
#include "core/fields/FieldLayout.h"
#include "core/lobes/LobeLayout.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace hw {
namespace {

// The reaction editor shows its equation without captions.
constexpr const char* kReactionNames[] = {
    "reactant 1 amount", "reactant 1", "reactant 2 amount", "reactant 2",
    "product 1 amount",  "product 1",  "product 2 amount",  "product 2",
};

// True when any character is a letter, so a caption made only of signs counts as none; casting
// each char to unsigned char keeps std::isalpha defined for bytes above 127.
bool HasLetter(const char* text)
{
    return std::any_of(text, text + std::char_traits<char>::length(text),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

// The caption a field is known by, before numbering: its own, or its group's when it has none
// (or only a sign, as the reaction's "+"), or the group's for a pair of radio buttons.
std::string BaseName(const FieldSpec& field)
{
    std::string name =
        field.kind != FieldKind::RadioBit && HasLetter(field.caption) ? field.caption : field.group;
    std::replace(name.begin(), name.end(), '\n', ' ');
    return name;
}

bool ExistsIn(const FieldSpec& field, GenomeVersion version)
{
    // Fields marked Both exist in every version; any other field counts only when the version is
    // kGenomeV2.
    return field.versions == FieldVersions::Both || version == kGenomeV2;
}

std::optional<std::string> FieldName(const EditorLayout& layout, GenomeVersion version,
                                     std::size_t offset, std::uint8_t before, std::uint8_t after)
{
    // Only the eight offsets covered by kReactionNames are named this way; later reaction bytes
    // fall through to the field scan.
    if (layout.kind == EditorKind::Reaction && offset < std::size(kReactionNames))
        return kReactionNames[offset];

    std::vector<std::string> names;   // the fields on the byte
    std::vector<std::string> changed; // of those, the bit fields whose bits differ
    for (std::size_t index = 0; index < layout.fields.size(); ++index) {
        const FieldSpec& field = layout.fields[index];
        if (!ExistsIn(field, version) || offset < field.offset ||
            offset >= field.offset + field.width()) {
            continue;
        }
        const std::string base = BaseName(field);
        // Numbering counts every field of the layout that exists in this version and shares the
        // base name, not only those covering the offset. `place` is the 1-based position in layout
        // order: if three fields are called "Amount" and this is the second of them, the name is
        // "Amount 2".
        std::size_t count = 0, place = 0;
        for (std::size_t other = 0; other < layout.fields.size(); ++other) {
            if (ExistsIn(layout.fields[other], version) && BaseName(layout.fields[other]) == base) {
                ++count;
                if (other <= index)
                    ++place;
            }
        }
        std::string name = count > 1 ? base + ' ' + std::to_string(place) : base;
        // For a field at offset 4 with width 4, offset 5 gives "character 2 of 4".
        if (field.width() > 1) {
            name += ", character " + std::to_string(offset - field.offset + 1) + " of " +
                    std::to_string(field.width());
        }
        const bool bits = field.kind == FieldKind::CheckBit || field.kind == FieldKind::RadioBit;
        // A bit field counts as changed when before XOR after overlaps its mask. With the default
        // arguments (0 and 0xFF), every bit field with a nonzero mask counts as changed.
        if (bits && ((before ^ after) & field.mask) != 0)
            changed.push_back(name);
        // Equal names are kept once, in first-seen order.
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    // If no bit field changed, all fields on the byte are named. If no field covers the offset at
    // all, the result is nothing.
    const auto& chosen = changed.empty() ? names : changed;
    if (chosen.empty())
        return std::nullopt;
    std::string joined = chosen.front();
    for (std::size_t i = 1; i < chosen.size(); ++i)
        joined += "; " + chosen[i];
    return joined;
}

struct NamedByte {
    std::size_t offset;
    std::size_t length; // bytes the name covers: 1, or a state rule's length
    std::string name;
};

// Lobe-level bytes come first, then each dendrite type's bytes, prefixed "D" plus its index. State
// rules cover lobe.ruleLength bytes; all other entries cover one byte.
std::vector<NamedByte> LobeBytes(const LobeLayout& lobe)
{
    std::vector<NamedByte> bytes = {
        {lobe.x, 1, "X"},
        {lobe.y, 1, "Y"},
        {lobe.width, 1, "Width"},
        {lobe.height, 1, "Height"},
        {lobe.perceptionCopy, 1, "Data copied to perception lobe ?"},
        {lobe.nominalThreshold, 1, "Nominal threshold"},
        {lobe.leakageRate, 1, "Leakage rate"},
        {lobe.restState, 1, "Rest state"},
        {lobe.inputGain, 1, "Input gain lo-hi"},
        {lobe.neuroneRule, lobe.ruleLength, "Neurone state rule"},
        {lobe.winnerTakesAll, 1, "Winner takes all"},
    };
    // The state rules by the names their dialogs' titles give them, in DendriteRule order.
    constexpr const char* kRuleNames[kDendriteRuleCount] = {
        "Gain every", "Loose every", "Susceptibility", "Reinforcement", "forward", "backward",
    };
    for (std::size_t d = 0; d < lobe.dendrites.size(); ++d) {
        const std::string prefix = 'D' + std::to_string(d) + ' ';
        const DendriteGrowthLayout& growth = lobe.dendrites[d].growth;
        const DendriteDynamicsLayout& dynamics = lobe.dendrites[d].dynamics;
        const std::pair<std::size_t, const char*> single[] = {
            {growth.sourceLobe, "Source lobe"},
            {growth.minimum, "Minimum #"},
            {growth.maximum, "Maximum #"},
            {growth.spread, "Spread"},
            {growth.fanout, "Fanout"},
            {growth.minLtw, "Min. LTW"},
            {growth.maxLtw, "Max. LTW"},
            {growth.minStrength, "Min. strength"},
            {growth.maxStrength, "Max. strength"},
            {growth.migration, "Migration rules"},
            {dynamics.relaxSusceptibility, "Relax susceptibility"},
            {dynamics.relaxStw, "Relax STW"},
            {dynamics.ltwGainRate, "LTW Gain rate"},
            {dynamics.gainEvery, "Gain every"},
            {dynamics.looseEvery, "Loose every"},
        };
        for (const auto& [offset, name] : single)
            bytes.push_back({offset, 1, prefix + name});
        // kRuleNames is indexed by rule, so ruleCount must not exceed kDendriteRuleCount.
        for (std::size_t rule = 0; rule < dynamics.ruleCount; ++rule) {
            bytes.push_back(
                {dynamics.rules[rule], lobe.ruleLength, prefix + kRuleNames[rule] + " state rule"});
        }
    }
    return bytes;
}

std::optional<std::string> LobeByteName(const LobeLayout& lobe, std::size_t offset)
{
    // The list is rebuilt on every call, and the first entry whose range holds the offset wins.
    for (const NamedByte& named : LobeBytes(lobe)) {
        if (offset < named.offset || offset >= named.offset + named.length)
            continue;
        if (named.length == 1)
            return named.name;
        // A rule at offset 20 with length 12, asked for offset 22, gives "byte 3 of 12".
        return named.name + ", byte " + std::to_string(offset - named.offset + 1) + " of " +
               std::to_string(named.length);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> DataByteName(GenomeVersion version, std::uint8_t type,
                                        std::uint8_t subtype, std::size_t offset,
                                        std::uint8_t before, std::uint8_t after)
{
    const GeneTypeEntry* typeEntry = FindGeneType(type);
    const GeneSubtypeEntry* entry = typeEntry ? FindGeneSubtype(*typeEntry, subtype) : nullptr;
    // Returns nothing for an unknown type or sub type, an unknown version, or a sub type the
    // version lacks.
    if (entry == nullptr || !IsKnownGenomeVersion(version) || !entry->presentIn(version))
        return std::nullopt;
    switch (entry->editor) {
    case EditorKind::HalfLives:
        // The offset doubles as the chemical number, so only offsets 0 to 255 have a name.
        if (offset > 0xFF)
            return std::nullopt;
        return "half-life of " +
               NameLabel(&ChemicalNames, version, static_cast<std::uint8_t>(offset));
    case EditorKind::LobeSheet:
        if (const LobeLayout* lobe = FindLobeLayout(version))
            return LobeByteName(*lobe, offset);
        return std::nullopt;
    default:
        // Editors that have no field layout name no byte.
        if (const EditorLayout* layout = FindEditorLayout(entry->editor))
            return FieldName(*layout, version, offset, before, after);
        return std::nullopt;
    }
}

} // namespace hw

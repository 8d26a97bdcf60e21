/*
 * Gives each finding code a fixed severity and a reason, and converts severities to and from their
 * lower-case names. The table is searched by code text, so any string equal to a published code
 * matches, not only the constants themselves. A code missing from the table is treated as an
 * error. The severity names are found by position, so kNames must follow the declaration order of
 * Severity.
 */
#include "core/check/FindingSeverity.h"

#include "core/check/FindingCodes.h"

#include <algorithm>
#include <array>

namespace hw {
namespace {

using enum Severity;

// clang-format off
constexpr std::array kSeverities{
    CodeSeverity{finding::kFileDamaged, Error,
        "A transfer that took the genome for text removed, added or replaced bytes: every gene "
        "it touched is read with its fields in the wrong places. Ten of the players' V1 genomes "
        "and v2-08 carry it; the stock genomes do not. helixwright-cli repair undoes it against "
        "a sound genome."},
    CodeSeverity{finding::kKindUnknown, Error,
        "The catalogue knows no gene of this type and sub type: neither the game nor this editor "
        "can say what its bytes mean."},
    CodeSeverity{finding::kKindNotInVersion, Error,
        "The game of the genome's version has no gene of this kind and reads its bytes as "
        "something else, or not at all."},
    CodeSeverity{finding::kDataLength, Error,
        "Every kind's layout is fixed: a gene of another length is read with its later fields "
        "in the wrong places. The game's own genomes have none; the players' damaged V1 genomes "
        "and v2-08's genus gene do."},
    CodeSeverity{finding::kReadBack, Error,
        "The genome would not read back as it is written: a reader splits the gene where its "
        "data holds \"gene\" or \"gend\"."},
    CodeSeverity{finding::kDendriteSourceMissing, Error,
        "A dendrite grows from a lobe the genome does not have: the brain the game builds is "
        "not the one the gene describes. Every real lobe gene's sources exist."},
    CodeSeverity{finding::kLobeSourceMissing, Error,
        "The lobe gene a dendrite type grew from was deleted, and the editor left its source "
        "byte naming no lobe (FF) rather than another lobe: the dendrites need a new source "
        "before the brain is what was meant."},
    CodeSeverity{finding::kGenusMissing, Error,
        "Without a genus gene the game cannot tell what kind of creature the genome makes; "
        "every real genome has one."},
    CodeSeverity{finding::kLifeStage, Warning,
        "Life stages run from 0 to 6: a gene switched on at a later stage never acts. Legal, and "
        "a mutation can put it there (the game's V1 export has a stimulus gene at stage 8, the "
        "players' V1 genomes stage 7), but it silences the gene, which a breeder wants to know."},
    CodeSeverity{finding::kLobeOutsideGrid, Warning,
        "The lobe does not fit the brain's 64 x 48 grid of neurones; all 203 real lobe genes "
        "fit."},
    CodeSeverity{finding::kDendriteMinAboveMax, Warning,
        "A minimum above its maximum: the game copes, but the range was surely meant the other "
        "way round (one real fault, in v2-03)."},
    CodeSeverity{finding::kStateRuleToken, Warning,
        "A state rule token beyond the version's range does nothing that was meant; in the "
        "real genomes only transfer damage put one there."},
    CodeSeverity{finding::kIdentityRepeated, Warning,
        "Two genes with one identity: import and the named-gene search only ever see the first. "
        "A V1 copy keeps its id, so V1 genomes can hold it legally."},
    CodeSeverity{finding::kGenusNotFirst, Warning,
        "Every real genome has its genus gene first; a genus gene further down is legal but "
        "not what the game writes."},
    CodeSeverity{finding::kBeforeFirstOrgan, Warning,
        "A receptor, emitter or reaction gene before the first organ gene acts in no organ; "
        "what the game does with it is undocumented."},
    CodeSeverity{finding::kChemicalUnnamed, Note,
        "The game's own genomes use chemicals their version leaves unnamed (up to 47 in one): "
        "a breeder's chemistry, not a fault."},
    CodeSeverity{finding::kValueUnknown, Note,
        "Codes the catalogue has no name for stand in every real genome (6 to 20 in each)."},
    CodeSeverity{finding::kOrganEmpty, Note,
        "An organ without receptor, emitter or reaction genes costs nothing; the brain organ, "
        "which holds the lobes, is not counted as empty while the genome has lobes."},
    CodeSeverity{finding::kDuplicate, Note,
        "Header byte 3 marks a copy a duplication made; every real V2 genome has 11."},
    CodeSeverity{finding::kNotesOrphaned, Note,
        "A gene note for a gene the genome does not hold is kept for when the gene comes back; "
        "it harms nothing."},
};
// clang-format on

constexpr std::array<std::string_view, 3> kNames{"note", "warning", "error"};

} // namespace

std::span<const CodeSeverity> FindingSeverities()
{
    return kSeverities;
}

Severity SeverityOf(std::string_view code)
{
    // A linear search is used; the table holds only twenty entries.
    const auto found =
        std::find_if(kSeverities.begin(), kSeverities.end(),
                     [code](const CodeSeverity& entry) { return entry.code == code; });
    // An unmatched code falls back to Error, so a rule added without an entry shows up at the top
    // rather than being hidden.
    return found != kSeverities.end() ? found->severity : Error;
}

std::string_view SeverityName(Severity severity)
{
    // There is no range check here: the cast assumes the value is one of the three enumerators.
    return kNames[static_cast<std::size_t>(severity)];
}

std::optional<Severity> SeverityNamed(std::string_view name)
{
    // The match is exact and case-sensitive: "Error" or "warn" give nothing.
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end())
        return std::nullopt;
    // The position of the name in kNames becomes the enumerator, so "warning" at index 1 gives
    // Warning.
    return static_cast<Severity>(found - kNames.begin());
}

} // namespace hw

#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The texts of the genome check's findings, word for word. Gene numbers in texts count from 1,
// as the gene lists show them.
namespace hw::msg {

std::string ReadBackFinding(std::string_view problem);
std::string LifeStageFinding(std::uint8_t stage);
std::string LobeOutsideGridFinding(int x, int y, int width, int height);
// `dendrite` 0 or 1; `what` "count", "LTW" or "strength".
std::string DendriteMinAboveMaxFinding(std::size_t dendrite, std::string_view what, int minimum,
                                       int maximum);
// `source` the lobe number the dendrites grow from; `lobes` how many lobe genes the genome has.
std::string DendriteSourceMissingFinding(std::size_t dendrite, int source, std::size_t lobes);
// "D0 dendrites come from no lobe: the lobe gene they grew from was deleted."
std::string LobeSourceMissingFinding(std::size_t dendrite);
// `rule` names the rule: "neurone state rule", "D0 gain every rule"; `tokens` "BF, BD".
std::string StateRuleTokenFinding(std::string_view rule, std::string_view tokens, int version);
std::string ChemicalUnnamedFinding(std::size_t offset, std::string_view label, int version);
std::string ValueUnknownFinding(std::size_t offset, std::string_view field, std::uint8_t value,
                                int version);
std::string IdentityRepeatedFinding(std::size_t firstIndex);
inline constexpr const char* kGenusMissingFinding =
    QT_TRANSLATE_NOOP("CoreTexts", "The genome has no genus gene.");
inline constexpr const char* kGenusNotFirstFinding =
    QT_TRANSLATE_NOOP("CoreTexts", "The genus gene is not the first gene of the genome.");
inline constexpr const char* kBeforeFirstOrganFinding =
    QT_TRANSLATE_NOOP("CoreTexts", "Stands before the first organ gene, so it acts in no organ.");
inline constexpr const char* kOrganEmptyFinding =
    QT_TRANSLATE_NOOP("CoreTexts", "Organ without receptor, emitter or reaction genes.");
std::string DuplicateFinding(std::uint8_t spare);
// `note` counts from 0; `identity` "01/02/1C".
std::string NotesOrphanedFinding(std::size_t note, std::string_view identity);

} // namespace hw::msg

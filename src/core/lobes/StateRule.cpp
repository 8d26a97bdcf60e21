/*
 * Turns a lobe gene's state-rule bytes into one readable line. Each byte is looked up in the token
 * name table for the genome's version, and the names are joined by colons. Reading stops after the
 * end token or at the rule's length.
 */
#include "core/lobes/StateRule.h"

#include "core/catalogue/HexLabel.h"
#include "core/catalogue/NameTable.h"

#include <algorithm>

namespace hw {
namespace {

// Token labels read "09 - state"; the rule text shows only what follows the code and " - ".
constexpr std::size_t kTokenCodePrefix = 5;
constexpr std::size_t kTokenCount = 0x29;

std::string TokenText(GenomeVersion version, std::uint8_t code)
{
    // Both bounds apply: a code below kTokenCount still reads as unknown if the table holds fewer
    // rows. A label missing for this version, or shorter than its prefix, falls through to the
    // unknown text too.
    if (code < kTokenCount && code < StateRuleTokenNames.rows.size()) {
        const NameRow& row = StateRuleTokenNames.rows[code];
        const char* label = version == kGenomeV2 ? row.v2Label : row.v1Label;
        if (label != nullptr && std::string_view(label).size() >= kTokenCodePrefix)
            return std::string(label + kTokenCodePrefix);
    }
    return UnknownLabel(code);
}

} // namespace

std::string FormatStateRule(GenomeVersion version, std::span<const std::uint8_t> rule)
{
    std::string text;
    if (!IsKnownGenomeVersion(version))
        return text;
    // A span shorter than the version's rule length is read as far as it goes, and no <end> is
    // added after it.
    const std::size_t length = std::min(StateRuleLength(version), rule.size());
    for (std::size_t i = 0; i < length; ++i) {
        if (i > 0)
            text += ':';
        text += TokenText(version, rule[i]);
        if (rule[i] == 0)
            break;
    }
    return text;
}

} // namespace hw

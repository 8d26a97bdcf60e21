#pragma once

#include "core/genome/GenomeVersion.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// State rules: short token strings in brain lobe genes, 8 bytes in V1 and 12 in V2, ended by the
// token 00 "<end>". The editor only shows and edits them; the game evaluates them.
namespace hw {

inline constexpr std::size_t StateRuleLength(GenomeVersion version)
{
    return version == kGenomeV1 ? 8 : 12;
}

// One line such as "state:PLUS:output:<end>": each token's name (its label without the code and
// " - "), joined by ":", up to and including the first <end>. Codes the version does not name
// read "%02X unknown". Empty for a version other than 1 or 2. At most StateRuleLength bytes of
// `rule` are read.
std::string FormatStateRule(GenomeVersion version, std::span<const std::uint8_t> rule);

} // namespace hw

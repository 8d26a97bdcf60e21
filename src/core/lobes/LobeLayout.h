#pragma once

#include "core/genome/GenomeVersion.h"

#include <array>
#include <cstddef>

// Where each field of a brain lobe gene lies in its data, per genome version. Every field is one
// byte except the state rules (StateRuleLength bytes each). The lobe editor's pages are one
// design each and take their offsets from here; V1 and V2 lobes are never converted into each
// other.
namespace hw {

// A run of data bytes.
struct ByteBlock {
    std::size_t offset = 0;
    std::size_t length = 0;

    std::size_t end() const { return offset + length; }
};

// The state rules of a dendrite type's dynamics block, in the order they lie in the gene.
// Forward and backward exist in V2 only.
enum class DendriteRule : std::size_t {
    GainEvery,
    LooseEvery,
    Susceptibility,
    Reinforcement,
    Forward,
    Backward,
};
inline constexpr std::size_t kDendriteRuleCount = 6;

// Where the dendrites come from, how many there are, how they first attach and when they
// migrate. The offsets are data offsets of the whole gene.
struct DendriteGrowthLayout {
    ByteBlock block;
    std::size_t sourceLobe = 0;
    std::size_t minimum = 0;
    std::size_t maximum = 0;
    std::size_t spread = 0;
    std::size_t fanout = 0;
    std::size_t minLtw = 0;
    std::size_t maxLtw = 0;
    std::size_t minStrength = 0;
    std::size_t maxStrength = 0;
    std::size_t migration = 0;
};

// Atrophy, consolidation, strength adjustment and the dendrites' state rules.
struct DendriteDynamicsLayout {
    ByteBlock block;
    std::size_t relaxSusceptibility = 0;
    std::size_t relaxStw = 0;
    std::size_t ltwGainRate = 0;
    std::size_t gainEvery = 0;
    std::size_t looseEvery = 0;
    // First byte of each rule, in DendriteRule order; only the first ruleCount exist.
    std::array<std::size_t, kDendriteRuleCount> rules{};
    std::size_t ruleCount = 0;

    bool hasRule(DendriteRule rule) const { return static_cast<std::size_t>(rule) < ruleCount; }
    std::size_t rule(DendriteRule rule) const { return rules[static_cast<std::size_t>(rule)]; }
};

struct DendriteLayout {
    DendriteGrowthLayout growth;
    DendriteDynamicsLayout dynamics;
};

struct LobeLayout {
    GenomeVersion version = 0;
    std::size_t dataLength = 0;
    std::size_t ruleLength = 0;

    // Place and size on the brain grid, and whether the lobe's data is copied to the
    // perception lobe (0 no, 1 yes, 2 mutually exclusive).
    std::size_t x = 0;
    std::size_t y = 0;
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t perceptionCopy = 0;

    // Cell body dynamics.
    std::size_t nominalThreshold = 0;
    std::size_t leakageRate = 0;
    std::size_t restState = 0;
    std::size_t inputGain = 0;
    std::size_t neuroneRule = 0; // first byte of the neurone state rule
    std::size_t winnerTakesAll = 0;

    // D0 and D1.
    std::array<DendriteLayout, 2> dendrites{};
};

// The layout of a V1 or V2 lobe gene; nullptr for any other version.
const LobeLayout* FindLobeLayout(GenomeVersion version);

// The lobe grid: X runs 1..64 and Y 1..48; a lobe must fit on it.
inline constexpr int kLobeGridColumns = 64;
inline constexpr int kLobeGridRows = 48;

// True when a lobe at column x, row y (from 1) of the given width and height lies on the grid.
constexpr bool LobeFitsGrid(int x, int y, int width, int height)
{
    return x >= 1 && y >= 1 && x + width - 1 <= kLobeGridColumns && y + height - 1 <= kLobeGridRows;
}

} // namespace hw

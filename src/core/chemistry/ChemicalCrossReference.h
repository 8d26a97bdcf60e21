#pragma once

#include "core/genome/Genome.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A chemical's story gathered from the whole genome: how fast it decays, how much of it a
// creature starts with, and which genes make it, sense it, turn it into others and reward or
// punish with it.
namespace hw {

struct ChemicalEntry {
    std::uint8_t code = 0;
    std::string name;                     // the label as the chemical lists show it: "3A glucose"
    std::optional<std::uint8_t> halfLife; // from the first half-lives gene, if it reaches the code
    std::optional<std::uint8_t> initial;  // from the first initial concentration gene for it
    // Gene indices in chain order, each gene once per list.
    std::vector<std::size_t> emitters;
    std::vector<std::size_t> receptors;
    std::vector<std::size_t> reactions; // as a reactant or a product
    std::vector<std::size_t> instincts;
    std::vector<std::size_t> stimuli;
};

// One entry per chemical that a gene other than the half-lives gene names, in code order. Code 0
// ("none") names no chemical and has no entry.
std::vector<ChemicalEntry> CrossReferenceChemicals(const Genome& genome);

} // namespace hw

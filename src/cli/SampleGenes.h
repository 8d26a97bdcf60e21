#pragma once

#include "core/genome/GenomeVersion.h"

#include <cstdint>
#include <span>
#include <vector>

// The genes of the sample genomes: one of every gene kind, in catalogue order.
namespace hw::cli {

struct SampleGene {
    std::uint8_t type;
    std::uint8_t subtype;
    std::uint8_t id; // a sub type number the catalogue names
    bool inV1;       // whether V1 genomes know the kind
    std::uint8_t activeSince;
    std::uint8_t flags;
    std::vector<std::uint8_t> (*data)(GenomeVersion version);
};

inline constexpr std::uint8_t kSampleMutationRate = 0x80;

std::span<const SampleGene> SampleGenes();

} // namespace hw::cli

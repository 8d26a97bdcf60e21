#pragma once

#include "core/genome/Genome.h"
#include "core/genome/Result.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

// The six named single-gene changes the program carries, each as a small V1 and V2 genome.
namespace hw {

inline constexpr const char* kGenomeNotAvailable = "Genome not available!";

enum class NamedGene { Highlander, Sweet, Zeus, Bacchus, Gaia, Saturn };

struct StoredGene {
    NamedGene which;
    std::string_view name;                 // "Highlander"
    std::string_view searchText;           // menu text of the search command
    std::string_view injectText;           // menu text of the inject command
    std::span<const std::uint8_t> v1Bytes; // a complete V1 genome: one gene and "gend"
    std::span<const std::uint8_t> v2Bytes; // "dna2", one gene, "gend"
};

// The six, in menu order.
std::span<const StoredGene> StoredGenes();
const StoredGene& FindStoredGene(NamedGene which);
// Case-insensitive lookup by name ("highlander").
std::optional<NamedGene> NamedGeneFromName(std::string_view name);

// The stored genome of the named gene for the open genome's version: "Genome not available!"
// for a version other than 1 or 2.
Result<std::unique_ptr<Genome>> LoadStoredGenome(NamedGene which, GenomeVersion openVersion);

} // namespace hw

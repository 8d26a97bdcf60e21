#pragma once

#include "genome/Genome.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the editor would object to in a genome: genes the catalogue does not describe for the
// genome's version, data lengths other than the catalogue's, and genes that would not read back
// as they are written.
namespace hw::cli {

struct CheckFinding {
    std::optional<std::size_t> gene; // index of the gene; nothing for the genome as a whole
    std::string message;
};

// The findings in chain order, those of one gene in the order above.
std::vector<CheckFinding> CheckGenome(const Genome& genome);

} // namespace hw::cli

#pragma once

#include "core/genome/Genome.h"

#include <memory>

namespace hw::cli {

// A genome of the version (1 or 2) holding one gene of every kind the version knows, in
// catalogue order, each with its catalogue data length and values that make sense for its kind;
// nothing for another version. The bundled example genomes are made by it.
std::unique_ptr<Genome> MakeSampleGenome(GenomeVersion version);

} // namespace hw::cli

#pragma once

#include "core/check/GenomeFinding.h"
#include "core/genome/Genome.h"

// The genome check: every rule a genome can break without being unreadable. Genome-wide
// findings come first, then each gene's in chain order.
namespace hw {

GenomeFindings CheckGenomeRules(const Genome& genome);

} // namespace hw

#pragma once

#include "cli/CliIo.h"
#include "core/genome/GeneMerge.h"

// What a merge (import, inject) did, as the merging commands print it once the merged genome
// has been written.
namespace hw::cli {

// One line per moved gene, "replaced N" or "appended N" with the gene's number in the merged
// genome, header and description; then the editor's message ("All inserted genes have been
// marked.").
void PrintMerge(const MergeOutcome& outcome, const Genome& merged, Io& io);

} // namespace hw::cli

/*
 * Prints each moved gene with its action and its number from 1 in the merged genome, then the
 * outcome's message.
 */
#include "cli/MergeReport.h"

#include "cli/CliText.h"

namespace hw::cli {

void PrintMerge(const MergeOutcome& outcome, const Genome& merged, Io& io)
{
    for (const MergeStep& step : outcome.steps) {
        io.out << (step.replaced ? "replaced " : "appended ") << step.index + 1 << '\t'
               << GeneSummary(merged.version(), merged.gene(step.index)) << '\n';
    }
    io.out << outcome.message << '\n';
}

} // namespace hw::cli

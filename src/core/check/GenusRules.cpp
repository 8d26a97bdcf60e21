/*
 * Checks that the genome has a genus gene and that the first one stands at index 0. An empty
 * genome, or one without such a gene, gets one genome-wide genus-missing finding.
 */
#include "core/catalogue/GeneEditorKind.h"
#include "core/check/CheckRules.h"
#include "core/check/FindingCodes.h"
#include "core/check/FindingMessages.h"

namespace hw::check {

void CheckGenus(const Genome& genome, GenomeFindings& findings)
{
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        if (GeneEditorKind(genome.gene(index)) == EditorKind::Genus) {
            // The finding is attached to the misplaced genus gene, not to the genome.
            if (index != 0)
                findings.push_back({index, finding::kGenusNotFirst, msg::kGenusNotFirstFinding});
            // Only the first genus gene is judged; any later genus genes get no finding here.
            return;
        }
    }
    findings.push_back({std::nullopt, finding::kGenusMissing, msg::kGenusMissingFinding});
}

} // namespace hw::check

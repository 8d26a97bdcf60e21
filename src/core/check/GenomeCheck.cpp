/*
 * Runs every rule family into one list and then orders it. Genome-wide findings come first,
 * followed by gene findings in rising gene index. Within one gene, and among the genome-wide
 * findings, the order in which the rules were called is kept, so damage findings lead each group.
 */
#include "core/check/GenomeCheck.h"

#include "core/check/CheckRules.h"

#include <algorithm>

namespace hw {

GenomeFindings CheckGenomeRules(const Genome& genome)
{
    GenomeFindings findings;
    // The damage check runs first so that its genome-wide finding stays ahead of any other
    // genome-wide finding after the stable sort.
    check::CheckDamage(genome, findings);
    check::CheckKinds(genome, findings);
    check::CheckReadBack(genome, findings);
    check::CheckLobes(genome, findings);
    check::CheckValues(genome, findings);
    check::CheckIdentities(genome, findings);
    check::CheckGenus(genome, findings);
    check::CheckOrgans(genome, findings);

    // Genome-wide findings first, then by gene; a stable sort keeps each gene's in rule order.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const GenomeFinding& a, const GenomeFinding& b) {
                         // If either finding is genome-wide, a sorts first only when it is
                         // genome-wide and b is not. Two genome-wide findings compare as equal, so
                         // they keep their order.
                         if (!a.gene || !b.gene)
                             return !a.gene.has_value() && b.gene.has_value();
                         // Gene 2 sorts before gene 5; findings on the same gene compare as equal
                         // and keep the order their rules produced them.
                         return *a.gene < *b.gene;
                     });
    return findings;
}

} // namespace hw

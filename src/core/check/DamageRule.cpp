/*
 * Runs the transfer-damage scan and turns its report into findings. One genome-wide finding
 * carries the summary followed by each kind of evidence, and then each damaged gene gets its own
 * finding with the same code.
 */
#include "core/check/CheckRules.h"
#include "core/check/FindingCodes.h"
#include "core/damage/DamageText.h"
#include "core/damage/TransferDamage.h"

namespace hw::check {

void CheckDamage(const Genome& genome, GenomeFindings& findings)
{
    const DamageReport damage = FindDamage(genome);
    // An undamaged genome adds nothing, not even the genome-wide finding.
    if (!damage.damaged())
        return;
    std::string message = DamageSummary(damage);
    for (const DamageEvidence& evidence : damage.kinds)
        message += " " + DamageEvidenceText(evidence);
    findings.push_back({std::nullopt, finding::kFileDamaged, message});
    for (const DamagedGene& gene : damage.genes)
        findings.push_back({gene.index, finding::kFileDamaged, GeneDamageText(gene)});
}

} // namespace hw::check

#pragma once

#include "core/damage/GenomeRepair.h"
#include "core/damage/TransferDamage.h"

#include <string>

// The words for damage and its repair, for the check, the command line and the editor.
namespace hw {

// "line-feeds-removed": the stable name of a kind, for JSON and scripts.
std::string DamageKindCode(DamageKind kind);
// "line feeds were removed"
std::string DamageKindPhrase(DamageKind kind);
// "This genome looks damaged by a text-mode transfer: line feeds were removed. 27 genes are
// affected." What a player reads first.
std::string DamageSummary(const DamageReport& report);
// "No byte 0A is left; 27 genes are 33 bytes short in all (the first at offset 228)."
std::string DamageEvidenceText(const DamageEvidence& evidence);
// "Damaged in transfer (line feeds were removed): 2 bytes short." For one gene's finding.
std::string GeneDamageText(const DamagedGene& gene);

// "restored", "guessed", "unrepaired"
std::string RepairStatusName(RepairStatus status);
// "line-feed-restored": the stable name of a change.
std::string RepairStepCode(RepairStepKind kind);
// "0A put back at 14; 0D from 0A at 30": what was chosen, gene by gene.
std::string RepairStepsText(const std::vector<RepairStep>& changes);

} // namespace hw

#pragma once

#include "core/damage/GeneRealignment.h"
#include "core/damage/TransferDamage.h"
#include "core/genome/Genome.h"
#include "core/genome/Result.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Repairs a genome damaged in transfer against a sound genome of the same version: a stock
// genome or a relative. Each damaged gene is lined up against the reference's gene of its kind
// that it matches best, and gets back what the damage took; the damaged genome is not changed.
namespace hw {

enum class RepairStatus {
    Restored,   // every byte the damage touched is known again, and only one way fits
    Guessed,    // some bytes come from the reference, where the creature's own are lost
    Unrepaired, // no sound gene of the kind to line it up against, or no way to fit it
};

struct GeneRepair {
    std::size_t index = 0; // in chain order, the same in both genomes
    RepairStatus status = RepairStatus::Unrepaired;
    std::vector<DamageKind> kinds;
    std::optional<std::size_t> referenceIndex; // the reference gene it was lined up against
    std::size_t lengthBefore = 0;              // of the body, after the marker
    std::size_t lengthAfter = 0;
    std::size_t differencesFromReference = 0; // bytes of the result not as the reference has them
    std::vector<RepairStep> changes;
    std::string reason; // why guessed or unrepaired
};

struct GenomeRepair {
    std::unique_ptr<Genome> genome; // the repaired genome; repaired genes are marked modified
    DamageReport damage;
    std::vector<GeneRepair> genes; // one per damaged gene, in chain order

    std::size_t count(RepairStatus status) const;
    // Every damaged gene restored.
    bool complete() const { return count(RepairStatus::Restored) == genes.size(); }
};

// Fails when the reference is of another version or is itself damaged.
Result<GenomeRepair> RepairGenome(const Genome& damaged, const Genome& reference);

} // namespace hw

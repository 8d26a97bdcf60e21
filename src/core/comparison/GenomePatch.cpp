/*
 * Builds a new genome from TARGET by carrying over the changes that lead from BASE to CHANGED, and
 * records each step taken and each conflict found. A walk over CHANGED in file order decides
 * replacements, insertions and their anchors; a walk over BASE then finds removals. Both walks
 * only mark TargetSlot entries and append PatchStep records. A final pass copies TARGET slot by
 * slot into the new genome; only then is each step's result index known, so it must come after
 * both walks.
 */
#include "core/comparison/GenomePatch.h"

#include "core/comparison/ComparisonMessages.h"
#include "core/comparison/GeneMatching.h"

namespace hw {
namespace {

// Copies header and data into a fresh record, so the patched genome owns its genes and the inputs
// stay untouched.
std::unique_ptr<GeneRecord> CopyGene(const GeneRecord& gene)
{
    auto copy = std::make_unique<GeneRecord>();
    copy->header = gene.header;
    copy->data = gene.data;
    return copy;
}

// What becomes of each of TARGET's genes, and what is inserted after it.
struct TargetSlot {
    std::optional<std::size_t> replacement; // CHANGED's gene in its place
    // The index in patch.applied of the Replaced step, so the build can fill in that step's
    // result.
    std::optional<std::size_t> replacementStep;
    bool removed = false;
    std::vector<std::size_t> insertedSteps; // steps that insert after it, in order
};

} // namespace

const char* PatchConflictText(PatchConflictKind kind)
{
    switch (kind) {
    case PatchConflictKind::ChangedDiffers:
        return msg::kConflictChangedDiffers;
    case PatchConflictKind::ChangedMissing:
        return msg::kConflictChangedMissing;
    case PatchConflictKind::AddedDiffers:
        return msg::kConflictAddedDiffers;
    case PatchConflictKind::RemovedDiffers:
        return msg::kConflictRemovedDiffers;
    }
    return "";
}

Result<GenomePatch> PatchGenome(const Genome& base, const Genome& changed, const Genome& target)
{
    const GenomeVersion version = target.version();
    if (base.version() != version || changed.version() != version)
        return Failure{msg::kPatchVersionsDiffer};

    const GeneMatchIndex baseIndex(base);
    const GeneMatchIndex changedIndex(changed);
    const GeneMatchIndex targetIndex(target);

    GenomePatch patch;
    std::vector<TargetSlot> slots(target.geneCount());
    std::vector<std::size_t> insertedFirst; // steps that insert before TARGET's first gene
    // The slot after which the next insertion goes: TARGET's gene that last stood in CHANGED's
    // order, or none (first). Genes inserted there go one after the other, in CHANGED's order.
    std::optional<std::size_t> anchor;

    const auto changedInBase = MatchGenes(changedIndex, baseIndex);
    const auto changedInTarget = MatchGenes(changedIndex, targetIndex);
    for (std::size_t c = 0; c < changed.geneCount(); ++c) {
        const GeneRecord& gene = changed.gene(c);
        const std::optional<std::size_t> b = changedInBase[c];
        const std::optional<std::size_t> t = changedInTarget[c];
        if (b) {
            // A gene equal in BASE and CHANGED carries no change, so nothing is done whatever
            // TARGET holds.
            if (!EqualGenes(base.gene(*b), gene, version)) {
                if (!t) {
                    patch.conflicts.push_back({PatchConflictKind::ChangedMissing, b, c, t});
                } else if (EqualGenes(target.gene(*t), base.gene(*b), version)) {
                    slots[*t].replacement = c;
                    slots[*t].replacementStep = patch.applied.size();
                    patch.applied.push_back({PatchAction::Replaced, b, c, t, std::nullopt});
                } else if (!EqualGenes(target.gene(*t), gene, version)) {
                    patch.conflicts.push_back({PatchConflictKind::ChangedDiffers, b, c, t});
                }
            }
        } else if (t) {
            if (!EqualGenes(target.gene(*t), gene, version))
                patch.conflicts.push_back({PatchConflictKind::AddedDiffers, b, c, t});
        } else {
            // A new gene goes after the current anchor's slot, or before all of TARGET when no
            // matched gene has been seen yet.
            auto& after = anchor ? slots[*anchor].insertedSteps : insertedFirst;
            after.push_back(patch.applied.size());
            patch.applied.push_back({PatchAction::Inserted, b, c, t, std::nullopt});
        }
        // The anchor moves on every CHANGED gene that TARGET has, conflicts and unchanged ones
        // included. Example: CHANGED [A, X, Y, B] and TARGET [A, B] with X and Y new puts both in
        // A's list, giving [A, X, Y, B].
        if (t)
            anchor = t;
    }

    const auto baseInChanged = MatchGenes(baseIndex, changedIndex);
    const auto baseInTarget = MatchGenes(baseIndex, targetIndex);
    for (std::size_t b = 0; b < base.geneCount(); ++b) {
        // A BASE gene that CHANGED still has was handled by the first walk.
        if (baseInChanged[b])
            continue;
        const std::optional<std::size_t> t = baseInTarget[b];
        // TARGET lacks it too, so there is nothing to remove and no conflict.
        if (!t)
            continue;
        if (EqualGenes(target.gene(*t), base.gene(b), version)) {
            slots[*t].removed = true;
            patch.applied.push_back({PatchAction::Removed, b, std::nullopt, t, std::nullopt});
        } else {
            patch.conflicts.push_back({PatchConflictKind::RemovedDiffers, b, std::nullopt, t});
        }
    }

    patch.genome = std::make_unique<Genome>(version);
    Genome& result = *patch.genome;
    auto insert = [&](const std::vector<std::size_t>& steps) {
        for (const std::size_t step : steps) {
            // The result index is read before the append, so it is the index the appended gene
            // lands at.
            patch.applied[step].result = result.geneCount();
            result.append(CopyGene(changed.gene(*patch.applied[step].changed)));
        }
    };
    insert(insertedFirst);
    for (std::size_t t = 0; t < slots.size(); ++t) {
        const TargetSlot& slot = slots[t];
        // A removed slot contributes no gene but still emits the insertions anchored to it.
        if (!slot.removed) {
            if (slot.replacement) {
                patch.applied[*slot.replacementStep].result = result.geneCount();
                result.append(CopyGene(changed.gene(*slot.replacement)));
            } else {
                // A slot with no step keeps TARGET's own gene, and so does a conflicting one.
                result.append(CopyGene(target.gene(t)));
            }
        }
        insert(slot.insertedSteps);
    }
    return patch;
}

} // namespace hw

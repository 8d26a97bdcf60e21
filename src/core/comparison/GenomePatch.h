#pragma once

#include "core/genome/Genome.h"
#include "core/genome/Result.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// A three-way patch: the changes that turn BASE into CHANGED, carried onto TARGET. Genes of the
// three genomes are paired as comparison/GeneMatching.h says.
//   - A gene that differs between BASE and CHANGED replaces TARGET's gene when that still equals
//     BASE's; when it already equals CHANGED's nothing happens; otherwise (TARGET's differs from
//     both, or TARGET has no such gene) it is a conflict and TARGET's gene is kept.
//   - A gene only in CHANGED is inserted into TARGET after the nearest gene before it in CHANGED
//     that TARGET has (genes inserted by the patch included), or first when there is none; unless
//     TARGET already has it: equal, nothing; different, a conflict.
//   - A gene of BASE that CHANGED lacks is removed from TARGET when TARGET's equals BASE's; when
//     TARGET lacks it nothing happens; when TARGET's differs it is a conflict and the gene stays.
namespace hw {

enum class PatchAction { Replaced, Inserted, Removed };

enum class PatchConflictKind {
    ChangedDiffers, // changed in CHANGED; TARGET's gene equals neither BASE's nor CHANGED's
    ChangedMissing, // changed in CHANGED; TARGET has no such gene
    AddedDiffers,   // only in CHANGED; TARGET has a different gene of that identity
    RemovedDiffers, // removed in CHANGED; TARGET's gene differs from BASE's
};

// The explanation of a conflict, as the user reads it.
const char* PatchConflictText(PatchConflictKind kind);

// Indices in file order of the genome each names; nothing where a genome has no such gene.
struct PatchStep {
    PatchAction action = PatchAction::Replaced;
    std::optional<std::size_t> base;
    std::optional<std::size_t> changed;
    std::optional<std::size_t> target;
    std::optional<std::size_t> result; // where the gene stands in the patched genome
};

struct PatchConflict {
    PatchConflictKind kind = PatchConflictKind::ChangedDiffers;
    std::optional<std::size_t> base;
    std::optional<std::size_t> changed;
    std::optional<std::size_t> target;
};

struct GenomePatch {
    std::unique_ptr<Genome> genome; // TARGET with the changes applied, conflicts as TARGET had them
    std::vector<PatchStep> applied; // replacements and insertions in CHANGED's order, then removals
    std::vector<PatchConflict> conflicts; // in the same order
};

// Fails when the three genomes are not of one version. The three genomes are left as they are.
Result<GenomePatch> PatchGenome(const Genome& base, const Genome& changed, const Genome& target);

} // namespace hw

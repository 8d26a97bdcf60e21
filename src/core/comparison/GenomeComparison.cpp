/*
 * Pairs the genes of two genomes of one version and sorts each pair into equal, changed, only here
 * or only there, then turns a chosen subset of those differences into an ordered list of edits on
 * here. CompareGenomes matches in both directions with the same two indexes: here-to-there gives
 * each of here's genes its kind, and there-to-here finds the genes that here lacks.
 * EditsForDifferences reads a comparison back and records in a Slot what happens to each of here's
 * genes. It then walks the slots front to back, so each edit's index accounts for the edits made
 * before it.
 */
#include "core/comparison/GenomeComparison.h"

#include "core/comparison/ComparisonMessages.h"
#include "core/comparison/GeneMatching.h"

#include <algorithm>

namespace hw {
namespace {

// What becomes of one of here's genes, and what is inserted after it.
struct Slot {
    std::optional<std::size_t> replacement; // there's gene in its place
    bool removed = false;
    std::vector<std::size_t> inserted; // there's genes after it, in there's order
};

} // namespace

const char* GeneDifferenceName(GeneDifferenceKind kind)
{
    switch (kind) {
    case GeneDifferenceKind::Equal:
        return "equal";
    case GeneDifferenceKind::Changed:
        return "changed";
    case GeneDifferenceKind::OnlyHere:
        return "only here";
    case GeneDifferenceKind::OnlyThere:
        return "only there";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

// Counts by a linear scan of genes, so each call costs one pass.
std::size_t GenomeComparison::count(GeneDifferenceKind kind) const
{
    return static_cast<std::size_t>(std::count_if(
        genes.begin(), genes.end(), [kind](const auto& gene) { return gene.kind == kind; }));
}

Result<GenomeComparison> CompareGenomes(const Genome& here, const Genome& there)
{
    const GenomeVersion version = here.version();
    // Both genomes are read under here's version below, so a mismatch fails before any index is
    // built.
    if (there.version() != version)
        return Failure{msg::kComparedVersionsDiffer};

    const GeneMatchIndex hereIndex(here);
    const GeneMatchIndex thereIndex(there);
    // Both indexes are built once and serve both matching passes.
    const auto matches = MatchGenes(hereIndex, thereIndex);
    GenomeComparison result;
    // Reserves exactly here's share; the OnlyThere entries appended later may grow the vector.
    result.genes.reserve(here.geneCount());
    for (std::size_t index = 0; index < here.geneCount(); ++index) {
        GeneDifference gene;
        gene.here = index;
        gene.there = matches[index];
        if (!gene.there) {
            gene.kind = GeneDifferenceKind::OnlyHere;
        } else if (EqualGenes(here.gene(index), there.gene(*gene.there), version)) {
            gene.kind = GeneDifferenceKind::Equal;
        } else {
            gene.kind = GeneDifferenceKind::Changed;
            // Byte changes are kept only for Changed; Equal and OnlyHere entries leave changes
            // empty.
            gene.changes = GeneDifferences(version, here.gene(index), there.gene(*gene.there));
        }
        result.genes.push_back(std::move(gene));
    }
    // The reverse pass finds there's genes that no here gene claimed; they go after all of here's
    // entries, in there's file order.
    const auto back = MatchGenes(thereIndex, hereIndex);
    for (std::size_t index = 0; index < there.geneCount(); ++index) {
        if (!back[index])
            result.genes.push_back({GeneDifferenceKind::OnlyThere, std::nullopt, index, {}});
    }
    return result;
}

std::vector<GenomeEdit> EditsForDifferences(const Genome& here, const Genome& there,
                                            const GenomeComparison& comparison,
                                            std::span<const std::size_t> chosen)
{
    std::vector<Slot> slots(here.geneCount());
    std::vector<bool> insert(there.geneCount(), false);
    // Where each of there's genes stands here, for the place of an insertion.
    std::vector<std::optional<std::size_t>> thereHere(there.geneCount());
    // Only paired entries fill the map; a there gene with no match stays empty and so never
    // becomes an anchor.
    for (const GeneDifference& gene : comparison.genes) {
        if (gene.here && gene.there)
            thereHere[*gene.there] = gene.here;
    }
    for (const std::size_t place : chosen) {
        // at() throws on a chosen place past the end of comparison.genes.
        const GeneDifference& gene = comparison.genes.at(place);
        switch (gene.kind) {
        case GeneDifferenceKind::Equal:
            // An equal gene needs no edit.
            break;
        case GeneDifferenceKind::Changed:
            slots.at(*gene.here).replacement = gene.there;
            break;
        case GeneDifferenceKind::OnlyHere:
            slots.at(*gene.here).removed = true;
            break;
        case GeneDifferenceKind::OnlyThere:
            insert.at(*gene.there) = true;
            break;
        }
    }
    std::vector<std::size_t> insertedFirst;
    std::optional<std::size_t> anchor;
    // Walking there in order, the anchor is here's place of the last matched there gene seen; each
    // chosen insertion joins that slot's list, or insertedFirst before any matched gene. Example:
    // there [A, X, B, Y] with X and Y chosen and A, B at here 0 and 1 puts X in slot 0's list and
    // Y in slot 1's.
    for (std::size_t index = 0; index < there.geneCount(); ++index) {
        if (thereHere[index])
            anchor = thereHere[index];
        else if (insert[index])
            (anchor ? slots[*anchor].inserted : insertedFirst).push_back(index);
    }

    // Made from the front, each edit at the place the genes before it have reached.
    std::vector<GenomeEdit> edits;
    // The index the next edit lands at, in the genome as the edits so far have left it.
    std::size_t place = 0;
    auto insertAll = [&](const std::vector<std::size_t>& genes) {
        for (const std::size_t gene : genes)
            edits.push_back({GenomeEditKind::Insert, place++, gene});
    };
    insertAll(insertedFirst);
    for (const Slot& slot : slots) {
        // A removal leaves place unchanged, since the next gene slides into the removed one's
        // index. Example: here [A, B, C] with B removed and X inserted after C gives Remove at 1,
        // then Insert at 2.
        if (slot.removed) {
            edits.push_back({GenomeEditKind::Remove, place, std::nullopt});
        } else {
            if (slot.replacement)
                edits.push_back({GenomeEditKind::Replace, place, slot.replacement});
            // A kept or replaced gene occupies one index, so place moves past it.
            ++place;
        }
        // Insertions follow the slot whether it was kept, replaced or removed.
        insertAll(slot.inserted);
    }
    return edits;
}

} // namespace hw

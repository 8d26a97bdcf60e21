#include "genome/GeneMerge.h"

#include <cassert>

namespace hw {
namespace {

const char* SearchMessage(std::size_t finds, std::size_t misses)
{
    if (finds != 0)
        return misses == 0 ? kAllGenesFound : kSomeGenesFound;
    return misses != 0 ? kNoGeneFound : kSearchedEmptyGenome;
}

} // namespace

std::optional<std::string> VersionMismatchMessage(const Genome& target, const Genome& source)
{
    if (source.version() == target.version())
        return std::nullopt;
    return target.version() == kGenomeV2 ? kImportMustBeV2 : kImportMustBeV1;
}

Result<SearchOutcome> SearchGenes(Genome& genome, const Genome& stored)
{
    if (auto mismatch = VersionMismatchMessage(genome, stored))
        return Failure{*mismatch};

    for (const auto& gene : genome.genes())
        gene->found = false;

    SearchOutcome outcome;
    for (const auto& wanted : stored.genes()) {
        // Only the first gene of the identity counts; its other header bytes may differ.
        const auto index = genome.findIdentity(*wanted);
        if (index && genome.gene(*index).data == wanted->data) {
            genome.gene(*index).found = true;
            ++outcome.finds;
        } else {
            ++outcome.misses;
        }
    }
    outcome.message = SearchMessage(outcome.finds, outcome.misses);
    return outcome;
}

Result<MergeOutcome> MergeGenes(Genome& target, Genome& source)
{
    assert(&target != &source);
    if (auto mismatch = VersionMismatchMessage(target, source))
        return Failure{*mismatch};

    MergeOutcome outcome;
    outcome.steps.reserve(source.geneCount());
    while (!source.empty()) {
        auto gene = source.take(0);
        gene->injected = true;
        gene->modified = false;
        MergeStep step;
        if (const auto index = target.findIdentity(*gene)) {
            gene->selected = target.gene(*index).selected;
            step.index = *index;
            step.replaced = target.replace(*index, std::move(gene));
        } else {
            gene->selected = false;
            step.index = target.geneCount();
            target.append(std::move(gene));
        }
        outcome.steps.push_back(std::move(step));
    }
    outcome.message = kAllInsertedMarked;
    return outcome;
}

void UndoMerge(Genome& target, MergeOutcome& outcome)
{
    // Later steps may have replaced genes that earlier steps put in, so go backwards.
    for (auto step = outcome.steps.rbegin(); step != outcome.steps.rend(); ++step) {
        if (step->replaced) {
            target.replace(step->index, std::move(step->replaced));
        } else {
            assert(step->index + 1 == target.geneCount());
            target.take(step->index);
        }
    }
    outcome.steps.clear();
}

} // namespace hw

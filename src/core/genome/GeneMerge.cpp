#include "core/genome/GeneMerge.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <unordered_map>

namespace hw {
namespace {

// The target's identities, each with the position of its first gene. An import may bring
// hundreds of thousands of genes: one look-up per gene keeps the merge linear, where a walk
// along the chain for each gene would take hours.
class FirstOfIdentity {
public:
    explicit FirstOfIdentity(const Genome& genome)
    {
        m_first.reserve(genome.geneCount());
        for (std::size_t index = 0; index < genome.geneCount(); ++index)
            add(genome.gene(index), index);
    }

    std::optional<std::size_t> find(const GeneRecord& gene) const
    {
        const auto it = m_first.find(gene.identityKey());
        if (it == m_first.end())
            return std::nullopt;
        return it->second;
    }

    // Keeps an earlier gene of the same identity.
    void add(const GeneRecord& gene, std::size_t index)
    {
        m_first.try_emplace(gene.identityKey(), index);
    }

private:
    std::unordered_map<std::uint32_t, std::size_t> m_first;
};

// Takes every gene off the genome, in chain order. Taking from the back costs nothing per gene;
// taking from the front would move the whole rest of the chain each time.
std::vector<std::unique_ptr<GeneRecord>> TakeAll(Genome& genome)
{
    std::vector<std::unique_ptr<GeneRecord>> genes;
    genes.reserve(genome.geneCount());
    while (!genome.empty())
        genes.push_back(genome.take(genome.geneCount() - 1));
    std::reverse(genes.begin(), genes.end());
    return genes;
}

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
    FirstOfIdentity firstOfIdentity(target);
    for (auto& gene : TakeAll(source)) {
        gene->injected = true;
        gene->modified = false;
        MergeStep step;
        if (const auto index = firstOfIdentity.find(*gene)) {
            gene->selected = target.gene(*index).selected;
            step.index = *index;
            step.replaced = target.replace(*index, std::move(gene));
        } else {
            gene->selected = false;
            step.index = target.geneCount();
            firstOfIdentity.add(*gene, step.index);
            target.append(std::move(gene));
        }
        outcome.steps.push_back(std::move(step));
    }
    outcome.message = kAllInsertedMarked;
    return outcome;
}

std::vector<std::unique_ptr<GeneRecord>> UndoMerge(Genome& target, MergeOutcome& outcome)
{
    std::vector<std::unique_ptr<GeneRecord>> moved;
    moved.reserve(outcome.steps.size());
    // Later steps may have replaced genes that earlier steps put in, so go backwards.
    for (auto step = outcome.steps.rbegin(); step != outcome.steps.rend(); ++step) {
        if (step->replaced) {
            moved.push_back(target.replace(step->index, std::move(step->replaced)));
        } else {
            assert(step->index + 1 == target.geneCount());
            moved.push_back(target.take(step->index));
        }
    }
    outcome.steps.clear();
    std::reverse(moved.begin(), moved.end());
    return moved;
}

} // namespace hw

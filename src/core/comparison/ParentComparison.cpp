#include "comparison/ParentComparison.h"

#include "comparison/ComparisonMessages.h"
#include "comparison/GeneMatching.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace hw {
namespace {

// Genes of one kind (type and sub type) with equal data are copies of each other.
struct SameKindAndData {
    bool operator()(const GeneRecord* a, const GeneRecord* b) const
    {
        return a->type() == b->type() && a->subtype() == b->subtype() && a->data == b->data;
    }
};
struct KindAndDataHash {
    std::size_t operator()(const GeneRecord* gene) const noexcept
    {
        const std::string_view data(reinterpret_cast<const char*>(gene->data.data()),
                                    gene->data.size());
        return std::hash<std::string_view>{}(data) ^
               ((std::size_t{gene->type()} << 8 | gene->subtype()) * 0x9E3779B97F4A7C15ULL);
    }
};
using KindAndDataCounts =
    std::unordered_map<const GeneRecord*, std::size_t, KindAndDataHash, SameKindAndData>;

KindAndDataCounts CountKindAndData(const Genome& genome)
{
    KindAndDataCounts counts;
    counts.reserve(genome.geneCount());
    for (const auto& gene : genome.genes())
        ++counts[gene.get()];
    return counts;
}

void AddMissing(const GeneMatchIndex& parentGenes, Parent parent, const GeneMatchIndex& child,
                std::vector<MissingGene>& missing)
{
    const auto matches = MatchGenes(parentGenes, child);
    for (std::size_t index = 0; index < matches.size(); ++index) {
        if (!matches[index])
            missing.push_back({parent, index});
    }
}

} // namespace

const char* GeneOriginName(GeneOrigin origin)
{
    switch (origin) {
    case GeneOrigin::Both:
        return "both";
    case GeneOrigin::Mother:
        return "mother";
    case GeneOrigin::Father:
        return "father";
    case GeneOrigin::Mutated:
        return "mutated";
    case GeneOrigin::Duplicate:
        return "duplicate";
    case GeneOrigin::New:
        return "new";
    }
    return "";
}

const char* ParentName(Parent parent)
{
    return parent == Parent::Mother ? "mother" : "father";
}

std::string DescribeOrigin(const ChildGeneOrigin& gene)
{
    std::string text = GeneOriginName(gene.origin);
    if (gene.origin == GeneOrigin::Mutated && gene.parent && gene.parentIndex)
        text += std::string(" from ") + ParentName(*gene.parent) + ' ' +
                std::to_string(*gene.parentIndex + 1);
    return text;
}

std::string DescribeMissing(const MissingGene& gene)
{
    return std::string("missing from ") + ParentName(gene.parent) + ' ' +
           std::to_string(gene.index + 1);
}

std::size_t ParentComparison::count(GeneOrigin origin) const
{
    return static_cast<std::size_t>(std::count_if(
        genes.begin(), genes.end(), [origin](const auto& gene) { return gene.origin == origin; }));
}

Result<ParentComparison> CompareWithParents(const Genome& child, const Genome& mother,
                                            const Genome& father)
{
    const GenomeVersion version = child.version();
    if (mother.version() != version || father.version() != version)
        return Failure{msg::kParentVersionsDiffer};

    const GeneMatchIndex childIndex(child);
    const GeneMatchIndex motherIndex(mother);
    const GeneMatchIndex fatherIndex(father);
    // Built only when a gene without a match needs it: most children have none.
    std::optional<KindAndDataCounts> copies;

    ParentComparison result;
    result.genes.reserve(child.geneCount());
    std::optional<Parent> lastParent;
    const auto motherMatches = MatchGenes(childIndex, motherIndex);
    const auto fatherMatches = MatchGenes(childIndex, fatherIndex);
    for (std::size_t index = 0; index < child.geneCount(); ++index) {
        const GeneRecord& gene = child.gene(index);
        const std::optional<std::size_t> inMother = motherMatches[index];
        const std::optional<std::size_t> inFather = fatherMatches[index];
        const bool equalsMother = inMother && EqualGenes(gene, mother.gene(*inMother), version);
        const bool equalsFather = inFather && EqualGenes(gene, father.gene(*inFather), version);

        ChildGeneOrigin origin;
        origin.index = index;
        if (equalsMother && equalsFather) {
            origin.origin = GeneOrigin::Both;
            origin.parentIndex = inMother;
        } else if (equalsMother || equalsFather) {
            origin.origin = equalsMother ? GeneOrigin::Mother : GeneOrigin::Father;
            origin.parent = equalsMother ? Parent::Mother : Parent::Father;
            origin.parentIndex = equalsMother ? inMother : inFather;
            if (lastParent && *lastParent != *origin.parent)
                ++result.crossovers;
            lastParent = origin.parent;
        } else if (inMother || inFather) {
            origin.origin = GeneOrigin::Mutated;
            const std::size_t motherDistance =
                inMother ? DifferingByteCount(gene, mother.gene(*inMother), version) : 0;
            const std::size_t fatherDistance =
                inFather ? DifferingByteCount(gene, father.gene(*inFather), version) : 0;
            const bool fromMother = inMother && (!inFather || motherDistance <= fatherDistance);
            origin.parent = fromMother ? Parent::Mother : Parent::Father;
            origin.parentIndex = fromMother ? inMother : inFather;
            const Genome& nearer = fromMother ? mother : father;
            origin.changes = GeneDifferences(version, nearer.gene(*origin.parentIndex), gene);
        } else {
            bool copy = gene.spare() != 0;
            if (!copy) {
                if (!copies)
                    copies = CountKindAndData(child);
                copy = copies->at(&gene) > 1;
            }
            origin.origin = copy ? GeneOrigin::Duplicate : GeneOrigin::New;
        }
        result.genes.push_back(std::move(origin));
    }

    AddMissing(motherIndex, Parent::Mother, childIndex, result.missing);
    AddMissing(fatherIndex, Parent::Father, childIndex, result.missing);
    return result;
}

} // namespace hw

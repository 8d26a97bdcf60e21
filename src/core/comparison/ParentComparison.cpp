/*
 * Classifies each gene of a child genome against its matches in the mother and the father, counts
 * crossovers, and lists the parents' genes that the child lacks. One pass over the child sets
 * Both, Mother, Father or Mutated from the matches and EqualGenes, and marks an unmatched gene
 * with a nonzero spare byte as Duplicate. Unmatched genes with a zero spare byte are first
 * recorded as New. HaveCopies then checks them together against the whole child genome and turns
 * those that have a copy into Duplicate. AddMissing finally matches each parent against the child
 * with the same indexes.
 */
#include "core/comparison/ParentComparison.h"

#include "core/comparison/ComparisonMessages.h"
#include "core/comparison/GeneMatching.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace hw {
namespace {

// Genes of one kind (type and sub type) with equal data are copies of each other.
struct SameKindAndData {
    // Compares kind and data only; the id and the other header bytes play no part, so genes of
    // different ids can be copies.
    bool operator()(const GeneRecord* a, const GeneRecord* b) const
    {
        return a->type() == b->type() && a->subtype() == b->subtype() && a->data == b->data;
    }
};
struct KindAndDataHash {
    std::size_t operator()(const GeneRecord* gene) const noexcept
    {
        // Hashes the data bytes through a string_view over the same buffer that SameKindAndData
        // compares, so genes it calls equal hash alike.
        const std::string_view data(reinterpret_cast<const char*>(gene->data.data()),
                                    gene->data.size());
        // The kind is mixed in, so equal data under different kinds tends to land on different
        // hashes.
        return std::hash<std::string_view>{}(data) ^
               ((std::size_t{gene->type()} << 8 | gene->subtype()) * 0x9E3779B97F4A7C15ULL);
    }
};
// Packs the type into the high byte and the sub type into the low byte, giving a value below
// 65536; for example, type 2 with sub type 5 gives 517.
std::uint32_t KindOf(const GeneRecord& gene)
{
    return std::uint32_t{gene.type()} << 8 | gene.subtype();
}

// For each of the given genes of the genome, whether another gene of the genome is a copy of it:
// of its kind with equal data. Only the genes' own kinds are hashed, and each gene of those kinds
// is looked up in a sorted table of the given genes' hashes, small beside the genome: no table of
// every gene is built.
std::vector<bool> HaveCopies(const Genome& genome, const std::vector<std::size_t>& genes)
{
    // One entry per distinct content among the given genes, kept in ascending hash order for the
    // binary search below.
    struct Wanted {
        std::size_t hash;
        std::size_t representative; // the first of the given genes equal to it (a position)
    };
    // With no genes to check, return before allocating the table of kinds.
    if (genes.empty())
        return {};
    const KindAndDataHash hash;
    const SameKindAndData same;
    // One flag per possible KindOf value, set for the kinds that the given genes have.
    std::vector<bool> kinds(std::size_t{1} << 16);
    std::vector<std::pair<std::size_t, std::size_t>> sorted; // hash, position in `genes`
    sorted.reserve(genes.size());
    for (std::size_t position = 0; position < genes.size(); ++position) {
        const GeneRecord& gene = genome.gene(genes[position]);
        kinds[KindOf(gene)] = true;
        sorted.emplace_back(hash(&gene), position);
    }
    // Sorting by hash, then by position, brings equal hashes together and makes the lowest
    // position of each content its representative.
    std::sort(sorted.begin(), sorted.end());
    // Equal genes among the given ones share a representative, so that a gene of the genome is
    // compared with each distinct content once, however many copies of it are new.
    std::vector<Wanted> wanted;
    std::vector<std::size_t> representativeOf(genes.size());
    // Each run of equal hashes is checked only against contents found earlier in the same run,
    // since genes of different hash cannot be equal; wanted therefore grows in hash order.
    for (std::size_t at = 0; at < sorted.size();) {
        std::size_t end = at;
        while (end < sorted.size() && sorted[end].first == sorted[at].first)
            ++end;
        const std::size_t firstOfRun = wanted.size();
        for (std::size_t i = at; i < end; ++i) {
            const std::size_t position = sorted[i].second;
            const GeneRecord& gene = genome.gene(genes[position]);
            const auto equal =
                std::find_if(wanted.begin() + static_cast<std::ptrdiff_t>(firstOfRun), wanted.end(),
                             [&](const Wanted& w) {
                                 return same(&gene, &genome.gene(genes[w.representative]));
                             });
            if (equal == wanted.end()) {
                representativeOf[position] = position;
                wanted.push_back({sorted[i].first, position});
            } else {
                representativeOf[position] = equal->representative;
            }
        }
        at = end;
    }

    std::vector<std::size_t> equalGenes(genes.size(), 0);
    // Every gene of the genome, the given ones included, is counted toward the content it equals.
    for (const auto& gene : genome.genes()) {
        if (!kinds[KindOf(*gene)])
            continue;
        const std::size_t geneHash = hash(gene.get());
        auto first = std::lower_bound(wanted.begin(), wanted.end(), geneHash,
                                      [](const Wanted& w, std::size_t h) { return w.hash < h; });
        // Representatives are pairwise unequal, so a gene equals at most one of them and the scan
        // stops at the first match.
        for (; first != wanted.end() && first->hash == geneHash; ++first) {
            if (same(gene.get(), &genome.gene(genes[first->representative]))) {
                ++equalGenes[first->representative];
                break;
            }
        }
    }
    std::vector<bool> copied(genes.size());
    // The count includes the gene itself, so more than one means another gene shares its kind and
    // data. Example: unmatched genes 4 and 9 of one kind with equal data both count toward one
    // representative, reaching 2, so both are copies; an unmatched gene equal to nothing else
    // counts 1.
    for (std::size_t position = 0; position < genes.size(); ++position)
        copied[position] = equalGenes[representativeOf[position]] > 1;
    return copied;
}

void AddMissing(const GeneMatchIndex& parentGenes, Parent parent, const GeneMatchIndex& child,
                std::vector<MissingGene>& missing)
{
    // Matching parent to child, a parent gene with no match is one the child lacks; entries follow
    // the parent's file order.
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
    // Reached only for a value outside the enumerators.
    return "";
}

const char* ParentName(Parent parent)
{
    // Any value other than Mother reads as father.
    return parent == Parent::Mother ? "mother" : "father";
}

std::string DescribeOrigin(const ChildGeneOrigin& gene)
{
    std::string text = GeneOriginName(gene.origin);
    // Only a Mutated origin with both a parent and an index gets the suffix; for example,
    // parentIndex 0 of the mother reads "mutated from mother 1".
    if (gene.origin == GeneOrigin::Mutated && gene.parent && gene.parentIndex)
        text += std::string(" from ") + ParentName(*gene.parent) + ' ' +
                std::to_string(*gene.parentIndex + 1);
    return text;
}

std::string DescribeMissing(const MissingGene& gene)
{
    // The index is zero-based, so the father's first gene reads "missing from father 1".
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
    // The comparisons below use the child's version for all three genomes, so a mismatch fails
    // before any index is built.
    if (mother.version() != version || father.version() != version)
        return Failure{msg::kParentVersionsDiffer};

    const GeneMatchIndex childIndex(child);
    const GeneMatchIndex motherIndex(mother);
    // These indexes serve both the per-gene matching and AddMissing at the end.
    const GeneMatchIndex fatherIndex(father);
    // Genes with no match whose header does not mark them as copies: copies or new, decided
    // together once every gene has been seen.
    std::vector<std::size_t> unmatched;

    ParentComparison result;
    result.genes.reserve(child.geneCount());
    std::optional<Parent> lastParent;
    const auto motherMatches = MatchGenes(childIndex, motherIndex);
    const auto fatherMatches = MatchGenes(childIndex, fatherIndex);
    for (std::size_t index = 0; index < child.geneCount(); ++index) {
        const GeneRecord& gene = child.gene(index);
        const std::optional<std::size_t> inMother = motherMatches[index];
        const std::optional<std::size_t> inFather = fatherMatches[index];
        // Equality needs a match first; a parent with no gene of that key counts as unequal.
        const bool equalsMother = inMother && EqualGenes(gene, mother.gene(*inMother), version);
        const bool equalsFather = inFather && EqualGenes(gene, father.gene(*inFather), version);

        ChildGeneOrigin origin;
        origin.index = index;
        if (equalsMother && equalsFather) {
            origin.origin = GeneOrigin::Both;
            // Both leaves parent unset and, like Mutated and the unmatched kinds, never touches
            // lastParent, so it neither starts nor breaks a run.
            origin.parentIndex = inMother;
        } else if (equalsMother || equalsFather) {
            origin.origin = equalsMother ? GeneOrigin::Mother : GeneOrigin::Father;
            origin.parent = equalsMother ? Parent::Mother : Parent::Father;
            origin.parentIndex = equalsMother ? inMother : inFather;
            // A crossover counts only when a single-parent gene follows one from the other parent;
            // the first such gene just sets lastParent. Example: Mother, Both, Mutated, Father
            // gives one crossover.
            if (lastParent && *lastParent != *origin.parent)
                ++result.crossovers;
            lastParent = origin.parent;
        } else if (inMother || inFather) {
            origin.origin = GeneOrigin::Mutated;
            // The distance of an absent parent is 0 but is never used, since fromMother tests
            // presence first.
            const std::size_t motherDistance =
                inMother ? DifferingByteCount(gene, mother.gene(*inMother), version) : 0;
            const std::size_t fatherDistance =
                inFather ? DifferingByteCount(gene, father.gene(*inFather), version) : 0;
            // Ties go to the mother: distances 3 and 3 pick her, while 4 and 3 pick the father.
            const bool fromMother = inMother && (!inFather || motherDistance <= fatherDistance);
            origin.parent = fromMother ? Parent::Mother : Parent::Father;
            origin.parentIndex = fromMother ? inMother : inFather;
            const Genome& nearer = fromMother ? mother : father;
            // parentIndex is set here because at least one of inMother and inFather holds in this
            // branch.
            origin.changes = GeneDifferences(version, nearer.gene(*origin.parentIndex), gene);
        } else {
            // A nonzero spare byte marks a copy outright; the rest stay New until their contents
            // have been checked.
            origin.origin = gene.spare() != 0 ? GeneOrigin::Duplicate : GeneOrigin::New;
            if (gene.spare() == 0)
                unmatched.push_back(index);
        }
        result.genes.push_back(std::move(origin));
    }
    // This runs after the loop because a copy may stand anywhere in the child, before or after the
    // gene, and matched genes count as copies too.
    const std::vector<bool> copied = HaveCopies(child, unmatched);
    for (std::size_t position = 0; position < unmatched.size(); ++position) {
        if (copied[position])
            result.genes[unmatched[position]].origin = GeneOrigin::Duplicate;
    }

    // Mother first, then father, giving the order that missing keeps.
    AddMissing(motherIndex, Parent::Mother, childIndex, result.missing);
    AddMissing(fatherIndex, Parent::Father, childIndex, result.missing);
    return result;
}

} // namespace hw

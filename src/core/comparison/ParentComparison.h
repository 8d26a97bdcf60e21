#pragma once

#include "core/comparison/GeneDifferences.h"
#include "core/genome/Genome.h"
#include "core/genome/Result.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A child's genome against its mother's and father's: where each of its genes came from, which
// of the parents' genes it lacks, and how often the inheritance switches from one parent to the
// other (the crossovers). Genes are paired as comparison/GeneMatching.h says.
namespace hw {

enum class Parent { Mother, Father };

// Where a child's gene came from.
enum class GeneOrigin {
    Both,      // equal to its match in both parents
    Mother,    // equal to its match in the mother only
    Father,    // equal to its match in the father only
    Mutated,   // a match in at least one parent, equal to neither
    Duplicate, // no match; a copy (header byte 3 set, or the data of another gene of its kind)
    New,       // no match and not a copy
};
inline constexpr std::size_t kGeneOriginCount = 6;

// "both", "mother", "father", "mutated", "duplicate", "new".
const char* GeneOriginName(GeneOrigin origin);
// "mother", "father".
const char* ParentName(Parent parent);

struct ChildGeneOrigin {
    std::size_t index = 0; // in the child, in file order
    GeneOrigin origin = GeneOrigin::New;
    // Mother or Father: that parent; Mutated: the nearer parent (fewer differing bytes, the mother
    // on a tie); nothing for the others.
    std::optional<Parent> parent;
    std::optional<std::size_t> parentIndex; // the match in `parent`; Both: the mother's
    std::vector<ByteChange> changes;        // Mutated: from the nearer parent's gene to the child's
};

// A parent's gene that has no match in the child.
struct MissingGene {
    Parent parent = Parent::Mother;
    std::size_t index = 0; // in that parent
};

struct ParentComparison {
    std::vector<ChildGeneOrigin> genes; // one per child gene, in file order
    std::vector<MissingGene> missing;   // the mother's in file order, then the father's
    // Walking the child's genes from the mother or the father in file order, the number of times
    // the parent changes.
    std::size_t crossovers = 0;

    std::size_t count(GeneOrigin origin) const;
};

// How an origin reads in a listing: "both", "mother", "mutated from father 12" (the nearer
// parent's gene, numbered from 1).
std::string DescribeOrigin(const ChildGeneOrigin& gene);
// "missing from mother 7" (numbered from 1).
std::string DescribeMissing(const MissingGene& gene);

// Fails when the three genomes are not of one version.
Result<ParentComparison> CompareWithParents(const Genome& child, const Genome& mother,
                                            const Genome& father);

} // namespace hw

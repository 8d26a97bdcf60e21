#pragma once

#include "core/comparison/GeneDifferences.h"
#include "core/genome/Genome.h"
#include "core/genome/Result.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// One genome against another: for each gene of the first (here) whether the second (there) has
// it equal, changed or not at all, and the genes of the second that the first lacks; and the
// edits that carry chosen differences of the second onto the first. Genes are paired as
// comparison/GeneMatching.h says.
namespace hw {

enum class GeneDifferenceKind {
    Equal,     // equal to its match there
    Changed,   // a match there that differs
    OnlyHere,  // no match there
    OnlyThere, // a gene there with no match here
};
inline constexpr std::size_t kGeneDifferenceKindCount = 4;

// "equal", "changed", "only here", "only there".
const char* GeneDifferenceName(GeneDifferenceKind kind);

struct GeneDifference {
    GeneDifferenceKind kind = GeneDifferenceKind::Equal;
    std::optional<std::size_t> here;  // the gene's place here, in file order
    std::optional<std::size_t> there; // its match's place there
    std::vector<ByteChange> changes;  // Changed: from here's gene to there's
};

struct GenomeComparison {
    // Here's genes in file order, then there's genes that here lacks, in their order.
    std::vector<GeneDifference> genes;

    std::size_t count(GeneDifferenceKind kind) const;
};

// Fails when the two genomes are not of one version.
Result<GenomeComparison> CompareGenomes(const Genome& here, const Genome& there);

enum class GenomeEditKind { Replace, Insert, Remove };

// One change of the genome here. `index` is the place it is made at, in the genome as the edits
// before it have left it; `there` the gene of the other genome that a Replace or Insert brings.
struct GenomeEdit {
    GenomeEditKind kind = GenomeEditKind::Replace;
    std::size_t index = 0;
    std::optional<std::size_t> there;

    bool operator==(const GenomeEdit&) const = default;
};

// The edits, in the order they are made, that carry the chosen differences (places in
// `comparison.genes`) of there onto here: a changed gene takes the bytes of its match there; a
// gene only there is inserted after the nearest gene before it there that here has, or first
// (several after one gene keep there's order); a gene only here is removed. Equal genes chosen
// change nothing. `comparison` is CompareGenomes(here, there).
std::vector<GenomeEdit> EditsForDifferences(const Genome& here, const Genome& there,
                                            const GenomeComparison& comparison,
                                            std::span<const std::size_t> chosen);

} // namespace hw

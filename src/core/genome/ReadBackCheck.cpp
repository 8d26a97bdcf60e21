/*
 * Checks whether a genome would parse back into the same genes once it is written. A gene's data
 * runs up to the next marker, so data that holds "gene" or "gend", or a header whose marker was
 * altered, would split the genes or end the genome early. A V1 genome without genes is written as
 * "gend" alone, which the reader refuses. Problems are gathered per gene and turned into text, and
 * SameGenes compares two genomes record by record.
 */
#include "core/genome/ReadBackCheck.h"

#include <cstring>

namespace hw {
namespace {

// First "gene" or "gend" in the data. Windows that straddle the end of the data and the next
// marker can never form a marker, since every marker begins with 'g' and none has a 'g' after
// its first byte; so the data alone decides.
std::optional<ReadBackProblem> MarkerInData(const GeneRecord& gene, std::size_t index)
{
    const auto& data = gene.data;
    // The bound `at + 4 <= size` keeps the window inside the data; data shorter than four bytes
    // yields no problem.
    for (std::size_t at = 0; at + 4 <= data.size(); ++at) {
        // Testing for 'g' first skips most bytes cheaply; memcmp then confirms "gen".
        if (data[at] != 'g' || std::memcmp(&data[at], "gen", 3) != 0)
            continue;
        if (data[at + 3] == 'e')
            return ReadBackProblem{index, ReadBackProblemKind::DataContainsGene, at};
        if (data[at + 3] == 'd')
            return ReadBackProblem{index, ReadBackProblemKind::DataContainsEnd, at};
    }
    return std::nullopt;
}

} // namespace

std::vector<ReadBackProblem> FindReadBackProblems(const Genome& genome, GeneSelection which)
{
    std::vector<ReadBackProblem> problems;
    // The index counts every gene, skipped ones included, so it is the position in the genome, not
    // in an exported file.
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        const GeneRecord& gene = genome.gene(index);
        if (which == GeneSelection::SelectedOnly && !gene.selected)
            continue;
        // A gene with an altered marker is reported for that alone; its data is not scanned.
        if (!gene.hasGeneMarker())
            problems.push_back({index, ReadBackProblemKind::MarkerChanged, 0});
        else if (auto inData = MarkerInData(gene, index))
            problems.push_back(*inData);
    }
    return problems;
}

bool WouldWriteUnreadableEmptyV1(const Genome& genome, GeneSelection which)
{
    // Not a problem for V2, whose "dna2gend" parses to an empty genome.
    if (genome.version() == kGenomeV2)
        return false;
    if (which == GeneSelection::All)
        return genome.empty();
    return genome.selectedCount() == 0;
}

std::string UnreadableEmptyV1Text()
{
    return "a V1 file without genes holds only \"gend\" and cannot be opened again";
}

std::string DescribeReadBackProblem(const ReadBackProblem& problem)
{
    const std::string offset = std::to_string(problem.offset);
    switch (problem.kind) {
    case ReadBackProblemKind::MarkerChanged:
        return "its marker is not \"gene\"";
    case ReadBackProblemKind::DataContainsGene:
        return "its data holds \"gene\" at offset " + offset + ", where another gene would begin";
    case ReadBackProblemKind::DataContainsEnd:
        return "its data holds \"gend\" at offset " + offset + ", where the genome would end";
    }
    // Reached only for a kind value outside the enumeration.
    return {};
}

bool SameGenes(const Genome& a, const Genome& b)
{
    // The version is compared because header size and magic depend on it.
    if (a.version() != b.version() || a.geneCount() != b.geneCount())
        return false;
    for (std::size_t index = 0; index < a.geneCount(); ++index) {
        if (!SameBytes(a.gene(index), b.gene(index)))
            return false;
    }
    return true;
}

std::string FirstReadBackProblemText(const Genome& genome)
{
    const auto problems = FindReadBackProblems(genome);
    if (problems.empty())
        return {};
    // Only the first problem is described, numbered from 1 for the user: index 0 appears as gene
    // 1.
    return "gene " + std::to_string(problems.front().index + 1) +
           " would not read back: " + DescribeReadBackProblem(problems.front());
}

} // namespace hw

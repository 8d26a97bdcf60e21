/*
 * Collects findings for each gene from the catalogue fit check and the read-back check. When
 * WouldWriteUnreadableEmptyV1 holds, it adds one finding for the genome as a whole.
 */
#include "GenomeCheck.h"

#include "catalogue/GeneFit.h"
#include "genome/ReadBackCheck.h"

#include <map>

namespace hw::cli {
namespace {

// The editor's own words, without its offer to continue.
std::optional<std::string> CatalogueFinding(GenomeVersion version, const GeneRecord& gene)
{
    // The tests run in order and only the first failure is returned, so an unknown gene is never
    // tested for version or length.
    const GeneFit fit = CheckGeneFit(version, gene);
    if (!fit.known())
        return DescriptionNotFoundText();
    if (!fit.presentInVersion)
        return NotInVersionText(version);
    if (!fit.lengthFits())
        return LengthMismatchText(fit);
    return std::nullopt;
}

} // namespace

std::vector<CheckFinding> CheckGenome(const Genome& genome)
{
    // Keyed by gene index so that each gene's problem is found during the walk in chain order;
    // emplace keeps the first problem when an index repeats.
    std::map<std::size_t, ReadBackProblem> readBack;
    for (const auto& problem : FindReadBackProblems(genome))
        readBack.emplace(problem.index, problem);

    std::vector<CheckFinding> findings;
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        if (auto message = CatalogueFinding(genome.version(), genome.gene(index)))
            findings.push_back({index, *message});
        if (auto problem = readBack.find(index); problem != readBack.end())
            findings.push_back(
                {index, "will not read back: " + DescribeReadBackProblem(problem->second)});
    }
    // This finding has no gene index and always comes after every finding for a gene.
    if (WouldWriteUnreadableEmptyV1(genome)) {
        findings.push_back({std::nullopt, UnreadableEmptyV1Text()});
    }
    return findings;
}

} // namespace hw::cli

#include "GenomeCheck.h"

#include "catalogue/GeneCatalogue.h"
#include "genome/ReadBackCheck.h"

#include <map>

namespace hw::cli {
namespace {

// The editor's own words, without its offer to continue.
std::optional<std::string> CatalogueFinding(GenomeVersion version, const GeneRecord& gene)
{
    const GeneTypeEntry* type = FindGeneType(gene.type());
    const GeneSubtypeEntry* subtype = type ? FindGeneSubtype(*type, gene.subtype()) : nullptr;
    if (subtype == nullptr)
        return "Gene description not found!";
    if (!subtype->presentIn(version))
        return "Genes of this kind should not appear in V" + std::to_string(version) + "!";
    if (gene.dataLength() != subtype->dataLength(version)) {
        return "Expected " + std::to_string(subtype->dataLength(version)) +
               " bytes gene data; found " + std::to_string(gene.dataLength()) + " bytes.";
    }
    return std::nullopt;
}

} // namespace

std::vector<CheckFinding> CheckGenome(const Genome& genome)
{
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
    if (WouldWriteUnreadableEmptyV1(genome)) {
        findings.push_back(
            {std::nullopt,
             "a V1 file without genes holds only \"gend\" and cannot be opened again"});
    }
    return findings;
}

} // namespace hw::cli

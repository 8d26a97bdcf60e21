#include "GenomeIo.h"

#include "CliText.h"
#include "catalogue/GeneCatalogue.h"
#include "genome/GenomeFile.h"
#include "genome/ReadBackCheck.h"

namespace hw::cli {

int ReportFailure(const QString& fileName, const std::string& message, Io& io)
{
    io.err << Text(fileName) << ": " << message << '\n';
    return kExitError;
}

std::unique_ptr<Genome> ReadGenome(const QString& fileName, Io& io)
{
    auto loaded = LoadGenomeFile(fileName);
    if (!loaded) {
        ReportFailure(fileName, loaded.error(), io);
        return nullptr;
    }
    return std::move(loaded).value();
}

int WriteGenomeFile(const QString& fileName, const Genome& genome, Io& io, GeneSelection which)
{
    if (Status saved = SaveGenomeFile(fileName, genome, which); !saved)
        return ReportFailure(fileName, saved.error(), io);

    const auto problems = FindReadBackProblems(genome, which);
    for (const auto& problem : problems) {
        const GeneRecord& gene = genome.gene(problem.index);
        io.err << Text(fileName) << ": gene " << problem.index + 1 << " ("
               << DescribeGeneLine(genome.version(), gene.type(), gene.subtype(), gene.id())
               << ") will not read back: " << DescribeReadBackProblem(problem) << '\n';
    }
    if (WouldWriteUnreadableEmptyV1(genome, which)) {
        io.err << Text(fileName) << ": " << UnreadableEmptyV1Text() << '\n';
        return kExitFindings;
    }
    return problems.empty() ? kExitOk : kExitFindings;
}

} // namespace hw::cli

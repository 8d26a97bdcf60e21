/*
 * Turns the file names a command is given into reads and writes of genome files, where "-" stands
 * for the standard streams and each failure becomes one "FILE: message" line on io.err. ReadGenome
 * loads through LoadGenomeFile and gives null once it has reported. WriteGenomeFile writes to
 * io.out piece by piece or through SaveGenomeFile, then checks what it wrote. It gives kExitError
 * when saving fails, kExitFindings when the write worked but something would not read back the
 * same, and kExitOk otherwise.
 */
#include "cli/GenomeIo.h"

#include "cli/CliText.h"
#include "core/catalogue/GeneCatalogue.h"
#include "core/genome/GenomeFile.h"
#include "core/genome/ReadBackCheck.h"

namespace hw::cli {

int ReportFailure(const QString& fileName, const std::string& message, Io& io)
{
    io.err << FailureText(fileName, message) << '\n';
    return kExitError;
}

int ReportFailure(const QString& fileName, const Failure& failure, Io& io)
{
    io.err << FailureText(fileName, failure.message, failure.detail) << '\n';
    return kExitError;
}

bool IsStandardStream(const QString& fileName)
{
    return fileName == QLatin1String("-");
}

QString InputName(const QString& fileName)
{
    return IsStandardStream(fileName) ? QStringLiteral("standard input") : fileName;
}

QString OutputName(const QString& fileName)
{
    return IsStandardStream(fileName) ? QStringLiteral("standard output") : fileName;
}

QString InputPath(const QString& fileName)
{
    return IsStandardStream(fileName) ? QStringLiteral("/dev/stdin") : fileName;
}

std::unique_ptr<Genome> ReadGenome(const QString& fileName, Io& io)
{
    // InputPath turns "-" into /dev/stdin, so the same loader reads standard input; AlsoStreams
    // lets it read a source that is a stream and not a regular file.
    auto loaded = LoadGenomeFile(InputPath(fileName), SourceKinds::AlsoStreams);
    if (!loaded) {
        // The reader's message alone: the user asked to read, and the message says what failed.
        ReportFailure(InputName(fileName), loaded.error(), io);
        return nullptr;
    }
    return std::move(loaded).value();
}

int WriteGenomeFile(const QString& fileName, const Genome& genome, Io& io, GeneSelection which)
{
    if (IsStandardStream(fileName)) {
        // No status is checked on this path; how io.out fared is left in the stream's own state.
        ForEachGenomePiece(genome, which, [&](std::span<const std::uint8_t> piece) {
            io.out.write(reinterpret_cast<const char*>(piece.data()),
                         static_cast<std::streamsize>(piece.size()));
        });
    } else if (Status saved = SaveGenomeFile(fileName, genome, which); !saved) {
        return ReportFailure(fileName, saved.failure(), io);
    }

    // The check runs on both paths after the write, so the bytes go out as the genome holds them
    // even when problems are found.
    const auto problems = FindReadBackProblems(genome, which);
    for (const auto& problem : problems) {
        const GeneRecord& gene = genome.gene(problem.index);
        const std::string described =
            DescribeGeneLine(genome.version(), gene.type(), gene.subtype(), gene.id());
        // problem.index counts from 0 and the message counts from 1, so the gene at index 0 is
        // reported as gene 1.
        io.err << FailureText(OutputName(fileName),
                              WillNotReadBackText(problem.index + 1, described,
                                                  DescribeReadBackProblem(problem)))
               << '\n';
    }
    // This check comes last and gives kExitFindings even when no gene was listed above.
    if (WouldWriteUnreadableEmptyV1(genome, which)) {
        io.err << FailureText(OutputName(fileName), UnreadableEmptyV1Text()) << '\n';
        return kExitFindings;
    }
    return problems.empty() ? kExitOk : kExitFindings;
}

} // namespace hw::cli

/*
 * Implements search and inject, the two commands that work with the stored copy of a named gene.
 * Both take GENOME and NAME. ReadNamedGeneInput checks the name first, then reads the genome, then
 * loads the stored genome for that genome's version, and it stops at the first failure. search
 * reports the genes marked found; inject merges the stored genes into the genome, writes the
 * result to -o, and only then prints the merge report.
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/GenomeIo.h"
#include "cli/MergeReport.h"
#include "core/genome/GeneMerge.h"
#include "core/genome/StoredGenes.h"

namespace hw::cli {
namespace {

// The named gene the argument names, or nothing after a message listing the six names.
std::optional<NamedGene> NamedGeneArgument(const CommandLine& line, const QString& name, Io& io)
{
    // When the name matches no named gene, the usage message lists every name from StoredGenes,
    // joined by ", ".
    const auto which = NamedGeneFromName(Text(name));
    if (!which) {
        QStringList names;
        for (const StoredGene& stored : StoredGenes())
            names << FromText(stored.name);
        // The status from usageError is dropped: the empty result is all the caller needs to stop.
        line.usageError(
            QString::fromLatin1(kNoNamedGene).arg(name, names.join(QStringLiteral(", "))), io);
    }
    return which;
}

// The genome GENOME and the stored genome of the named gene NAME for its version, read from the
// two positional arguments; nothing after a message.
struct NamedGeneInput {
    // Both genomes are owned here; stored holds the genes loaded for GENOME's version.
    std::unique_ptr<Genome> genome;
    std::unique_ptr<Genome> stored;
};

std::optional<NamedGeneInput> ReadNamedGeneInput(const CommandLine& line, Io& io)
{
    // The name is checked before any file is read, so a misspelt name fails without opening
    // GENOME.
    const auto which = NamedGeneArgument(line, line.positional().at(1), io);
    if (!which)
        return std::nullopt;
    auto genome = ReadGenome(line.positional().at(0), io);
    if (!genome)
        return std::nullopt;
    // The version comes from the genome just read, so the stored genes are always those of
    // GENOME's version.
    auto stored = LoadStoredGenome(*which, genome->version());
    if (!stored) {
        io.err << stored.error() << '\n';
        return std::nullopt;
    }
    return NamedGeneInput{std::move(genome), std::move(stored).value()};
}

int RunSearch(const QStringList& arguments, Io& io)
{
    CommandLine line(SearchCommand().info);
    if (auto done = line.parse(arguments, 2, 2, io))
        return *done;
    auto input = ReadNamedGeneInput(line, io);
    if (!input)
        return kExitError;
    Genome& genome = *input->genome;

    // A failed search prints its error and returns; otherwise the loop below reports every gene
    // whose found flag is set.
    auto searched = SearchGenes(genome, *input->stored);
    if (!searched) {
        io.err << searched.error() << '\n';
        return kExitError;
    }
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        if (genome.gene(index).found)
            io.out << "found " << index + 1 << '\t'
                   << GeneSummary(genome.version(), genome.gene(index)) << '\n';
    }
    io.out << searched->message << '\n';
    // The exit status is 0 only with at least one find and no miss. For example, 3 finds and 1
    // miss give kExitFindings, and so do 0 finds and 0 misses.
    return searched->finds > 0 && searched->misses == 0 ? kExitOk : kExitFindings;
}

int RunInject(const QStringList& arguments, Io& io)
{
    CommandLine line(InjectCommand().info, {OutputOption()});
    if (auto done = line.parse(arguments, 2, 2, io))
        return *done;
    // The output argument is checked before any input is read, so a bad -o fails early.
    const auto out = OutputArgument(line, io);
    if (!out)
        return kExitError;
    auto input = ReadNamedGeneInput(line, io);
    if (!input)
        return kExitError;
    Genome& genome = *input->genome;

    // After the merge, genome itself is written and reported as the merged genome.
    auto merged = MergeGenes(genome, *input->stored);
    if (!merged) {
        io.err << merged.error() << '\n';
        return kExitError;
    }
    // The report follows only a write that did not fail. When OUT is a standard stream, the report
    // goes to the error stream so that standard output holds only the written genome.
    const int written = WriteGenomeFile(*out, genome, io);
    if (written != kExitError) {
        Io report{IsStandardStream(*out) ? io.err : io.out, io.err};
        PrintMerge(merged.value(), genome, report);
    }
    // The write's status becomes the command's exit status.
    return written;
}

} // namespace

const Command& SearchCommand()
{
    static const Command command{
        {"search", "GENOME NAME", "Look for one of the six named genes in a genome.",
         "NAME is Highlander, Sweet, Zeus, Bacchus, Gaia or Saturn, in any case. Searches as\n"
         "the editor's Search menu does, with the stored gene of GENOME's version: the first\n"
         "gene of the stored gene's type, sub type and sub type number is found when its data\n"
         "equal the stored gene's. Prints \"found N\" for each gene found, then the editor's\n"
         "message (\"All genes could be found and have been marked.\", \"Could not find even\n"
         "one gene.\"). Exit status 0 when every stored gene was found, 1 otherwise."},
        RunSearch};
    return command;
}

const Command& InjectCommand()
{
    static const Command command{
        {"inject", "GENOME NAME -o OUT", "Inject one of the six named genes into a genome.",
         "NAME is Highlander, Sweet, Zeus, Bacchus, Gaia or Saturn, in any case. Injects as\n"
         "the editor's Mutations menu does, with the stored gene of GENOME's version: it\n"
         "replaces the first gene of its type, sub type and sub type number in place, or is\n"
         "appended. Prints \"replaced N\" or \"appended N\" and the editor's message (on\n"
         "standard error with -o -), and writes the result to OUT."},
        RunInject};
    return command;
}

} // namespace hw::cli

/*
 * Exports chosen genes of a genome to a gene export file, and merges such a file back into a
 * genome. Export takes every --gene as a full T/S/N identity, marks each gene that matches as
 * selected, fails on an identity that matches nothing, and writes only the selected genes. Import
 * reads both inputs, merges them with ImportGenes, writes the result, and only after a write that
 * did not fail prints the merge report.
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/GeneSelector.h"
#include "cli/GenomeIo.h"
#include "cli/MergeReport.h"
#include "core/genome/GeneExchange.h"

namespace hw::cli {
namespace {

int RunExport(const QStringList& arguments, Io& io)
{
    const QCommandLineOption geneOption(
        QStringLiteral("gene"),
        QStringLiteral("A gene to export, by gene type, sub type and sub type number in hex "
                       "(T/S/N, e.g. 1/2/1C). Give it once for each; at least once."),
        QStringLiteral("T/S/N"));
    CommandLine line(ExportCommand().info, {geneOption, OutputOption()});
    if (auto done = line.parse(arguments, 1, 2, io))
        return *done;
    const auto out = OutputArgument(line, io, 1);
    if (!out)
        return kExitError;
    // Every occurrence of --gene, in the order given.
    const QStringList wanted = line.values(geneOption.names().first());
    if (wanted.isEmpty())
        return line.usageError(QString::fromLatin1(kNoGeneOption), io);

    std::vector<GeneSelector> identities;
    for (const QString& text : wanted) {
        // Export names whole identities: a gene type alone would be too easy to give by mistake.
        const auto identity = ParseGeneSelector(text);
        // complete() demands all three numbers: "0/0", which selectors accept elsewhere, is
        // refused here.
        if (!identity || !identity->complete()) {
            return line.usageError(QString::fromLatin1(kGeneOptionNotIdentity).arg(text), io);
        }
        identities.push_back(*identity);
    }

    const QString in = line.positional().at(0);
    auto genome = ReadGenome(in, io);
    if (!genome)
        return kExitError;
    // Each identity must match at least one gene; the first that matches none stops the command
    // before anything is written. --gene 1/2/1C marks every gene 01/02/1C, however many there are.
    for (const GeneSelector& identity : identities) {
        bool any = false;
        for (const auto& gene : genome->genes()) {
            if (identity.matches(*gene)) {
                gene->selected = true;
                any = true;
            }
        }
        if (!any) {
            return ReportFailure(InputName(in), kNoGene + identity.text(), io);
        }
    }
    // SelectedOnly writes just the genes marked above, in the genome's order.
    return WriteGenomeFile(*out, *genome, io, GeneSelection::SelectedOnly);
}

int RunImport(const QStringList& arguments, Io& io)
{
    CommandLine line(ImportCommand().info, {OutputOption()});
    if (auto done = line.parse(arguments, 2, 2, io))
        return *done;
    // No alias: both positional arguments are inputs, so the output can only be named by -o.
    const auto out = OutputArgument(line, io);
    // GENOME and GEX could both be "-", and standard input can be read only once.
    if (!out || ReadsStandardInputTwice(line, line.positional(), io))
        return kExitError;

    auto genome = ReadGenome(line.positional().at(0), io);
    if (!genome)
        return kExitError;
    const QString exportFile = line.positional().at(1);
    auto imported = ImportGenes(InputPath(exportFile), *genome, SourceKinds::AlsoStreams);
    // The failure names the export file, and nothing is written.
    if (!imported)
        return ReportFailure(InputName(exportFile), imported.error(), io);
    const int written = WriteGenomeFile(*out, *genome, io);
    // The report is printed only after a write that did not fail, so it describes a file that
    // exists.
    if (written != kExitError) {
        // With -o -, standard output carries the genome, so the report's lines go to io.err;
        // errors go to io.err either way.
        Io report{IsStandardStream(*out) ? io.err : io.out, io.err};
        PrintMerge(imported.value(), *genome, report);
    }
    return written;
}

} // namespace

const Command& ExportCommand()
{
    static const Command command{
        {"export", "IN -o OUT --gene T/S/N...", "Write chosen genes of a genome to an export file.",
         "Writes every gene of IN whose gene type, sub type and sub type number match a --gene\n"
         "to OUT (a \".gex\" gene export file: the genome format holding only those genes, in\n"
         "IN's order), as the editor's \"Export selected\" does. The three numbers are hex, as\n"
         "the gene list shows them: --gene 1/2/1C is \"01 biochemistry / 02 reactions / 1C\".\n"
         "A --gene that matches no gene of IN is an error, and nothing is written.\n"
         "'export IN OUT --gene ...' is the same as 'export IN -o OUT --gene ...'."},
        RunExport};
    return command;
}

const Command& ImportCommand()
{
    static const Command command{
        {"import", "GENOME GEX -o OUT", "Merge the genes of an export file into a genome.",
         "Merges as the editor's \"Import\" does: each gene of GEX replaces the first gene of\n"
         "GENOME with the same gene type, sub type and sub type number, in its place, or is\n"
         "appended at the end. Prints \"replaced N\" or \"appended N\" for each gene with its\n"
         "number in the result, then the editor's message, and writes the result to OUT.\n"
         "GEX must have GENOME's version (\"Import file must be V2 genome!\"). With -o -, the\n"
         "lines go to standard error."},
        RunImport};
    return command;
}

} // namespace hw::cli

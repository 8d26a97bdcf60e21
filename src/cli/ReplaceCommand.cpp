/*
 * Runs the replace command: reads a creature export and a genome, has ReplaceExportGenome put the
 * genome's genes in place of the export's own, and writes the new export bytes to OUT. A failed
 * replacement is reported against the export's name.
 */
#include "cli/ArchiveIo.h"
#include "cli/Commands.h"
#include "cli/GenomeIo.h"

namespace hw::cli {
namespace {

int RunReplace(const QStringList& arguments, Io& io)
{
    CommandLine line(ReplaceCommand().info, {OutputOption()});
    // Exactly two positionals, the export and then the genome; at most one of them may come from
    // standard input.
    if (auto done = line.parse(arguments, 2, 2, io))
        return *done;
    const auto out = OutputArgument(line, io);
    if (!out || ReadsStandardInputTwice(line, line.positional(), io))
        return kExitError;
    const QString exportName = line.positional().at(0);
    const auto creature = ReadCreatureExport(exportName, io);
    if (!creature)
        return kExitError;
    const auto genome = ReadGenome(line.positional().at(1), io);
    if (!genome)
        return kExitError;
    const auto replaced = ReplaceExportGenome(creature->bytes, *genome);
    if (!replaced)
        return ReportFailure(InputName(exportName), replaced.failure(), io);
    // The exit status is whatever writing the archive returns.
    return WriteArchiveBytes(*out, replaced.value(), io);
}

} // namespace

const Command& ReplaceCommand()
{
    static const Command command{
        {"replace", "FILE.exp GENOME.gen -o OUT.exp",
         "Write an exported creature with another genome in place of its own.",
         "Only the genes and the CGenome object's length field change; every other byte of the\n"
         "export is written as it was. The creature's brain, organs and chemistry were built\n"
         "from its old genome and stay as they are. The genome and the export must be of the\n"
         "same version (\"The genome and the export must be of the same version.\")."},
        RunReplace};
    return command;
}

} // namespace hw::cli

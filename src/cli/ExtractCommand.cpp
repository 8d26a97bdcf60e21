/*
 * Registers the extract command, which reads one creature export and writes its genome to the file
 * named by the output option. The run needs exactly one positional argument. It resolves the
 * output, reads the export, then writes, and returns an error status at the first step that fails.
 */
#include "cli/ArchiveIo.h"
#include "cli/Commands.h"
#include "cli/GenomeIo.h"

namespace hw::cli {
namespace {

int RunExtract(const QStringList& arguments, Io& io)
{
    CommandLine line(ExtractCommand().info, {OutputOption()});
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    // The output is resolved before the export is read, so a missing or bad -o fails without
    // opening the export.
    const auto out = OutputArgument(line, io);
    if (!out)
        return kExitError;
    const auto creature = ReadCreatureExport(line.positional().at(0), io);
    if (!creature)
        return kExitError;
    return WriteGenomeFile(*out, *creature->genome, io);
}

} // namespace

const Command& ExtractCommand()
{
    static const Command command{
        {"extract", "FILE.exp -o OUT.gen", "Write the genome of an exported creature to a file.",
         "The genome is the creature's CGenome object, of the export's version; a V2 genome\n"
         "file gets the \"dna2\" the export leaves out. An export with no CGenome object, with\n"
         "more than one, or whose genes do not end in \"gend\" exactly where its length field\n"
         "says is refused."},
        RunExtract};
    return command;
}

} // namespace hw::cli

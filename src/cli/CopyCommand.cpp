/*
 * Reads one genome and writes all of its genes to the file named by -o or by the second positional
 * argument.
 */
#include "cli/Commands.h"
#include "cli/GenomeIo.h"

namespace hw::cli {
namespace {

int RunCopy(const QStringList& arguments, Io& io)
{
    CommandLine line(CopyCommand().info, {OutputOption()});
    if (auto done = line.parse(arguments, 1, 2, io))
        return *done;
    // parse allows one or two positional arguments; alias 1 lets the second one serve as OUT.
    const auto out = OutputArgument(line, io, 1);
    if (!out)
        return kExitError;
    auto genome = ReadGenome(line.positional().at(0), io);
    if (!genome)
        return kExitError;
    // WriteGenomeFile's exit code becomes the command's own.
    return WriteGenomeFile(*out, *genome, io);
}

} // namespace

const Command& CopyCommand()
{
    static const Command command{
        {"copy", "IN -o OUT", "Read a genome and write all of its genes to another file.",
         "OUT is replaced only once it has been written completely. A valid genome comes out\n"
         "byte for byte as it went in, except for anything that stood after its end marker.\n"
         "'copy IN OUT' is the same as 'copy IN -o OUT'."},
        RunCopy};
    return command;
}

} // namespace hw::cli

/*
 * Runs the sample command: takes no positional arguments, needs a version chosen with --v1 or --v2
 * and an OUT, and writes the genome MakeSampleGenome builds for that version.
 */
#include "cli/Commands.h"
#include "cli/GenomeIo.h"
#include "cli/SampleGenome.h"
#include "cli/VersionOptions.h"

namespace hw::cli {
namespace {

int RunSample(const QStringList& arguments, Io& io)
{
    CommandLine line(SampleCommand().info, VersionOptions(QStringLiteral("Make a V1 genome."),
                                                          QStringLiteral("Make a V2 genome.")) +
                                               QList<QCommandLineOption>{OutputOption()});
    if (auto done = line.parse(arguments, 0, 0, io))
        return *done;
    // No fallback version is passed; when ChosenVersion gives none, the command ends with
    // kExitError before OUT is even checked.
    const auto version = ChosenVersion(line, io, std::nullopt);
    if (!version)
        return kExitError;
    const auto out = OutputArgument(line, io);
    if (!out)
        return kExitError;
    return WriteGenomeFile(*out, *MakeSampleGenome(*version), io);
}

} // namespace

const Command& SampleCommand()
{
    static const Command command{
        {"sample", "--v1|--v2 -o OUT", "Write a sample genome with one gene of every kind.",
         "Writes a genome of the chosen version holding one gene of every kind that version\n"
         "knows, in catalogue order, each with the data length the catalogue gives and values\n"
         "that make sense for its kind (a lobe that fits the brain grid, chemicals that exist,\n"
         "...). The examples bundled with Helixwright are made by it."},
        RunSample};
    return command;
}

} // namespace hw::cli

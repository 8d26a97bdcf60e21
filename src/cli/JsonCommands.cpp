/*
 * Implements the dump and build commands. dump reads a genome file and streams it to io.out as
 * JSON. build reads JSON text, up to kMaxGenomeJsonSize, from a file or standard input and turns
 * it into a genome with GenomeFromJson. It then writes the genome with WriteGenomeFile and returns
 * that function's exit status. Each failure is reported against the input's name before kExitError
 * is given.
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/GenomeIo.h"
#include "cli/GenomeJson.h"
#include "core/files/SafeFile.h"
#include "core/genome/GenomeMessages.h"

namespace hw::cli {
namespace {

int RunDump(const QStringList& arguments, Io& io)
{
    CommandLine line(DumpCommand().info);
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    auto genome = ReadGenome(line.positional().at(0), io);
    if (!genome)
        return kExitError;
    // The JSON is written gene by gene, so only one gene's text is held at a time.
    WriteGenomeJson(io.out, *genome);
    return kExitOk;
}

// The whole text of the file, "-" being standard input; nothing after a message. Text longer
// than any genome's JSON is refused after reading just past the limit.
std::optional<QByteArray> ReadText(const QString& fileName, Io& io)
{
    ReadRequest request;
    // The limit and its message are the ones GenomeJson.h gives for JSON text; AlsoStreams lets
    // "-" and pipes be read.
    request.limit = kMaxGenomeJsonSize;
    request.tooLarge = kJsonTooLarge;
    request.kinds = SourceKinds::AlsoStreams;
    auto bytes = ReadWholeFile(InputPath(fileName), request);
    if (!bytes) {
        ReportFailure(InputName(fileName), bytes.error(), io);
        return std::nullopt;
    }
    // The bytes are copied into the QByteArray the JSON parser takes.
    return QByteArray(reinterpret_cast<const char*>(bytes->data()),
                      static_cast<qsizetype>(bytes->size()));
}

int RunBuild(const QStringList& arguments, Io& io)
{
    CommandLine line(BuildCommand().info, {OutputOption()});
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    // The output option is checked before any input is read, so a bad -o ends the command without
    // reading standard input.
    const auto out = OutputArgument(line, io);
    if (!out)
        return kExitError;

    const QString jsonFile = line.positional().at(0);
    const auto text = ReadText(jsonFile, io);
    if (!text)
        return kExitError;
    auto genome = GenomeFromJson(*text);
    if (!genome)
        return ReportFailure(InputName(jsonFile), genome.error(), io);
    // The genome is written only when it parsed in full; the status is kExitOk, kExitFindings or
    // kExitError from WriteGenomeFile.
    return WriteGenomeFile(*out, *genome.value(), io);
}

} // namespace

const Command& DumpCommand()
{
    static const Command command{
        {"dump", "FILE", "Print a genome as JSON.",
         "Prints the genome as a JSON object: its version, then each gene's marker, header\n"
         "bytes and data bytes, every byte as two hex digits, and the gene's description for\n"
         "the reader. 'build' turns the text back into the same bytes. The form is described\n"
         "in " HW_DOC_DIR "/genome-json.md."},
        RunDump};
    return command;
}

const Command& BuildCommand()
{
    static const Command command{
        {"build", "JSON -o OUT", "Write the genome a JSON text describes.",
         "Reads JSON in the form 'dump' prints (\"-\" reads standard input) and writes the\n"
         "genome to OUT exactly as described. Descriptions are not read. Text that is not JSON\n"
         "is refused with its line and column, JSON that is no genome with the path of the\n"
         "first wrong value (\"$.genes[2].flags: expected two hex digits, e.g. \\\"0E\\\"\").\n"
         "A gene whose marker is not \"gene\" or whose data hold \"gene\" or \"gend\" is\n"
         "written as described, but would not read back so: it is named on standard error\n"
         "and the exit status is 1."},
        RunBuild};
    return command;
}

} // namespace hw::cli

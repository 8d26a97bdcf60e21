/*
 * Implements notes, with two actions chosen by the first positional argument. dump reads a .gno
 * file and prints it as JSON. build reads a JSON file, turns it into notes and writes them to -o,
 * or writes their bytes to standard output when -o names a standard stream. Each failing step
 * reports the file it concerns and returns an error status.
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/GenomeIo.h"
#include "cli/GenomeJson.h"
#include "cli/NotesJson.h"
#include "core/files/SafeFile.h"
#include "core/notes/GeneNotesFile.h"
#include "core/notes/GeneNotesFormat.h"

namespace hw::cli {
namespace {

int RunNotesDump(const CommandLine& line, Io& io)
{
    // parse allows one or two positional arguments, so each action checks its own count and gives
    // its own usage message.
    if (line.positional().size() != 2)
        return line.usageError(QString::fromLatin1(kNotesDumpArguments), io);
    const QString in = line.positional().at(1);
    // AlsoStreams lets the input be a standard stream as well as a file.
    auto notes = LoadGeneNotesFile(InputPath(in), SourceKinds::AlsoStreams);
    if (!notes)
        return ReportFailure(InputName(in), notes.failure(), io);
    WriteNotesJson(io.out, notes.value());
    return kExitOk;
}

int RunNotesBuild(const CommandLine& line, Io& io)
{
    if (line.positional().size() != 2)
        return line.usageError(QString::fromLatin1(kNotesBuildArguments), io);
    const auto out = OutputArgument(line, io);
    if (!out)
        return kExitError;
    const QString jsonFile = line.positional().at(1);
    ReadRequest request;
    // The JSON file is read with a size limit, so an oversized input fails with kJsonTooLarge
    // before any parsing.
    request.limit = kMaxGenomeJsonSize;
    request.tooLarge = kJsonTooLarge;
    request.kinds = SourceKinds::AlsoStreams;
    auto text = ReadWholeFile(InputPath(jsonFile), request);
    if (!text)
        return ReportFailure(InputName(jsonFile), text.failure(), io);
    // The bytes are wrapped in a QByteArray for the parser, with the size cast to qsizetype.
    auto notes = NotesFromJson(QByteArray(reinterpret_cast<const char*>(text->data()),
                                          static_cast<qsizetype>(text->size())));
    if (!notes)
        return ReportFailure(InputName(jsonFile), notes.error(), io);
    // For a standard stream the file bytes are built in memory and written out directly; otherwise
    // SaveGeneNotesFile writes the file.
    if (IsStandardStream(*out)) {
        auto bytes = WriteGeneNotes(notes.value());
        if (!bytes)
            return ReportFailure(InputName(jsonFile), bytes.error(), io);
        io.out.write(reinterpret_cast<const char*>(bytes->data()),
                     static_cast<std::streamsize>(bytes->size()));
        return kExitOk;
    }
    // This failure names the output file; the earlier failures name the JSON input.
    if (Status saved = SaveGeneNotesFile(*out, notes.value()); !saved)
        return ReportFailure(OutputName(*out), saved.failure(), io);
    return kExitOk;
}

int RunNotes(const QStringList& arguments, Io& io)
{
    CommandLine line(NotesCommand().info, {OutputOption()});
    // -o is accepted for both actions, but dump never reads it.
    if (auto done = line.parse(arguments, 1, 2, io))
        return *done;
    const QString action = line.positional().at(0);
    // Actions are compared case-sensitively; any other word is a usage error that names it.
    if (action == QLatin1String("dump"))
        return RunNotesDump(line, io);
    if (action == QLatin1String("build"))
        return RunNotesBuild(line, io);
    return line.usageError(QString::fromLatin1(kNotesAction).arg(action), io);
}

} // namespace

const Command& NotesCommand()
{
    static const Command command{
        {"notes", "dump GNO | build JSON -o GNO", "Print gene notes as JSON, or write them.",
         "'notes dump FILE.gno' prints the gene notes file (\".gno\": a caption and a comment\n"
         "for genes, by gene type, sub type and id) as a JSON object; 'notes build FILE.json\n"
         "-o FILE.gno' writes the notes the JSON describes. Texts are the stored ones, rich\n"
         "text included, read as Windows-1252; building what dump printed gives the same bytes.\n"
         "A text with characters that Windows-1252 lacks is refused. The form is described in\n"
         "" HW_DOC_DIR "/cli-json.md."},
        RunNotes};
    return command;
}

} // namespace hw::cli

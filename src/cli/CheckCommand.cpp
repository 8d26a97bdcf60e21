#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/GeneIndexJson.h"
#include "cli/GenomeIo.h"
#include "cli/JsonWriter.h"
#include "core/check/FindingCodes.h"
#include "core/check/GenomeCheck.h"
#include "core/check/NotesCheck.h"
#include "core/notes/GeneNotesFile.h"

#include <QFileInfo>

namespace hw::cli {
namespace {

void WriteCheckJson(const Genome& genome, const GenomeFindings& findings, std::ostream& out)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("version");
    json.value(static_cast<std::size_t>(genome.version()));
    json.key("clean");
    json.value(findings.empty());
    json.key("findings");
    json.beginArray();
    for (const auto& finding : findings) {
        json.beginObject();
        if (finding.gene) {
            WriteGeneKeys(json, genome.version(), genome.gene(*finding.gene), finding.gene);
        } else {
            json.key("number");
            json.null();
        }
        WriteOptionalIndex(json, "index", finding.gene);
        json.key("code");
        json.value(std::string(finding.code));
        json.key("message");
        json.value(finding.message);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.finish();
}

// The notes the check reads with the genome: the file --notes names, else the one beside a genome
// file when there is one, as the editor opens it; none (no notes to check) when there is no such
// file. Nothing after "FILE: message" when a notes file cannot be read: that stops the check, as
// a genome that cannot be read does.
std::optional<GeneNotes> ReadNotesFor(const CommandLine& line, const QString& genomeName, Io& io)
{
    QString notesName = line.value(QStringLiteral("notes"));
    if (notesName.isEmpty()) {
        if (IsStandardStream(genomeName))
            return GeneNotes{};
        notesName = GeneNotesFileBeside(genomeName);
        if (!QFileInfo::exists(notesName))
            return GeneNotes{};
    }
    auto notes = LoadGeneNotesFile(InputPath(notesName), SourceKinds::AlsoStreams);
    if (!notes) {
        ReportFailure(InputName(notesName), notes.failure(), io);
        return std::nullopt;
    }
    return std::move(notes).value();
}

int RunCheck(const QStringList& arguments, Io& io)
{
    const QCommandLineOption notesOption(
        QStringLiteral("notes"),
        QStringLiteral("The gene notes to check with the genome (default: the .gno file beside "
                       "it, when there is one)."),
        QStringLiteral("FILE.gno"));
    CommandLine line(
        CheckCommand().info,
        {notesOption, JsonOption(QStringLiteral("whether the genome is clean and its findings"))});
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    const QString genomeName = line.positional().at(0);
    auto genome = ReadGenome(genomeName, io);
    if (!genome)
        return kExitError;
    const auto notes = ReadNotesFor(line, genomeName, io);
    if (!notes)
        return kExitError;

    const GenomeFindings findings = CheckGenomeWithNotes(*genome, &*notes);
    if (line.isSet(QStringLiteral("json"))) {
        WriteCheckJson(*genome, findings, io.out);
        return findings.empty() ? kExitOk : kExitFindings;
    }
    for (const auto& finding : findings) {
        if (finding.gene) {
            io.out << *finding.gene + 1 << '\t'
                   << GeneSummary(genome->version(), genome->gene(*finding.gene)) << '\t';
        }
        io.out << finding.code << '\t' << finding.message << '\n';
    }
    return findings.empty() ? kExitOk : kExitFindings;
}

// The help, with the codes as the genome check has them.
std::string CheckDetails()
{
    std::string details =
        "Reports, one line per finding, what the genome check finds: the number of the gene,\n"
        "its header and description (left out for a finding about the genome as a whole), the\n"
        "finding's code and its text, separated by tabs. Findings about the genome as a whole\n"
        "come first, then each gene's in file order. Among them are the genes the editor asks\n"
        "about before it edits them (\"Gene description not found!\", \"Genes of this kind\n"
        "should not appear in V1!\", \"Expected 9 bytes gene data; found 8 bytes.\") and genes\n"
        "that would not read back as they are written. The gene notes beside the genome (its\n"
        "name with .gno), or those --notes names, are checked with it: notes whose gene the\n"
        "genome does not hold are findings about the genome as a whole.\n"
        "Codes:";
    std::size_t column = 6;
    for (const char* code : finding::kAllCodes) {
        const std::size_t width = std::string_view(code).size() + 1;
        if (column + width > 78) {
            details += "\n ";
            column = 1;
        }
        details += ' ';
        details += code;
        column += width;
    }
    details +=
        "\nPrints nothing for a clean genome. Exit status 0 when clean, 1 when something was\n"
        "reported.";
    return details;
}

} // namespace

const Command& CheckCommand()
{
    static const std::string details = CheckDetails();
    static const Command command{{"check", "[--json] FILE",
                                  "Report what the genome check finds in a genome.",
                                  details.c_str()},
                                 RunCheck};
    return command;
}

} // namespace hw::cli

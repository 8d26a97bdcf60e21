/*
 * Runs the genome check from the command line. RunCheck parses the options, then reads the genome,
 * its gene notes and any baseline genomes. It checks the genome with its notes, drops the findings
 * the baselines share, and prints the rest as tab-separated lines or as one JSON document. The
 * most severe finding, measured against --fail-on, sets the exit status. CheckCommand gives the
 * command table a static entry whose help is built once from the severity table.
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/GeneIndexJson.h"
#include "cli/GenomeIo.h"
#include "cli/JsonWriter.h"
#include "core/check/CheckBaseline.h"
#include "core/check/FindingSeverity.h"
#include "core/check/GenomeCheck.h"
#include "core/check/NotesCheck.h"
#include "core/notes/GeneNotesFile.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <vector>

namespace hw::cli {
namespace {

// Printed after the baseline's name when its version differs from the checked genome's, so
// findings of different versions are never compared.
constexpr const char* kBaselineVersionDiffers =
    "the baseline is of another version than the genome checked.";

// The JSON form: the genome's version, whether no finding is reported, whether the check
// passed (no finding at or above --fail-on), and the findings with their severities.
void WriteCheckJson(const Genome& genome, const GenomeFindings& findings, Severity failOn,
                    bool passed, std::ostream& out)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("version");
    json.value(static_cast<std::size_t>(genome.version()));
    // "clean" looks at the findings left after the baseline filter, so a genome whose findings all
    // come from its baselines reports clean.
    json.key("clean");
    json.value(findings.empty());
    json.key("fail_on");
    json.value(std::string(SeverityName(failOn)));
    json.key("passed");
    json.value(passed);
    json.key("findings");
    json.beginArray();
    for (const auto& finding : findings) {
        json.beginObject();
        // A finding tied to a gene carries that gene's keys; one about the whole genome gets a
        // null number instead.
        if (finding.gene) {
            WriteGeneKeys(json, genome.version(), genome.gene(*finding.gene), finding.gene);
        } else {
            json.key("number");
            json.null();
        }
        WriteOptionalIndex(json, "index", finding.gene);
        json.key("code");
        json.value(std::string(finding.code));
        json.key("severity");
        json.value(std::string(SeverityName(SeverityOf(finding.code))));
        json.key("message");
        json.value(finding.message);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.finish();
}

// One line per finding, always six fields: the gene's number, header and description (each "-"
// for the genome as a whole), the severity, the code and the text.
void WriteCheckText(const Genome& genome, const GenomeFindings& findings, std::ostream& out)
{
    for (const auto& finding : findings) {
        if (finding.gene) {
            // Indices count from 0 and numbers from 1, so the gene at index 0 prints as 1.
            // GeneSummary supplies the header and the description as two tab-separated fields.
            out << *finding.gene + 1 << '\t'
                << GeneSummary(genome.version(), genome.gene(*finding.gene)) << '\t';
        } else {
            // Three dashes stand in for the number, header and description, so every line keeps
            // its six fields.
            out << "-\t-\t-\t";
        }
        out << SeverityName(SeverityOf(finding.code)) << '\t' << finding.code << '\t'
            << finding.message << '\n';
    }
}

// The notes the check reads with the genome: the file --notes names, else the one beside a genome
// file when there is one, as the editor opens it; none (no notes to check) when there is no such
// file. Nothing after "FILE: message" when a notes file cannot be read: that stops the check, as
// a genome that cannot be read does.
std::optional<GeneNotes> ReadNotesFor(const CommandLine& line, const QString& genomeName, Io& io)
{
    // A file named by --notes is read whether or not it exists, so a wrong name is reported rather
    // than passed over.
    QString notesName = line.value(QStringLiteral("notes"));
    if (notesName.isEmpty()) {
        // A genome read from standard input has no file beside it, so there are no notes to look
        // for.
        if (IsStandardStream(genomeName))
            return GeneNotes{};
        notesName = GeneNotesFileBeside(genomeName);
        // A missing notes file beside the genome is not an error; only one that exists but cannot
        // be read stops the check.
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

// The baselines --baseline names, each with its own findings (its notes are not read: notes
// belong to the genome being checked). Nothing after the message when one cannot be read or is of
// another version.
std::optional<std::vector<CheckBaseline>> ReadBaselines(const QStringList& names,
                                                        const Genome& genome,
                                                        std::vector<std::unique_ptr<Genome>>& kept,
                                                        Io& io)
{
    std::vector<CheckBaseline> baselines;
    for (const QString& name : names) {
        auto baseline = ReadGenome(name, io);
        if (!baseline)
            return std::nullopt;
        if (baseline->version() != genome.version()) {
            io.err << InputName(name).toStdString() << ": " << kBaselineVersionDiffers << '\n';
            return std::nullopt;
        }
        // CheckBaseline is given the raw pointer, so get() is taken before the unique_ptr moves
        // into kept. Moving the unique_ptr does not move the genome it owns, so the pointer stays
        // valid for as long as kept lives.
        baselines.push_back({baseline.get(), CheckGenomeRules(*baseline)});
        kept.push_back(std::move(baseline));
    }
    return baselines;
}

int RunCheck(const QStringList& arguments, Io& io)
{
    const QCommandLineOption notesOption(
        QStringLiteral("notes"),
        QStringLiteral("The gene notes to check with the genome (default: the .gno file beside "
                       "it, when there is one)."),
        QStringLiteral("FILE.gno"));
    const QCommandLineOption failOnOption(
        QStringLiteral("fail-on"),
        QStringLiteral("Exit 1 when a finding of this severity or above is reported: error, "
                       "warning (default) or note."),
        QStringLiteral("SEVERITY"), QStringLiteral("warning"));
    const QCommandLineOption baselineOption(
        QStringLiteral("baseline"),
        QStringLiteral("Report only the findings this genome (a parent, the genome before your "
                       "edits) does not have for the same gene identity and code; give it twice "
                       "for both parents."),
        QStringLiteral("REF.gen"));
    CommandLine line(CheckCommand().info,
                     {notesOption, failOnOption, baselineOption,
                      JsonOption(QStringLiteral("whether the genome passed and its findings"))});
    // When parse returns a status, the command ends with it before anything is read.
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    // --fail-on defaults to "warning"; a name SeverityNamed does not know is a usage error that
    // quotes the value given.
    const auto failOn = SeverityNamed(line.value(QStringLiteral("fail-on")).toStdString());
    if (!failOn) {
        return line.usageError(QStringLiteral("--fail-on takes error, warning or note, not \"%1\".")
                                   .arg(line.value(QStringLiteral("fail-on"))),
                               io);
    }
    const QString genomeName = line.positional().at(0);
    const QStringList baselineNames = line.values(QStringLiteral("baseline"));
    // Done before any file is read, over the genome's name and every baseline name together.
    if (ReadsStandardInputTwice(line, QStringList{genomeName} + baselineNames, io))
        return kExitError;
    auto genome = ReadGenome(genomeName, io);
    if (!genome)
        return kExitError;
    const auto notes = ReadNotesFor(line, genomeName, io);
    if (!notes)
        return kExitError;
    // Owns the baseline genomes and must outlive baselines, whose entries point into it.
    std::vector<std::unique_ptr<Genome>> kept;
    const auto baselines = ReadBaselines(baselineNames, *genome, kept, io);
    if (!baselines)
        return kExitError;

    // &*notes points at the notes held in the optional, which lives for the whole command. When
    // there is no notes file, it holds an empty GeneNotes.
    GenomeFindings findings = CheckGenomeWithNotes(*genome, &*notes);
    // Without --baseline, every finding is kept.
    if (!baselines->empty())
        findings = FindingsNotInBaselines(*genome, findings, *baselines);
    // Passing means no remaining finding has a severity at or above --fail-on. With the default,
    // warning, findings that are only notes leave the check passed.
    const bool passed = std::none_of(findings.begin(), findings.end(), [&](const auto& finding) {
        return SeverityOf(finding.code) >= *failOn;
    });
    if (line.isSet(QStringLiteral("json")))
        WriteCheckJson(*genome, findings, *failOn, passed, io.out);
    else
        WriteCheckText(*genome, findings, io.out);
    return passed ? kExitOk : kExitFindings;
}

// The help, with the codes as the genome check has them.
std::string CheckDetails()
{
    std::string details =
        "Reports, one line per finding, what the genome check finds, in six fields separated by\n"
        "tabs: the number of the gene, its header, its description (\"-\" in each for a finding\n"
        "about the genome as a whole), the finding's severity, its code and its text.\n"
        "Findings about the genome as a whole come first, then each gene's in file order. Among\n"
        "them are the genes the editor asks about before it edits them (\"Gene description not\n"
        "found!\", \"Genes of this kind should not appear in V1!\", \"Expected 9 bytes gene\n"
        "data; found 8 bytes.\") and genes that would not read back as they are written. The\n"
        "gene notes beside the genome (its name with .gno), or those --notes names, are checked\n"
        "with it: notes whose gene the genome does not hold are findings about the genome as a\n"
        "whole.\n"
        "Severities: error (the game or the editor would misread the genome), warning (legal but\n"
        "almost surely a mistake), note (what the game's own genomes carry); docs/cli-json.md\n"
        "gives each code's and why.\n"
        "Codes:";
    // Codes are grouped by severity, each group headed by its name, in FindingSeverities order and
    // wrapped at column 78.
    for (const Severity severity : {Severity::Error, Severity::Warning, Severity::Note}) {
        details += "\n ";
        details += SeverityName(severity);
        details += ':';
        // The line so far is one space, the name and a colon, so " error:" puts column at 7.
        std::size_t column = SeverityName(severity).size() + 2;
        for (const CodeSeverity& entry : FindingSeverities()) {
            if (entry.severity != severity)
                continue;
            const std::size_t width = entry.code.size() + 1;
            // Each code adds a space and itself, and one that would pass column 78 starts a new
            // line indented two spaces. At column 70, an 8-letter code has width 9, and 79 > 78,
            // so it wraps.
            if (column + width > 78) {
                details += "\n  ";
                column = 2;
            }
            details += ' ';
            details += entry.code;
            column += width;
        }
    }
    details += "\nPrints nothing for a clean genome. Exit status 0 when no finding at or above\n"
               "--fail-on (default warning) is reported, 1 when one is, 2 on an error.";
    return details;
}

} // namespace

const Command& CheckCommand()
{
    // Built once and kept static, because the command keeps only details.c_str(), which must stay
    // valid for the program's life.
    static const std::string details = CheckDetails();
    static const Command command{
        {"check", "[--fail-on SEVERITY] [--baseline REF.gen]... [--json] FILE",
         "Report what the genome check finds in a genome.", details.c_str()},
        RunCheck};
    return command;
}

} // namespace hw::cli

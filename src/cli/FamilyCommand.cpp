/*
 * Implements the family command, which reads a folder of genomes into a Family and prints it on
 * standard output, either as tab-separated lines or as one JSON document. Problems found in the
 * folder are reported on standard error. RunFamily parses the folder and the recursive and json
 * options, then calls ReadFamily, and takes its exit status from ReportFamilyProblems. Absent
 * parents and absent counts appear as "-" in text and as null in JSON, through the Field and Write
 * helpers.
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/FamilyProblems.h"
#include "cli/GenomeIo.h"
#include "cli/JsonWriter.h"
#include "core/family/Family.h"
#include "core/family/FamilyMessages.h"
#include "core/text/PrintableText.h"

#include <algorithm>
#include <optional>
#include <string>

namespace hw::cli {
namespace {

// Writes the key, then the text, or JSON null when the optional is empty; mother and father go
// through here.
void WriteOptionalText(JsonWriter& json, const char* key, const std::optional<QString>& text)
{
    json.key(key);
    if (text)
        json.value(Text(*text));
    else
        json.null();
}

// The member pointer lets one helper write any of the five counts. When a member has no counts,
// each of its count keys is null rather than missing, so every creature object has the same keys.
void WriteCount(JsonWriter& json, const char* key, const std::optional<FamilyCounts>& counts,
                std::size_t FamilyCounts::*count)
{
    json.key(key);
    if (counts)
        json.value((*counts).*count);
    else
        json.null();
}

// Writes one object holding three arrays in a fixed order: creatures, unreadable files, repeated
// monikers. Repeated entries store member indices, which are turned into file names through
// family.members, so each index must lie within members.
void WriteFamilyJson(const Family& family, std::ostream& out)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("creatures");
    json.beginArray();
    for (const FamilyMember& member : family.members) {
        json.beginObject();
        json.key("moniker");
        json.value(Text(member.moniker));
        json.key("file");
        json.value(Text(member.file));
        WriteOptionalText(json, "mother", member.mother);
        WriteOptionalText(json, "father", member.father);
        json.key("generation");
        json.value(static_cast<std::size_t>(member.generation));
        WriteCount(json, "mutated", member.counts, &FamilyCounts::mutated);
        WriteCount(json, "new", member.counts, &FamilyCounts::newGenes);
        WriteCount(json, "duplicate", member.counts, &FamilyCounts::duplicate);
        WriteCount(json, "missing", member.counts, &FamilyCounts::missing);
        WriteCount(json, "crossovers", member.counts, &FamilyCounts::crossovers);
        json.key("damaged_genes");
        json.value(member.damagedGenes);
        json.endObject();
    }
    json.endArray();
    json.key("unreadable");
    json.beginArray();
    for (const UnreadableGenome& file : family.unreadable) {
        json.beginObject();
        json.key("file");
        json.value(Text(file.file));
        json.key("message");
        json.value(file.failure.message);
        json.endObject();
    }
    json.endArray();
    json.key("repeated");
    json.beginArray();
    for (const RepeatedMoniker& repeated : family.repeated) {
        json.beginObject();
        json.key("moniker");
        json.value(Text(repeated.moniker));
        json.key("files");
        json.beginArray();
        // The files, not the monikers, are listed, because every member of a repeated entry has
        // the same moniker.
        for (std::size_t member : repeated.members)
            json.value(Text(family.members[member].file));
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.finish();
}

// Monikers come from genus genes and file names from the folder: each is escaped as a field of
// the line (FieldText), so that a name holding a tab or a line break cannot pass for another
// column or another creature.
std::string Field(const std::optional<QString>& text)
{
    return text ? FieldText(*text) : std::string("-");
}

// Same member-pointer pattern as WriteCount: the number when counts exist, else "-". A number
// needs no escaping.
std::string Field(const std::optional<FamilyCounts>& counts, std::size_t FamilyCounts::*count)
{
    return counts ? std::to_string((*counts).*count) : std::string("-");
}

// One line per member with eleven tab-separated fields. Moniker and file always exist and are
// escaped directly, while mother, father and the five counts may be "-". Generation and damaged
// genes are printed as plain numbers.
void PrintFamily(const Family& family, std::ostream& out)
{
    for (const FamilyMember& member : family.members) {
        const auto& counts = member.counts;
        out << FieldText(member.moniker) << '\t' << FieldText(member.file) << '\t'
            << Field(member.mother) << '\t' << Field(member.father) << '\t' << member.generation
            << '\t' << Field(counts, &FamilyCounts::mutated) << '\t'
            << Field(counts, &FamilyCounts::newGenes) << '\t'
            << Field(counts, &FamilyCounts::duplicate) << '\t'
            << Field(counts, &FamilyCounts::missing) << '\t'
            << Field(counts, &FamilyCounts::crossovers) << '\t' << member.damagedGenes << '\n';
    }
}

} // namespace

// Writes three kinds of problem in order: unreadable files with their message and detail, members
// whose comparison with their parents failed, then repeated monikers with all their files. The
// return value tests the same three conditions, so it is true exactly when at least one line was
// written.
bool ReportFamilyProblems(const Family& family, Io& io)
{
    // The names were found in the folder, not given: printed escaped, as on standard output.
    for (const UnreadableGenome& file : family.unreadable) {
        io.err << FailureText(PrintableText(file.file), file.failure.message, file.failure.detail)
               << '\n';
    }
    for (const FamilyMember& member : family.members) {
        if (!member.comparisonFailure.empty())
            io.err << FailureText(PrintableText(member.file), member.comparisonFailure) << '\n';
    }
    for (const RepeatedMoniker& repeated : family.repeated) {
        QStringList files;
        for (std::size_t member : repeated.members)
            files.append(PrintableText(family.members[member].file));
        // The Latin-1 message is filled by arg with the escaped moniker and the comma-joined list
        // of escaped files.
        io.err << Text(QString::fromLatin1(msg::kRepeatedMoniker)
                           .arg(PrintableText(repeated.moniker), files.join(QStringLiteral(", "))))
               << '\n';
    }
    return !family.unreadable.empty() || !family.repeated.empty() ||
           std::any_of(
               family.members.begin(), family.members.end(),
               [](const FamilyMember& member) { return !member.comparisonFailure.empty(); });
}

namespace {

// Takes exactly one positional argument, the folder. When ReadFamily cannot read the folder,
// ReportFailure gives the status. Otherwise the family is written in the chosen format, and any
// reported problem turns the status into kExitFindings.
int RunFamily(const QStringList& arguments, Io& io)
{
    const QCommandLineOption recursive(QStringLiteral("recursive"),
                                       QStringLiteral("Also read the subfolders, and theirs."));
    CommandLine line(FamilyCommand().info,
                     {recursive, JsonOption(QStringLiteral("the creatures, the files that did "
                                                           "not load and the repeated monikers"))});
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    const QString folder = line.positional().at(0);
    // Only recursive is set here; any other read options keep their defaults.
    const auto family = ReadFamily(folder, {.recursive = line.isSet(QStringLiteral("recursive"))});
    if (!family)
        return ReportFailure(folder, family.failure(), io);
    if (line.isSet(QStringLiteral("json")))
        WriteFamilyJson(family.value(), io.out);
    else
        PrintFamily(family.value(), io.out);
    // Problems are reported after the family is written, so standard output is complete even when
    // the status signals findings.
    return ReportFamilyProblems(family.value(), io) ? kExitFindings : kExitOk;
}

} // namespace

// Built once, on the first call. The help text documents the output fields and exit statuses, so
// it must change whenever PrintFamily or ReportFamilyProblems changes.
const Command& FamilyCommand()
{
    static const Command command{
        {"family", "[--recursive] [--json] FOLDER",
         "Read a folder of genomes as a family: parents, generations and gene origins.",
         "Reads every \".gen\" file of FOLDER (with --recursive, of its subfolders too) on all\n"
         "processor cores. A creature's moniker is its file's base name; its mother and father\n"
         "are the monikers its first genus gene names. Prints one line per genome, in order of\n"
         "the files' paths, with these fields separated by tabs:\n"
         "  moniker, file (relative to FOLDER), mother, father (\"-\" for none),\n"
         "  generation      0 when no parent is in the folder, else one more than the higher\n"
         "                  generation of its parents in the folder\n"
         "  mutated, new, duplicate, missing, crossovers\n"
         "                  for a creature whose mother and father are both in the folder, the\n"
         "                  counts of its genes' origins as 'helixwright-cli help parents'\n"
         "                  explains (the genus gene names the parents, so it differs from\n"
         "                  theirs and counts as mutated); \"-\" otherwise\n"
         "  damaged genes   how many genes a text-mode transfer damaged, as the check's\n"
         "                  file-damaged finding counts them; 0 for a sound file\n"
         "A moniker that several files carry is reported, and the first of them in path order\n"
         "is the one taken as a parent. Files that do not load (\"FILE: message\"), creatures\n"
         "whose parents could not be compared with them and repeated monikers are reported on\n"
         "standard error and give exit status 1; a folder that cannot be read gives 2. Monikers\n"
         "and file names are printed with control characters and backslashes escaped (\\t,\n"
         "\\n, \\x1B, \\\\), so that each stays in its field."},
        RunFamily};
    return command;
}

} // namespace hw::cli

/*
 * Runs the repair command: checks the options, refuses an OUT that is the damaged file itself,
 * reads the damaged and reference genomes, lets RepairGenome find and undo the damage, writes the
 * repaired genome and then reports. In text mode the damage summary, its evidence and the totals
 * go to standard error, and one line per damaged gene goes to standard output, or to standard
 * error when the genome itself is on standard output. With --json one object holding the damage,
 * every gene's repair and the totals goes to standard output, which is why --json cannot be
 * combined with -o -. The exit status is kExitOk only when the repair is complete.
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/GeneIndexJson.h"
#include "cli/GenomeIo.h"
#include "cli/JsonWriter.h"
#include "core/catalogue/GeneText.h"
#include "core/damage/DamageText.h"
#include "core/damage/GenomeRepair.h"
#include "core/files/FileIdentity.h"

namespace hw::cli {
namespace {

// Shown when OUT and the damaged file turn out to be one file, found by device and inode rather
// than by name.
constexpr const char* kOverInput =
    "the repaired genome is never written over the damaged file: name another file with -o.";
constexpr const char* kJsonAndStandardOutput =
    "--json and -o - would both write to standard output: name a file with -o.";

// Joins the damage codes with commas and no spaces, so codes a and b give "a,b"; an empty list
// gives an empty string.
std::string KindCodes(const std::vector<DamageKind>& kinds)
{
    std::string text;
    for (DamageKind kind : kinds)
        text += (text.empty() ? "" : ",") + DamageKindCode(kind);
    return text;
}

// True only when both names are files that exist and share device and inode, so a second path or a
// link to the damaged file is caught as well; a standard stream, or an OUT that does not exist
// yet, never matches.
bool NamesTheSameFile(const QString& a, const QString& b)
{
    if (IsStandardStream(a) || IsStandardStream(b))
        return false;
    const FileIdentity first = IdentifyFile(InputPath(a));
    const FileIdentity second = IdentifyFile(InputPath(b));
    return first.exists && second.exists && first.device == second.device &&
           first.inode == second.inode;
}

// One line per damaged gene: its number (from 1, as the gene list counts), header and
// description as repaired, the repair's status, the kinds of damage, the bytes chosen, and why a
// gene was only guessed or left as it was ("-" when there is nothing to say).
void WriteRepairText(const GenomeRepair& repair, std::ostream& out)
{
    // Indices in repair.genes are counted from 0 in the repaired genome; the line adds 1 and takes
    // header and description from the repaired gene, so the gene at index 4 prints as 5.
    for (const GeneRepair& gene : repair.genes) {
        const std::string changes = RepairStepsText(gene.changes);
        out << gene.index + 1 << '\t'
            << GeneSummary(repair.genome->version(), repair.genome->gene(gene.index)) << '\t'
            << RepairStatusName(gene.status) << '\t' << KindCodes(gene.kinds) << '\t'
            << (changes.empty() ? "-" : changes) << '\t'
            << (gene.reason.empty() ? "-" : gene.reason) << '\n';
    }
}

// One object per repair step, with its plain offset and its offset in the damaged data side by
// side, its bytes as hex and whether it agrees with the reference.
void WriteChanges(JsonWriter& json, const std::vector<RepairStep>& changes)
{
    json.key("changes");
    json.beginArray();
    for (const RepairStep& change : changes) {
        json.beginObject();
        json.key("kind");
        json.value(RepairStepCode(change.kind));
        json.key("offset");
        json.value(change.offset);
        json.key("bytes");
        json.value(HexBytes(change.bytes));
        json.key("damaged_offset");
        json.value(change.damagedOffset);
        json.key("agrees_with_reference");
        json.value(change.agreesWithReference);
        json.endObject();
    }
    json.endArray();
}

// The summary and evidence texts are the same strings text mode prints to standard error, so both
// outputs describe the damage alike.
void WriteDamageJson(JsonWriter& json, const DamageReport& damage)
{
    json.key("damaged");
    json.value(damage.damaged());
    json.key("summary");
    json.value(DamageSummary(damage));
    json.key("damage");
    json.beginArray();
    for (const DamageEvidence& evidence : damage.kinds) {
        json.beginObject();
        json.key("kind");
        json.value(DamageKindCode(evidence.kind));
        json.key("count");
        json.value(evidence.count);
        json.key("genes");
        json.value(evidence.genes);
        json.key("offsets");
        json.beginArray();
        for (std::size_t offset : evidence.offsets)
            json.value(offset);
        json.endArray();
        json.key("evidence");
        json.value(DamageEvidenceText(evidence));
        json.endObject();
    }
    json.endArray();
}

// The output field is written as OutputName gives it, so the report names where the repaired
// genome went.
void WriteRepairJson(const GenomeRepair& repair, const QString& output, std::ostream& out)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("version");
    // The version is cast to std::size_t so it is written through the writer's number overload.
    json.value(static_cast<std::size_t>(repair.genome->version()));
    WriteDamageJson(json, repair.damage);
    json.key("genes");
    json.beginArray();
    for (const GeneRepair& gene : repair.genes) {
        json.beginObject();
        WriteIndexedGene(json, repair.genome->gene(gene.index), gene.index);
        json.key("status");
        json.value(RepairStatusName(gene.status));
        json.key("kinds");
        json.beginArray();
        for (DamageKind kind : gene.kinds)
            json.value(DamageKindCode(kind));
        json.endArray();
        WriteOptionalIndex(json, "reference_index", gene.referenceIndex);
        json.key("length_before");
        json.value(gene.lengthBefore);
        json.key("length_after");
        json.value(gene.lengthAfter);
        json.key("differences_from_reference");
        json.value(gene.differencesFromReference);
        WriteChanges(json, gene.changes);
        json.key("reason");
        // An empty reason becomes null rather than an empty string, where the text listing prints
        // "-".
        if (gene.reason.empty())
            json.null();
        else
            json.value(gene.reason);
        json.endObject();
    }
    json.endArray();
    json.key("restored");
    // The totals count the gene list by status; complete decides the exit status as well.
    json.value(repair.count(RepairStatus::Restored));
    json.key("guessed");
    json.value(repair.count(RepairStatus::Guessed));
    json.key("unrepaired");
    json.value(repair.count(RepairStatus::Unrepaired));
    json.key("complete");
    json.value(repair.complete());
    json.key("output");
    json.value(OutputName(output).toStdString());
    json.endObject();
    json.finish();
}

int RunRepair(const QStringList& arguments, Io& io)
{
    const QCommandLineOption referenceOption(
        QStringLiteral("reference"),
        QStringLiteral("A sound genome of the same version to line the damaged genes up against: "
                       "a stock genome or a relative."),
        QStringLiteral("REF.gen"));
    CommandLine line(RepairCommand().info,
                     {referenceOption, OutputOption(),
                      JsonOption(QStringLiteral("the damage found and every gene's repair"))});
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    // --reference has no default: a missing or empty value is a usage error.
    const QString referenceName = line.value(QStringLiteral("reference"));
    if (referenceName.isEmpty())
        return line.usageError(QStringLiteral("--reference REF.gen is required."), io);
    const auto out = OutputArgument(line, io);
    const QString damagedName = line.positional().at(0);
    // A failed OUT check and a second read of standard input share one exit, and both come before
    // any file is read.
    if (!out || ReadsStandardInputTwice(line, {damagedName, referenceName}, io))
        return kExitError;
    const bool json = line.isSet(QStringLiteral("json"));
    // --json writes its object to standard output, so a genome written there would be mixed into
    // it.
    if (json && IsStandardStream(*out))
        return line.usageError(QString::fromLatin1(kJsonAndStandardOutput), io);
    // Checked before reading, so OUT is never opened over the damaged genome.
    if (NamesTheSameFile(damagedName, *out))
        return ReportFailure(OutputName(*out), kOverInput, io);
    const auto damaged = ReadGenome(damagedName, io);
    if (!damaged)
        return kExitError;
    const auto reference = ReadGenome(referenceName, io);
    if (!reference)
        return kExitError;
    auto repair = RepairGenome(*damaged, *reference);
    // A failed repair is reported against the reference's name.
    if (!repair)
        return ReportFailure(InputName(referenceName), repair.failure(), io);
    // Any status but kExitOk from writing the genome is returned at once and no report follows.
    if (const int written = WriteGenomeFile(*out, *repair->genome, io); written != kExitOk)
        return written;
    std::ostream& report = IsStandardStream(*out) ? io.err : io.out;
    if (json) {
        // The JSON always goes to io.out, since writing the genome to standard output together
        // with --json was refused above.
        WriteRepairJson(repair.value(), *out, io.out);
    } else {
        io.err << InputName(damagedName).toStdString() << ": " << DamageSummary(repair->damage)
               << '\n';
        for (const DamageEvidence& evidence : repair->damage.kinds)
            io.err << "  " << DamageEvidenceText(evidence) << '\n';
        // Only the per-gene lines follow report; the summary, the evidence and the totals stay on
        // standard error either way.
        WriteRepairText(repair.value(), report);
        io.err << repair->count(RepairStatus::Restored) << " restored, "
               << repair->count(RepairStatus::Guessed) << " guessed, "
               << repair->count(RepairStatus::Unrepaired) << " unrepaired.\n";
    }
    // Per the usage, an incomplete repair has a gene guessed or left unrepaired; that gives
    // kExitFindings even though OUT was written.
    return repair->complete() ? kExitOk : kExitFindings;
}

} // namespace

const Command& RepairCommand()
{
    static const Command command{
        {"repair", "[--json] DAMAGED.gen --reference REF.gen -o OUT.gen",
         "Undo the damage a text-mode transfer did to a genome, against a sound one.",
         "Finds the damage (line feeds removed, CR LF turned about, bytes above 127 replaced\n"
         "by EF BF BD or encoded twice, genes of the wrong length) and lines every damaged gene\n"
         "up against the reference's gene of its kind, which must be of the same version and\n"
         "sound: a stock genome or a relative. Each damaged gene is reported as restored (only\n"
         "one way fits and every byte is the creature's own), guessed (bytes the damage lost\n"
         "were taken from the reference) or unrepaired (left as it was), with the bytes chosen:\n"
         "one line each, tab-separated: number, header, description, status, kinds of damage,\n"
         "changes, reason. What was found and the totals go to standard error. OUT may not name\n"
         "the damaged file. Exit status 0 when every damaged gene was restored (or none was\n"
         "damaged), 1 when any was guessed or left unrepaired, 2 on errors."},
        RunRepair};
    return command;
}

} // namespace hw::cli

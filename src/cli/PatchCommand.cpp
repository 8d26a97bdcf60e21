/*
 * Runs the patch command: reads BASE, CHANGED and TARGET, has PatchGenome carry the differences
 * between the first two onto the third, writes the resulting genome to OUT and then reports every
 * applied step and conflict. The report is either tab-separated lines from PrintPatch or one JSON
 * object from WritePatchJson. Both find each entry's gene through GeneOf and give its places in
 * the three genomes and, for steps, in the result. Inputs bundles the three genomes so the writers
 * can look genes up by the optional indices an entry carries. The genome is written before any
 * report, and conflicts turn the exit status into kExitFindings.
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/GeneIndexJson.h"
#include "cli/GenomeIo.h"
#include "core/comparison/GenomePatch.h"

namespace hw::cli {
namespace {

// Maps a step's action to the word that both the listing and the JSON use; a value outside the
// three enumerators gives an empty string.
const char* ActionName(PatchAction action)
{
    switch (action) {
    case PatchAction::Replaced:
        return "replaced";
    case PatchAction::Inserted:
        return "inserted";
    case PatchAction::Removed:
        return "removed";
    }
    return "";
}

// Maps a conflict kind to its JSON code, while the readable reason comes from PatchConflictText; a
// value outside the four enumerators gives an empty string.
const char* ConflictName(PatchConflictKind kind)
{
    switch (kind) {
    case PatchConflictKind::ChangedDiffers:
        return "changed-differs";
    case PatchConflictKind::ChangedMissing:
        return "changed-missing";
    case PatchConflictKind::AddedDiffers:
        return "added-differs";
    case PatchConflictKind::RemovedDiffers:
        return "removed-differs";
    }
    return "";
}

// References to the three genomes RunPatch read; they stay valid for every use here because the
// report is written before RunPatch returns.
struct Inputs {
    const Genome& base;
    const Genome& changed;
    const Genome& target;
};

// The gene a step or conflict is about, as CHANGED has it, else as BASE or TARGET has it.
template <class Entry> const GeneRecord& GeneOf(const Inputs& inputs, const Entry& entry)
{
    // An entry must hold at least one index: when neither changed nor base is set, the target
    // index is taken as present.
    if (entry.changed)
        return inputs.changed.gene(*entry.changed);
    if (entry.base)
        return inputs.base.gene(*entry.base);
    return inputs.target.gene(*entry.target);
}

// What every listed change and conflict carries: its gene's identity, as the gene lists write it,
// and the gene's places in the genomes that have it.
template <class Entry>
void WriteGeneAndPlaces(JsonWriter& json, const Inputs& inputs, const Entry& entry)
{
    const GeneRecord& gene = GeneOf(inputs, entry);
    json.key("type");
    json.value(HexByte(gene.type()));
    json.key("subtype");
    json.value(HexByte(gene.subtype()));
    json.key("id");
    json.value(HexByte(gene.id()));
    WriteOptionalIndex(json, "base", entry.base);
    WriteOptionalIndex(json, "changed", entry.changed);
    WriteOptionalIndex(json, "target", entry.target);
}

// Writes one object with two arrays, applied and conflicts, each in the order PatchGenome listed
// them; only steps carry a result index.
void WritePatchJson(const Inputs& inputs, const GenomePatch& patch, std::ostream& out)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("applied");
    json.beginArray();
    for (const PatchStep& step : patch.applied) {
        json.beginObject();
        json.key("action");
        json.value(ActionName(step.action));
        WriteGeneAndPlaces(json, inputs, step);
        WriteOptionalIndex(json, "result", step.result);
        json.endObject();
    }
    json.endArray();
    json.key("conflicts");
    json.beginArray();
    for (const PatchConflict& conflict : patch.conflicts) {
        json.beginObject();
        json.key("kind");
        json.value(ConflictName(conflict.kind));
        json.key("message");
        // The message is the same text the listing prints after the tab, so both reports give the
        // same reason.
        json.value(PatchConflictText(conflict.kind));
        WriteGeneAndPlaces(json, inputs, conflict);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.finish();
}

// One line of the listing: "replaced BASE 3 CHANGED 4 TARGET 5 OUT 5", the places numbered from
// 1 in the genomes that have the gene, then a tab, the gene's header and description, and for a
// conflict a tab and why.
template <class Entry>
void PrintLine(std::ostream& out, const Inputs& inputs, const char* what, const Entry& entry,
               std::optional<std::size_t> result, const char* why)
{
    out << what;
    // Prints " NAME n" only for the genomes that have the gene, with n counted from 1: index 2
    // prints as 3.
    auto place = [&out](const char* name, std::optional<std::size_t> index) {
        if (index)
            out << ' ' << name << ' ' << *index + 1;
    };
    place("BASE", entry.base);
    place("CHANGED", entry.changed);
    place("TARGET", entry.target);
    // Steps pass their result index; conflicts pass nullopt, so a conflict line shows no OUT
    // place.
    place("OUT", result);
    // The summary is formatted by TARGET's version; the usage requires all three genomes to be of
    // one version.
    out << '\t' << GeneSummary(inputs.target.version(), GeneOf(inputs, entry));
    if (why != nullptr)
        out << '\t' << why;
    out << '\n';
}

// All applied steps come first, then all conflicts, each group in PatchGenome's order.
void PrintPatch(const Inputs& inputs, const GenomePatch& patch, std::ostream& out)
{
    for (const PatchStep& step : patch.applied)
        PrintLine(out, inputs, ActionName(step.action), step, step.result, nullptr);
    for (const PatchConflict& conflict : patch.conflicts)
        PrintLine(out, inputs, "conflict", conflict, std::nullopt,
                  PatchConflictText(conflict.kind));
}

int RunPatch(const QStringList& arguments, Io& io)
{
    // The command's own info plus -o and --json make up the parser; the three positional files are
    // BASE, CHANGED and TARGET in that order.
    CommandLine line(PatchCommand().info,
                     {OutputOption(), JsonOption(QStringLiteral("the applied changes and the "
                                                                "conflicts"))});
    // A value from parse means parsing already settled the outcome, so its exit code is returned
    // as it is.
    if (auto done = line.parse(arguments, 3, 3, io))
        return *done;
    const auto outFile = OutputArgument(line, io);
    if (!outFile)
        return kExitError;
    const QStringList files = line.positional();
    // Stops before reading anything when more than one of the three files would be read from
    // standard input.
    if (ReadsStandardInputTwice(line, files, io))
        return kExitError;
    auto base = ReadGenome(files.at(0), io);
    if (!base)
        return kExitError;
    auto changed = ReadGenome(files.at(1), io);
    if (!changed)
        return kExitError;
    auto target = ReadGenome(files.at(2), io);
    if (!target)
        return kExitError;

    // A failed patch is reported with its error text and nothing is written to OUT.
    const auto patch = PatchGenome(*base, *changed, *target);
    if (!patch) {
        io.err << "helixwright-cli: " << patch.error() << '\n';
        return kExitError;
    }
    // The genome goes out before the report: a write error returns before any line is printed,
    // while any other status from the write is kept for the exit code.
    const int written = WriteGenomeFile(*outFile, *patch->genome, io);
    if (written == kExitError)
        return kExitError;

    // With the genome on standard output, the report goes to standard error.
    std::ostream& report = IsStandardStream(*outFile) ? io.err : io.out;
    const Inputs inputs{*base, *changed, *target};
    if (line.isSet(QStringLiteral("json")))
        WritePatchJson(inputs, patch.value(), report);
    else
        PrintPatch(inputs, patch.value(), report);
    // Conflicts still leave OUT written but give kExitFindings; without them the write's own
    // status is returned.
    return patch->conflicts.empty() ? written : kExitFindings;
}

} // namespace

const Command& PatchCommand()
{
    // Built once on the first call; RunPatch reads its info back, so the usage text and the parser
    // share one description.
    static const Command command{
        {"patch", "[--json] BASE CHANGED TARGET -o OUT",
         "Carry the changes from BASE to CHANGED onto TARGET.",
         "Genes are paired by type, sub type, sub type number and occurrence (the n-th gene of\n"
         "that identity in file order). A gene that CHANGED changed replaces TARGET's when that\n"
         "still equals BASE's; a gene only in CHANGED is inserted after the nearest gene before\n"
         "it in CHANGED that TARGET has (or first); a gene that CHANGED lacks is removed from\n"
         "TARGET when TARGET's equals BASE's. Where TARGET already has the change nothing\n"
         "happens; where TARGET's gene differs from both it is a conflict and TARGET's gene is\n"
         "kept. Writes the result to OUT, then prints one line per change, each with the gene's\n"
         "numbers (from 1) in the genomes that have it, its header and description:\n"
         "  replaced BASE N CHANGED N TARGET N OUT N\n"
         "  inserted CHANGED N OUT N\n"
         "  removed BASE N TARGET N\n"
         "  conflict ...                  followed by why, e.g. \"changed in CHANGED, but "
         "TARGET's\n"
         "                                gene is neither BASE's nor CHANGED's\"\n"
         "With -o - the lines go to standard error. The three genomes must be of one version.\n"
         "Exit status 0 without conflicts, 1 with conflicts (OUT is written all the same)."},
        RunPatch};
    return command;
}

} // namespace hw::cli

/*
 * Computes and prints the differences between two genomes. PairGenomes pairs genes through
 * MatchGenes and marks as moved every paired gene outside one longest increasing run of new
 * positions. CompareGenes compares the header and data bytes of one pair. DiffGenomes gathers
 * every difference into a GenomeDiff for PrintDiff and WriteDiffJson, while PrintDiffAsFound and
 * WriteDiffJsonAsFound walk the same pairing and compare one pair at a time. Text output and the
 * changed entries in JSON number genes from 1.
 */
#include "cli/GenomeDiff.h"

#include "cli/CliText.h"
#include "cli/JsonWriter.h"
#include "core/catalogue/GeneText.h"
#include "core/catalogue/HexLabel.h"
#include "core/comparison/GeneMatching.h"
#include "core/fields/FieldNames.h"

#include <algorithm>

namespace hw::cli {
namespace {

// Pairs the n-th gene of each identity in `before` with the n-th in `after` (the pairing of
// every comparison): for each gene of `before`, the index of its partner, or nothing.
std::vector<std::optional<std::size_t>> PairGenes(const Genome& before, const Genome& after)
{
    return MatchGenes(GeneMatchIndex(before), GeneMatchIndex(after));
}

// Of a sequence of distinct numbers, the positions of one longest increasing subsequence: the
// genes that keep their relative order. All others are the fewest that must move.
std::vector<bool> LongestIncreasingRun(const std::vector<std::size_t>& values)
{
    std::vector<std::size_t> tails;                   // positions, by run length - 1
    std::vector<std::size_t> previous(values.size()); // position before each in its run
    for (std::size_t position = 0; position < values.size(); ++position) {
        // lower_bound finds the shortest run whose tail value is not less than this value, and the
        // value replaces that tail; its run extends the run that ends one slot earlier. Example:
        // values 2,0,1 give tails [0], then [1], then [1,2]. Walking back keeps positions 1 and 2,
        // so only the gene at position 0 moved.
        auto slot = std::lower_bound(
            tails.begin(), tails.end(), values[position],
            [&](std::size_t tail, std::size_t value) { return values[tail] < value; });
        // A value that starts a run points to itself, and this self-link marks where the walk back
        // below stops.
        previous[position] = slot == tails.begin() ? position : *(slot - 1);
        if (slot == tails.end())
            tails.push_back(position);
        else
            *slot = position;
    }
    std::vector<bool> kept(values.size(), false);
    if (!tails.empty()) {
        // Walks back from the tail of the longest run through previous links until it reaches the
        // self-linked start.
        for (std::size_t position = tails.back();; position = previous[position]) {
            kept[position] = true;
            if (previous[position] == position)
                break;
        }
    }
    return kept;
}

// Lists the marker as one four-byte field, then the single header bytes in a fixed order.
void CompareHeaders(const Genome& before, const Genome& after, const GeneRecord& old,
                    const GeneRecord& now, std::vector<HeaderChange>& changes)
{
    if (old.marker() != now.marker())
        changes.push_back({"marker", HexBytes(std::span(old.header).first(4)),
                           HexBytes(std::span(now.header).first(4))});
    auto compare = [&](const char* field, std::size_t index) {
        if (old.header[index] != now.header[index])
            changes.push_back({field, HexByte(old.header[index]), HexByte(now.header[index])});
    };
    compare("spare byte", kSpareByte);
    compare("active since", kActiveSinceByte);
    compare("flags", kFlagsByte);
    // A V1 gene has no mutation rate to compare.
    if (HasMutationRate(before.version()) && HasMutationRate(after.version()))
        compare("mutation rate", kMutationRateByte);
}

void CompareData(const Genome& before, const Genome& after, const GeneRecord& old,
                 const GeneRecord& now, std::vector<DataChange>& changes)
{
    // The layouts of V1 and V2 genes differ: a byte is named only between genomes of one version.
    const bool named = before.version() == after.version();
    // Runs to the longer length so that bytes one gene lacks show as absent on that side. For
    // example, lengths 3 and 5 give entries at offsets 3 and 4 with before empty.
    const std::size_t length = std::max(old.dataLength(), now.dataLength());
    for (std::size_t offset = 0; offset < length; ++offset) {
        std::optional<std::uint8_t> a, b;
        if (offset < old.dataLength())
            a = old.data[offset];
        if (offset < now.dataLength())
            b = now.data[offset];
        // Within the longer length at least one side holds a byte, so equal optionals mean the
        // same byte on both sides.
        if (a == b)
            continue;
        std::optional<std::string> field;
        if (named) {
            // The name is looked up with the new gene's version, type and subtype; an absent byte
            // is passed as 0 before and 0xFF after.
            field = DataByteName(after.version(), now.type(), now.subtype(), offset, a.value_or(0),
                                 b.value_or(0xFF));
        }
        changes.push_back({offset, a, b, std::move(field)});
    }
}

std::string ByteOrNone(std::optional<std::uint8_t> byte)
{
    return byte ? HexByte(*byte) : std::string("--");
}

} // namespace

bool GenomeDiff::empty() const
{
    // A version change alone makes the diff non-empty, even when every gene pairs unchanged.
    return versionBefore == versionAfter && removed.empty() && added.empty() && changes.empty();
}

// PairGenes gives each old gene its partner, and this inverts that into one entry per new gene.
// pairedAfter lists new positions in the old order, so genes whose order is unchanged form an
// increasing sequence and none of them is moved.
GenePairing PairGenomes(const Genome& before, const Genome& after)
{
    GenePairing pairing;
    const auto partner = PairGenes(before, after);
    std::vector<std::size_t> pairedBefore, pairedAfter; // in the old genome's order
    for (std::size_t index = 0; index < before.geneCount(); ++index) {
        if (!partner[index]) {
            pairing.removed.push_back(index);
            continue;
        }
        pairedBefore.push_back(index);
        pairedAfter.push_back(*partner[index]);
    }
    // Entries still empty after the loop below are the added genes.
    pairing.partner.assign(after.geneCount(), std::nullopt);
    pairing.moved.assign(after.geneCount(), false);
    const auto kept = LongestIncreasingRun(pairedAfter);
    for (std::size_t pair = 0; pair < pairedBefore.size(); ++pair) {
        pairing.partner[pairedAfter[pair]] = pairedBefore[pair];
        pairing.moved[pairedAfter[pair]] = !kept[pair];
    }
    return pairing;
}

std::optional<GeneChange> CompareGenes(const Genome& before, const Genome& after,
                                       std::size_t indexBefore, std::size_t indexAfter, bool moved)
{
    GeneChange change{indexBefore, indexAfter, moved, {}, {}};
    const GeneRecord& old = before.gene(indexBefore);
    const GeneRecord& now = after.gene(indexAfter);
    CompareHeaders(before, after, old, now, change.header);
    CompareData(before, after, old, now, change.data);
    // A moved gene is reported even when its bytes are identical.
    if (change.moved || !change.header.empty() || !change.data.empty())
        return change;
    return std::nullopt;
}

// Removed genes are listed in the old order, while added genes and changes follow the new order.
// PrintDiff relies on this ordering when it interleaves added genes and changes.
GenomeDiff DiffGenomes(const Genome& before, const Genome& after)
{
    GenomeDiff diff;
    diff.versionBefore = before.version();
    diff.versionAfter = after.version();
    GenePairing pairing = PairGenomes(before, after);
    diff.removed = std::move(pairing.removed);
    for (std::size_t index = 0; index < after.geneCount(); ++index) {
        if (!pairing.partner[index])
            diff.added.push_back(index);
        else if (auto change = CompareGenes(before, after, *pairing.partner[index], index,
                                            pairing.moved[index]))
            diff.changes.push_back(std::move(*change));
    }
    return diff;
}

namespace {

void PrintVersion(GenomeVersion before, GenomeVersion after, std::ostream& out)
{
    if (before != after)
        out << "version: " << VersionName(before) << " -> " << VersionName(after) << '\n';
}

void PrintRemoved(const Genome& before, std::size_t index, std::ostream& out)
{
    out << "removed " << index + 1 << '\t' << GeneSummary(before.version(), before.gene(index))
        << '\n';
}

void PrintAdded(const Genome& after, std::size_t index, std::ostream& out)
{
    out << "added " << index + 1 << '\t' << GeneSummary(after.version(), after.gene(index)) << '\n';
}

void PrintChange(const GeneChange& change, const Genome& before, const Genome& after,
                 std::ostream& out)
{
    out << (change.moved ? "moved " : "changed ") << change.before + 1 << " -> " << change.after + 1
        << '\t' << GeneSummary(after.version(), after.gene(change.after)) << '\n';
    for (const auto& field : change.header)
        out << "  " << field.field << ": " << field.before << " -> " << field.after << '\n';
    const std::size_t oldLength = before.gene(change.before).dataLength();
    const std::size_t newLength = after.gene(change.after).dataLength();
    if (oldLength != newLength)
        out << "  data length: " << oldLength << " -> " << newLength << '\n';
    for (const auto& byte : change.data) {
        out << "  data[" << byte.offset << ']';
        if (byte.field)
            out << ' ' << *byte.field;
        out << ": " << ByteOrNone(byte.before) << " -> " << ByteOrNone(byte.after) << '\n';
    }
}

} // namespace

// Prints the version change and the removed genes, then merges added and changed genes by new
// index, which works because both lists are sorted by it.
void PrintDiff(const GenomeDiff& diff, const Genome& before, const Genome& after, std::ostream& out)
{
    PrintVersion(diff.versionBefore, diff.versionAfter, out);
    for (std::size_t index : diff.removed)
        PrintRemoved(before, index, out);

    // Added and changed genes together, in the new genome's order.
    auto added = diff.added.begin();
    auto changed = diff.changes.begin();
    while (added != diff.added.end() || changed != diff.changes.end()) {
        // Takes the added gene when its index is lower than the next change's new index. A new
        // gene is either added or paired, so the two indices never tie.
        if (changed == diff.changes.end() ||
            (added != diff.added.end() && *added < changed->after)) {
            PrintAdded(after, *added, out);
            ++added;
        } else {
            PrintChange(*changed, before, after, out);
            ++changed;
        }
    }
}

// Gives the same output as PrintDiff without building a GenomeDiff. equal starts from the version
// test and is cleared by any removed, added or changed gene.
bool PrintDiffAsFound(const Genome& before, const Genome& after, std::ostream& out)
{
    bool equal = before.version() == after.version();
    PrintVersion(before.version(), after.version(), out);
    const GenePairing pairing = PairGenomes(before, after);
    for (std::size_t index : pairing.removed) {
        PrintRemoved(before, index, out);
        equal = false;
    }
    // The loop ends once the stream fails, so the returned flag then covers only the genes
    // reached.
    for (std::size_t index = 0; index < after.geneCount() && out; ++index) {
        if (!pairing.partner[index]) {
            PrintAdded(after, index, out);
            equal = false;
        } else if (auto change = CompareGenes(before, after, *pairing.partner[index], index,
                                              pairing.moved[index])) {
            PrintChange(*change, before, after, out);
            equal = false;
        }
    }
    return equal;
}

namespace {

void ByteOrNull(JsonWriter& json, std::optional<std::uint8_t> byte)
{
    if (byte)
        json.value(HexByte(*byte));
    else
        json.null();
}

// The document's start: "equal", "version".
void BeginDiffJson(JsonWriter& json, bool equal, GenomeVersion before, GenomeVersion after)
{
    // Opens the top-level object and leaves it open for the caller's arrays; the caller closes it.
    json.beginObject();
    json.key("equal");
    json.value(equal);
    json.key("version");
    json.beginObject();
    json.key("before");
    // Versions are written as numbers.
    json.value(static_cast<std::size_t>(before));
    json.key("after");
    json.value(static_cast<std::size_t>(after));
    json.endObject();
}

void WriteGenesJson(JsonWriter& json, const char* name, const Genome& genome,
                    const std::vector<std::size_t>& indices)
{
    json.key(name);
    json.beginArray();
    for (std::size_t index : indices) {
        json.beginObject();
        WriteGeneKeys(json, genome.version(), genome.gene(index), index);
        json.endObject();
    }
    json.endArray();
}

void WriteChangeJson(JsonWriter& json, const GeneChange& change, const Genome& before,
                     const Genome& after)
{
    const GeneRecord& old = before.gene(change.before);
    const GeneRecord& now = after.gene(change.after);
    json.beginObject();
    json.key("before");
    // Indices in changed entries are numbered from 1, like the text output.
    json.value(change.before + 1);
    json.key("after");
    json.value(change.after + 1);
    json.key("moved");
    json.value(change.moved);
    // No index is passed here, because before and after already place the gene.
    WriteGeneKeys(json, after.version(), now, std::nullopt);
    json.key("headerFields");
    json.beginArray();
    for (const HeaderChange& field : change.header) {
        json.beginObject();
        json.key("field");
        json.value(field.field);
        json.key("before");
        json.value(field.before);
        json.key("after");
        json.value(field.after);
        json.endObject();
    }
    json.endArray();
    json.key("dataLength");
    json.beginObject();
    json.key("before");
    json.value(old.dataLength());
    json.key("after");
    json.value(now.dataLength());
    json.endObject();
    json.key("data");
    json.beginArray();
    for (const DataChange& byte : change.data) {
        json.beginObject();
        json.key("offset");
        json.value(byte.offset);
        json.key("field");
        if (byte.field)
            json.value(*byte.field);
        else
            json.null();
        json.key("before");
        ByteOrNull(json, byte.before);
        json.key("after");
        ByteOrNull(json, byte.after);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

} // namespace

void WriteDiffJson(const GenomeDiff& diff, const Genome& before, const Genome& after,
                   std::ostream& out)
{
    JsonWriter json(out);
    BeginDiffJson(json, diff.empty(), diff.versionBefore, diff.versionAfter);
    WriteGenesJson(json, "removed", before, diff.removed);
    WriteGenesJson(json, "added", after, diff.added);
    json.key("changed");
    json.beginArray();
    for (const GeneChange& change : diff.changes)
        WriteChangeJson(json, change, before, after);
    json.endArray();
    json.endObject();
    json.finish();
}

// JSON puts "equal" first, so a first pass collects the added genes and compares pairs only until
// the first change. A second pass compares the pairs again and writes each change. A pair may be
// compared twice, but no list of changes is held.
bool WriteDiffJsonAsFound(const Genome& before, const Genome& after, std::ostream& out)
{
    const GenePairing pairing = PairGenomes(before, after);
    std::vector<std::size_t> added;
    bool changed = false;
    for (std::size_t index = 0; index < after.geneCount(); ++index) {
        if (!pairing.partner[index])
            added.push_back(index);
        else if (!changed)
            changed =
                CompareGenes(before, after, *pairing.partner[index], index, pairing.moved[index])
                    .has_value();
    }
    const bool equal =
        before.version() == after.version() && pairing.removed.empty() && added.empty() && !changed;

    JsonWriter json(out);
    BeginDiffJson(json, equal, before.version(), after.version());
    WriteGenesJson(json, "removed", before, pairing.removed);
    WriteGenesJson(json, "added", after, added);
    json.key("changed");
    json.beginArray();
    // Stops once the stream fails, as in PrintDiffAsFound; added genes are skipped because they
    // were already written.
    for (std::size_t index = 0; index < after.geneCount() && out; ++index) {
        if (!pairing.partner[index])
            continue;
        if (auto change =
                CompareGenes(before, after, *pairing.partner[index], index, pairing.moved[index]))
            WriteChangeJson(json, *change, before, after);
    }
    json.endArray();
    json.endObject();
    json.finish();
    return equal;
}

} // namespace hw::cli

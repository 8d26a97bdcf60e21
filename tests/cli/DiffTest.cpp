/*
 * Tests the genome diff: DiffGenomes on genomes built in memory, its text and JSON printers, and
 * the diff command run through RunTool. The diff pairs genes across the two genomes and reports
 * moves, header and data changes, additions and removals by zero-based index, while the text
 * counts positions from 1. The as-found printers must write exactly what the whole-diff printers
 * write and return whether the diff is empty.
 */
#include "CliTestSupport.h"
#include "cli/GenomeDiff.h"
#include "core/genome/GenomeFormat.h"

#include <sstream>

namespace hw::cli::test {
namespace {

using hw::test::GeneSpec;
using hw::test::GenomeBytes;
using hw::test::MakeGenome;

// The three fields after the data are, as the printed headers show, active since, flags and a last
// header byte; a header prints as the marker, then type, subtype, id, spare byte, active since,
// flags and that last byte.
const GeneSpec kLobe{0, 0, 1, {5, 3, 8, 4}, 0, 0x01, 0x80};
const GeneSpec kReceptor{1, 0, 3, {1, 5, 2, 3, 0, 0, 0xFF, 0}, 0, 0x03, 0x80};
const GeneSpec kEmitter{1, 1, 4, {1, 4, 0, 0x0B, 0, 0x20, 2, 0}, 0, 0x03, 0x80};
const GeneSpec kReaction{1, 2, 0x18, {1, 0x0C, 0, 0, 0, 0, 0, 0, 0x30}, 0, 0x03, 0x80};
const GeneSpec kPigment{2, 6, 1, {0, 0x80}, 0, 0x03, 0x80};
const GeneSpec kInstinct{2, 5, 5, {1, 5, 0, 0, 0, 0, 9, 0x34, 0x40}, 0, 0x03, 0x80};

// Diffs the two genomes and renders the text form into a string.
std::string Printed(const Genome& before, const Genome& after)
{
    std::ostringstream out;
    PrintDiff(DiffGenomes(before, after), before, after, out);
    return out.str();
}

// The edited copy: the pigment moved to the front, the receptor's flags and one emitter byte
// changed, an instinct added at the end.
struct EditedCopy {
    std::unique_ptr<Genome> before =
        MakeGenome(kGenomeV2, {kLobe, kReceptor, kEmitter, kReaction, kPigment});
    // The after genome is built by a lambda from copies of the specs, so only the receptor's flags
    // (03 to 07) and the emitter's data byte 1 (04 to 09) differ from before.
    std::unique_ptr<Genome> after = [] {
        GeneSpec receptor = kReceptor;
        receptor.flags = 0x07;
        GeneSpec emitter = kEmitter;
        emitter.data[1] = 0x09;
        return MakeGenome(kGenomeV2, {kPigment, kLobe, receptor, emitter, kReaction, kInstinct});
    }();
};

TEST(GenomeDiff, FindsTheMovedTheChangedAndTheAddedGene)
{
    EditedCopy copy;
    const GenomeDiff diff = DiffGenomes(*copy.before, *copy.after);
    EXPECT_FALSE(diff.empty());
    EXPECT_TRUE(diff.removed.empty());
    // The instinct is the sixth gene of after, index 5, printed below as "added 6".
    EXPECT_EQ(diff.added, std::vector<std::size_t>{5});
    ASSERT_EQ(diff.changes.size(), 3u);

    // Changes come in the order of the after genome: first the pigment, moved from index 4 to 0
    // with no header or data change.
    EXPECT_EQ(diff.changes[0].before, 4u);
    EXPECT_EQ(diff.changes[0].after, 0u);
    EXPECT_TRUE(diff.changes[0].moved);
    EXPECT_TRUE(diff.changes[0].header.empty());
    EXPECT_TRUE(diff.changes[0].data.empty());

    EXPECT_FALSE(diff.changes[1].moved) << "shifted by the move, but not moved itself";
    ASSERT_EQ(diff.changes[1].header.size(), 1u);
    EXPECT_EQ(diff.changes[1].header[0].field, "flags");

    EXPECT_FALSE(diff.changes[2].moved);
    ASSERT_EQ(diff.changes[2].data.size(), 1u);
    EXPECT_EQ(diff.changes[2].data[0].offset, 1u);

    // Each change prints as a verb with its 1-based positions, the header and the kind's names,
    // then one indented line per changed field; a data byte with a known meaning carries its name,
    // as Tissue does.
    EXPECT_EQ(Printed(*copy.before, *copy.after),
              "moved 5 -> 1\tgene 02 06 01 00 00 03 80\t02 creature / 06 pigments / 01 redness "
              "at birth\n"
              "changed 2 -> 3\tgene 01 00 03 00 00 07 80\t01 biochemistry / 00 receptors / 03 "
              "drive - hunger\n"
              "  flags: 03 -> 07\n"
              "changed 3 -> 4\tgene 01 01 04 00 00 03 80\t01 biochemistry / 01 emitters / 04 "
              "become bored (boredom)\n"
              "  data[1] Tissue: 04 -> 09\n"
              "added 6\tgene 02 05 05 00 00 03 80\t02 creature / 05 instincts / 05 rest when "
              "tiredness\n");
}

TEST(GenomeDiff, TheReverseEditRemovesWhatWasAdded)
{
    EditedCopy copy;
    // Swapping the genomes turns the added instinct into a removal at index 5, and the text then
    // begins with that removal.
    const GenomeDiff diff = DiffGenomes(*copy.after, *copy.before);
    EXPECT_EQ(diff.removed, std::vector<std::size_t>{5});
    EXPECT_TRUE(diff.added.empty());
    EXPECT_EQ(diff.changes.size(), 3u);
    EXPECT_EQ(Printed(*copy.after, *copy.before).substr(0, 8), "removed ");
}

TEST(GenomeDiff, AGenomeEqualsItself)
{
    // Equal genomes, even with a duplicated receptor, give an empty diff and no text.
    auto genome = MakeGenome(kGenomeV2, {kLobe, kReceptor, kReceptor, kPigment});
    auto same = MakeGenome(kGenomeV2, {kLobe, kReceptor, kReceptor, kPigment});
    EXPECT_TRUE(DiffGenomes(*genome, *same).empty());
    EXPECT_EQ(Printed(*genome, *same), "");
}

TEST(GenomeDiff, PairsTheNthDuplicateWithTheNth)
{
    GeneSpec second = kReceptor;
    second.data[0] = 2;
    GeneSpec secondChanged = kReceptor;
    secondChanged.data[0] = 3;
    // Duplicate receptors pair by occurrence: the second of before goes with the second of after
    // though its data differs (2 against 3), so it is one change rather than a removal and an
    // addition, and the lobe at index 2 is removed.
    auto before = MakeGenome(kGenomeV2, {kReceptor, second, kLobe});
    auto after = MakeGenome(kGenomeV2, {kReceptor, secondChanged});

    const GenomeDiff diff = DiffGenomes(*before, *after);
    EXPECT_EQ(diff.removed, std::vector<std::size_t>{2});
    ASSERT_EQ(diff.changes.size(), 1u);
    EXPECT_EQ(diff.changes[0].before, 1u);
    EXPECT_EQ(diff.changes[0].after, 1u);
    ASSERT_EQ(diff.changes[0].data.size(), 1u);
    EXPECT_EQ(diff.changes[0].data[0].before, 2);
    EXPECT_EQ(diff.changes[0].data[0].after, 3);
}

TEST(GenomeDiff, ReportsTheFewestMovesForAReordering)
{
    // Reversing four genes cannot be done with fewer than three moves; the gene that stays
    // put is not reported.
    auto before = MakeGenome(kGenomeV2, {kLobe, kReceptor, kEmitter, kReaction});
    // In a reversal every pair of genes changes order, so at most one gene keeps its place: 4
    // genes need 4 - 1 = 3 moves.
    auto after = MakeGenome(kGenomeV2, {kReaction, kEmitter, kReceptor, kLobe});
    const GenomeDiff diff = DiffGenomes(*before, *after);
    ASSERT_EQ(diff.changes.size(), 3u);
    for (const GeneChange& change : diff.changes)
        EXPECT_TRUE(change.moved);

    // Moving the last gene to the front moves that gene alone.
    auto rotated = MakeGenome(kGenomeV2, {kReaction, kLobe, kReceptor, kEmitter});
    // The other three keep their order, so the reaction, index 3 to 0, is the one move.
    const GenomeDiff rotation = DiffGenomes(*before, *rotated);
    ASSERT_EQ(rotation.changes.size(), 1u);
    EXPECT_EQ(rotation.changes[0].before, 3u);
    EXPECT_EQ(rotation.changes[0].after, 0u);
}

TEST(GenomeDiff, ShowsVersionLengthMarkerAndSpareByteChanges)
{
    // Gene 1 gains a stage, a third data byte and a changed second byte; gene 2 keeps its spec,
    // and its marker and spare byte are changed after building.
    auto before = MakeGenome(kGenomeV1, {{1, 4, 2, {0x3A, 0x40}}, kPigment});
    auto after = MakeGenome(kGenomeV2, {{1, 4, 2, {0x3A, 0x41, 0x0C}, 2, 0, 0x80}, kPigment});
    after->gene(1).header[0] = 'G';
    after->gene(1).header[kSpareByte] = 0x01;

    // The version line comes first; a byte present on one side only prints as "--", and these data
    // bytes print without a name.
    EXPECT_EQ(Printed(*before, *after),
              "version: V1 -> V2\n"
              "changed 1 -> 1\tgene 01 04 02 00 02 00 80\t01 biochemistry / 04 initial "
              "concentration / 02 glucose\n"
              "  active since: 00 -> 02\n"
              "  data length: 2 -> 3\n"
              "  data[1]: 40 -> 41\n"
              "  data[2]: -- -> 0C\n"
              "changed 2 -> 2\tGene 02 06 01 01 00 03 80\t02 creature / 06 pigments / 01 redness "
              "at birth\n"
              "  marker: 67 65 6E 65 -> 47 65 6E 65\n"
              "  spare byte: 00 -> 01\n");
}

using DiffCommand = CliTest;

TEST_F(DiffCommand, ExitsZeroWithoutOutputForEqualGenomesAndOneOtherwise)
{
    EditedCopy copy;
    // Both genomes are written whole, so the command's text can be compared with Printed of the
    // same genomes.
    const QString a = file("a.gen", SerializeGenome(*copy.before, GeneSelection::All));
    const QString b = file("b.gen", SerializeGenome(*copy.after, GeneSelection::All));

    // A genome compared with itself exits 0 and prints nothing; differing genomes exit 1 and print
    // what PrintDiff prints.
    const auto same = RunTool({QStringLiteral("diff"), a, a});
    EXPECT_EQ(same.code, 0);
    EXPECT_EQ(same.out, "");
    EXPECT_EQ(same.err, "");

    const auto differ = RunTool({QStringLiteral("diff"), a, b});
    EXPECT_EQ(differ.code, 1);
    EXPECT_EQ(differ.out, Printed(*copy.before, *copy.after));
    EXPECT_EQ(differ.err, "");
}

TEST_F(DiffCommand, DifferentVersionsAloneAreADifference)
{
    // The same gene in both; a V1 gene has no mutation rate to compare.
    const QString a = file("a.gen", GenomeBytes(kGenomeV1, {kPigment}));
    const QString b = file("b.gen", GenomeBytes(kGenomeV2, {kPigment}));
    // Only the version line prints: the pigment draws no change line.
    const auto run = RunTool({QStringLiteral("diff"), a, b});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "version: V1 -> V2\n");
}

// The diff command prints as it finds: the same text, JSON and verdict as the whole diff, for
// genes moved, changed, added, removed, duplicated and across versions.
TEST(GenomeDiff, PrintedAsFoundIsTheWholeDiff)
{
    EditedCopy copy;
    GeneSpec lobe = kLobe;
    // The extra data byte makes this lobe differ from kLobe in length.
    lobe.data.push_back(9);
    const auto v1 = MakeGenome(kGenomeV1, {{0, 0, 1, {5, 3, 8, 4}}, {1, 0, 3, {1}}});
    const auto twice = MakeGenome(kGenomeV2, {kReceptor, lobe, kReceptor, kPigment});
    // The edit both ways, a genome against itself, V1 against V2, and a genome with a duplicated
    // receptor and the longer lobe against the plain one, both ways.
    const std::vector<std::pair<const Genome*, const Genome*>> pairs = {
        {copy.before.get(), copy.after.get()},  {copy.after.get(), copy.before.get()},
        {copy.before.get(), copy.before.get()}, {v1.get(), copy.after.get()},
        {twice.get(), copy.before.get()},       {copy.before.get(), twice.get()}};
    for (const auto& [before, after] : pairs) {
        const GenomeDiff diff = DiffGenomes(*before, *after);
        std::ostringstream whole, found, wholeJson, foundJson;
        PrintDiff(diff, *before, *after, whole);
        WriteDiffJson(diff, *before, *after, wholeJson);
        // Each as-found printer returns true exactly when the whole diff is empty.
        EXPECT_EQ(PrintDiffAsFound(*before, *after, found), diff.empty());
        EXPECT_EQ(WriteDiffJsonAsFound(*before, *after, foundJson), diff.empty());
        EXPECT_EQ(found.str(), whole.str());
        EXPECT_EQ(foundJson.str(), wholeJson.str());
    }
}

} // namespace
} // namespace hw::cli::test

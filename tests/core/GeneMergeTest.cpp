/*
 * Tests how genes of a source genome are injected into a target, searched for in it and taken out
 * again. MergeGenes moves source records into the target, either replacing the gene paired with
 * them by identity or appending them, and returns one step per gene holding any replaced record.
 * UndoMerge consumes those steps to restore the target and hand the moved records back.
 * SearchGenes clears earlier found marks, marks target genes whose data equal the source's, and
 * reports finds, misses and a message. Both refuse a source of the other genome version before
 * touching either genome.
 */
#include "core/genome/GeneMerge.h"

#include "TestGenomes.h"
#include "core/genome/StoredGenes.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace hw {
namespace {

using test::Bytes;
using test::GeneSpec;
using test::MakeGenome;
using test::Snapshot;

// Loads a stored named gene as a genome. A failed load adds a non-fatal failure and yields an
// empty genome of the asked version, so the test goes on and reports the rest.
std::unique_ptr<Genome> Stored(NamedGene which, GenomeVersion version)
{
    auto loaded = LoadStoredGenome(which, version);
    if (!loaded)
        ADD_FAILURE() << loaded.error();
    return loaded ? std::move(loaded).value() : std::make_unique<Genome>(version);
}

// Takes a fresh load each time, because a merge empties the genome it takes its genes from.
Bytes StoredData(NamedGene which, GenomeVersion version)
{
    return Stored(which, version)->gene(0).data;
}

// Genes that none of the stored genes matches.
const GeneSpec kBrain{0, 0, 1, {1, 2}};
const GeneSpec kOrgan{3, 0, 5, {7}};
// V1 reaction 1C, the gene that Highlander, Sweet and Zeus change.
const GeneSpec kReaction1C{1, 2, 0x1C, {9, 9, 9}, 0, 3};

TEST(Inject, ReplacesTheGeneOfTheSameIdentityInPlace)
{
    // Runs once with the old gene selected and once without, since the injected gene inherits that
    // selection.
    for (bool wasSelected : {true, false}) {
        SCOPED_TRACE(wasSelected ? "selected" : "not selected");
        auto genome = MakeGenome(kGenomeV1, {kBrain, kReaction1C, kOrgan});
        // The raw pointer stays usable after the merge, because the returned step takes ownership
        // of the replaced record, which is checked at the end.
        GeneRecord* old = &genome->gene(1);
        old->selected = wasSelected;
        // Set so the test can see that the injected gene starts unmodified rather than inheriting
        // the flag.
        old->modified = true;
        // The snapshot keeps the record addresses, used below to show that the neighbours are the
        // same objects and not new ones.
        const auto before = Snapshot(*genome);
        auto highlander = Stored(NamedGene::Highlander, kGenomeV1);

        auto merged = MergeGenes(*genome, *highlander);
        ASSERT_TRUE(merged.ok()) << merged.error();
        EXPECT_EQ(merged->message, "All inserted genes have been marked.");
        EXPECT_TRUE(highlander->empty()) << "the gene is moved, not copied";

        ASSERT_EQ(genome->geneCount(), 3u);
        const GeneRecord& injected = genome->gene(1);
        EXPECT_NE(&injected, old);
        EXPECT_EQ(injected.data, StoredData(NamedGene::Highlander, kGenomeV1));
        EXPECT_EQ(injected.selected, wasSelected) << "the selection carries over";
        EXPECT_TRUE(injected.injected);
        EXPECT_FALSE(injected.modified);
        EXPECT_EQ(genome->selectedCount(), wasSelected ? 1u : 0u);
        // Only the replaced slot changes: the other records keep their addresses and a status
        // index of 0.
        EXPECT_EQ(&genome->gene(0), before.records[0]);
        EXPECT_EQ(&genome->gene(2), before.records[2]);
        EXPECT_EQ(genome->gene(0).statusIndex(), 0);
        EXPECT_EQ(genome->gene(2).statusIndex(), 0);

        ASSERT_EQ(merged->steps.size(), 1u);
        EXPECT_EQ(merged->steps[0].index, 1u);
        ASSERT_EQ(merged->steps[0].replaced.get(), old) << "the replaced record is handed back";
        // The replaced record keeps its old data, so an undo can put it back as it was.
        EXPECT_EQ(old->data, kReaction1C.data);
    }
}

TEST(Inject, AppendsAGeneNewToTheGenomeLastAndUnselected)
{
    auto genome = MakeGenome(kGenomeV2, {kBrain, kOrgan});
    genome->gene(1).selected = true;
    // The source gene is selected and modified, yet it must arrive unselected and unmodified.
    auto source = MakeGenome(kGenomeV2, {{1, 1, 0x24, {1, 2, 3}}});
    source->gene(0).selected = true;
    source->gene(0).modified = true;

    auto merged = MergeGenes(*genome, *source);
    ASSERT_TRUE(merged.ok()) << merged.error();
    ASSERT_EQ(genome->geneCount(), 3u);
    // An identity the target lacks goes after its last gene.
    const GeneRecord& appended = genome->gene(2);
    EXPECT_EQ(appended.id(), 0x24);
    EXPECT_FALSE(appended.selected);
    EXPECT_TRUE(appended.injected);
    EXPECT_FALSE(appended.modified);
    EXPECT_EQ(genome->selectedCount(), 1u);
    ASSERT_EQ(merged->steps.size(), 1u);
    EXPECT_EQ(merged->steps[0].index, 2u);
    // A null replaced pointer marks a step that appended rather than replaced.
    EXPECT_EQ(merged->steps[0].replaced, nullptr);
}

TEST(Inject, SweetReplacesHighlanderWhichIsThenNoLongerFound)
{
    // Highlander and Sweet both change reaction 1C, so the second merge replaces the gene the
    // first injected, and the count stays at two.
    auto genome = MakeGenome(kGenomeV1, {kBrain});
    ASSERT_TRUE(MergeGenes(*genome, *Stored(NamedGene::Highlander, kGenomeV1)).ok());
    ASSERT_TRUE(MergeGenes(*genome, *Stored(NamedGene::Sweet, kGenomeV1)).ok());
    ASSERT_EQ(genome->geneCount(), 2u);
    EXPECT_EQ(genome->gene(1).data, StoredData(NamedGene::Sweet, kGenomeV1));

    // Highlander's data no longer stand in the genome, so its search finds nothing and clears the
    // mark on gene 1.
    auto highlander = SearchGenes(*genome, *Stored(NamedGene::Highlander, kGenomeV1));
    ASSERT_TRUE(highlander.ok()) << highlander.error();
    EXPECT_EQ(highlander->message, "Could not find even one gene.");
    EXPECT_FALSE(genome->gene(1).found);

    auto sweet = SearchGenes(*genome, *Stored(NamedGene::Sweet, kGenomeV1));
    ASSERT_TRUE(sweet.ok()) << sweet.error();
    EXPECT_EQ(sweet->finds, 1u);
    EXPECT_TRUE(genome->gene(1).found);
    EXPECT_FALSE(genome->gene(0).found);
}

// One case: a label, a change made to a copy of the stored gene, and whether the search should
// still find the copy.
struct AlteredCase {
    const char* what;
    std::function<void(GeneRecord&)> alter;
    bool found;
};

// Lets gtest print a case by its label instead of its raw bytes.
void PrintTo(const AlteredCase& c, std::ostream* out)
{
    *out << c.what;
}

class SearchOfAlteredGene : public ::testing::TestWithParam<AlteredCase> {};

// A V2 genome holds the Highlander gene with one change; only its data decides.
TEST_P(SearchOfAlteredGene, ComparesDataOnly)
{
    auto stored = Stored(NamedGene::Highlander, kGenomeV2);
    auto genome = MakeGenome(kGenomeV2, {kBrain, kOrgan});
    // The copy keeps the stored gene's identity and, once altered, stands at index 1 between two
    // genes that no stored gene matches.
    auto copy = std::make_unique<GeneRecord>(stored->gene(0));
    GetParam().alter(*copy);
    genome->insert(1, std::move(copy));

    auto searched = SearchGenes(*genome, *stored);
    ASSERT_TRUE(searched.ok()) << searched.error();
    EXPECT_EQ(genome->gene(1).found, GetParam().found);
    EXPECT_EQ(searched->finds, GetParam().found ? 1u : 0u);
    EXPECT_EQ(searched->misses, GetParam().found ? 0u : 1u);
    EXPECT_FALSE(genome->gene(0).found);
    EXPECT_FALSE(genome->gene(2).found);
}

// Header bytes other than the one at kIdByte leave the gene found. A changed data byte, a longer
// or shorter data block, or a changed byte at kIdByte loses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchOfAlteredGene,
    ::testing::Values(
        AlteredCase{"ActiveSince", [](GeneRecord& g) { g.header[kActiveSinceByte] = 4; }, true},
        AlteredCase{"Flags", [](GeneRecord& g) { g.header[kFlagsByte] = 0x3F; }, true},
        AlteredCase{"MutationRate", [](GeneRecord& g) { g.header[kMutationRateByte] = 0x10; },
                    true},
        AlteredCase{"SpareByte", [](GeneRecord& g) { g.header[kSpareByte] = 0xEE; }, true},
        AlteredCase{"LastDataByte", [](GeneRecord& g) { g.data.back() ^= 1; }, false},
        AlteredCase{"OneMoreDataByte", [](GeneRecord& g) { g.data.push_back(0); }, false},
        AlteredCase{"OneDataByteFewer", [](GeneRecord& g) { g.data.pop_back(); }, false},
        AlteredCase{"OtherSubtypeNumber", [](GeneRecord& g) { g.header[kIdByte] = 0x51; }, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Search, ComparesOnlyTheFirstGeneOfTheIdentity)
{
    auto stored = Stored(NamedGene::Zeus, kGenomeV1);
    // A gene with Zeus's identity and data, built so it can be placed where a case needs it.
    const GeneSpec zeus{1, 2, 0x1C, stored->gene(0).data};

    // Zeus's identity stands first as kReaction1C with other data and second with the real data;
    // only the first is compared, so this is a miss.
    auto equalSecond = MakeGenome(kGenomeV1, {kReaction1C, zeus});
    auto missed = SearchGenes(*equalSecond, *stored);
    ASSERT_TRUE(missed.ok()) << missed.error();
    EXPECT_EQ(missed->misses, 1u);
    EXPECT_FALSE(equalSecond->gene(0).found);
    EXPECT_FALSE(equalSecond->gene(1).found);

    // With equal data in both genes, only the first is marked and counted.
    auto equalFirst = MakeGenome(kGenomeV1, {zeus, zeus});
    auto found = SearchGenes(*equalFirst, *stored);
    ASSERT_TRUE(found.ok()) << found.error();
    EXPECT_EQ(found->finds, 1u);
    EXPECT_TRUE(equalFirst->gene(0).found);
    EXPECT_FALSE(equalFirst->gene(1).found);
}

TEST(Search, ClearsEarlierMarksAlsoWhenNothingIsFound)
{
    auto genome = MakeGenome(kGenomeV1, {kBrain, kReaction1C, kOrgan});
    // Marks left by an earlier search must be cleared even though Bacchus matches nothing here.
    for (const auto& gene : genome->genes())
        gene->found = true;

    auto searched = SearchGenes(*genome, *Stored(NamedGene::Bacchus, kGenomeV1));
    ASSERT_TRUE(searched.ok()) << searched.error();
    EXPECT_EQ(searched->message, "Could not find even one gene.");
    for (const auto& gene : genome->genes())
        EXPECT_FALSE(gene->found);
}

// A case: the genes sought in the genome {kX, kY}, the counts expected and the message those
// counts select.
struct MessageCase {
    const char* what;
    std::vector<GeneSpec> stored;
    std::size_t finds;
    std::size_t misses;
    const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* out)
{
    *out << c.what;
}

class SearchMessage : public ::testing::TestWithParam<MessageCase> {};

// Three identities that differ only in id; kZ is never in the genome searched.
const GeneSpec kX{1, 2, 3, {1}};
const GeneSpec kY{1, 2, 4, {2}};
const GeneSpec kZ{1, 2, 5, {3}};

TEST_P(SearchMessage, TellsFindsAndMisses)
{
    auto genome = MakeGenome(kGenomeV1, {kX, kY});
    auto searched = SearchGenes(*genome, *MakeGenome(kGenomeV1, GetParam().stored));
    ASSERT_TRUE(searched.ok()) << searched.error();
    EXPECT_EQ(searched->finds, GetParam().finds);
    EXPECT_EQ(searched->misses, GetParam().misses);
    EXPECT_EQ(searched->message, GetParam().message);
}

// All found, some found and none found each have their own text, and an empty stored genome, where
// both counts are 0, has a text of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchMessage,
    ::testing::Values(
        MessageCase{"AllOfOne", {kX}, 1, 0, "All genes could be found and have been marked."},
        MessageCase{"AllOfTwo", {kY, kX}, 2, 0, "All genes could be found and have been marked."},
        MessageCase{
            "Some", {kX, kZ}, 1, 1, "Some genes could be found; the found ones have been marked."},
        MessageCase{"None", {kZ}, 0, 1, "Could not find even one gene."},
        MessageCase{"EmptyStored", {}, 0, 0, "Searched for an empty genome; nothing to do."}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(NamedGenes, OnAGenomeWithoutGenes)
{
    // For each of four named genes under both versions, an empty genome finds nothing, and a merge
    // leaves the stored gene as its only, injected gene.
    for (GenomeVersion version : {kGenomeV1, kGenomeV2}) {
        for (NamedGene which :
             {NamedGene::Zeus, NamedGene::Bacchus, NamedGene::Gaia, NamedGene::Saturn}) {
            SCOPED_TRACE(std::string(FindStoredGene(which).name) + " V" + std::to_string(version));
            Genome genome(version);
            auto searched = SearchGenes(genome, *Stored(which, version));
            ASSERT_TRUE(searched.ok()) << searched.error();
            EXPECT_EQ(searched->message, "Could not find even one gene.");

            ASSERT_TRUE(MergeGenes(genome, *Stored(which, version)).ok());
            ASSERT_EQ(genome.geneCount(), 1u);
            EXPECT_EQ(genome.gene(0).data, StoredData(which, version));
            EXPECT_TRUE(genome.gene(0).injected);
        }
    }
}

TEST(VersionMismatch, ChangesNothing)
{
    struct Case {
        GenomeVersion target;
        GenomeVersion source;
        const char* message;
    };
    // The message asks for the target's version, and a target of version 3 gets the V1 text.
    const Case cases[] = {
        {kGenomeV1, kGenomeV2, "Import file must be V1 genome!"},
        {kGenomeV2, kGenomeV1, "Import file must be V2 genome!"},
        {3, kGenomeV1, "Import file must be V1 genome!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto target = MakeGenome(c.target, {kBrain, kReaction1C});
        // Selection and found marks are set so the snapshot shows that a refused search does not
        // clear them.
        target->gene(0).selected = true;
        target->gene(1).found = true;
        auto source = MakeGenome(c.source, {kReaction1C, kOrgan});
        const auto targetBefore = Snapshot(*target);
        const auto sourceBefore = Snapshot(*source);

        EXPECT_EQ(VersionMismatchMessage(*target, *source), c.message);
        // Unlike a search that runs and finds nothing, a refused search must stop before clearing
        // marks.
        auto searched = SearchGenes(*target, *source);
        ASSERT_FALSE(searched.ok());
        EXPECT_EQ(searched.error(), c.message);
        EXPECT_EQ(Snapshot(*target), targetBefore) << "found marks are kept";

        // The merge is refused the same way and moves no record out of the source.
        auto merged = MergeGenes(*target, *source);
        ASSERT_FALSE(merged.ok());
        EXPECT_EQ(merged.error(), c.message);
        EXPECT_EQ(Snapshot(*target), targetBefore);
        EXPECT_EQ(Snapshot(*source), sourceBefore) << "nothing is moved";
    }
}

TEST(Merge, SecondGeneOfOneIdentityReplacesTheFirstJustMerged)
{
    // Two source genes share one identity with different data; the second replaces the gene the
    // first has just put in, so the identity stands once.
    const GeneSpec first{1, 2, 0x1C, {1, 1}};
    const GeneSpec second{1, 2, 0x1C, {2, 2}};
    struct Case {
        const char* what;
        std::vector<GeneSpec> target;
        bool inTarget;     // the identity stood in the target before
        std::size_t index; // where the identity stands after the merge
    };
    const Case cases[] = {
        {"identity in the target", {kBrain, kReaction1C, kOrgan}, true, 1},
        {"identity new to the target", {kBrain, kOrgan}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto target = MakeGenome(kGenomeV1, c.target);
        // Every target gene is selected, so the kept gene's selection shows whether it inherited
        // one.
        for (const auto& gene : target->genes())
            gene->selected = true;
        const std::size_t countBefore = target->geneCount();
        auto source = MakeGenome(kGenomeV1, {first, second});

        auto merged = MergeGenes(*target, *source);
        ASSERT_TRUE(merged.ok()) << merged.error();
        EXPECT_EQ(target->geneCount(), c.inTarget ? countBefore : countBefore + 1);
        ASSERT_LT(c.index, target->geneCount());
        const GeneRecord& kept = target->gene(c.index);
        EXPECT_EQ(kept.data, second.data);
        EXPECT_TRUE(kept.injected);
        // A gene new to the target comes in unselected, and the second takes that over.
        EXPECT_EQ(kept.selected, c.inTarget);
        // Each source gene makes one step, and the second step holds the record the first step
        // injected.
        ASSERT_EQ(merged->steps.size(), 2u);
        ASSERT_NE(merged->steps[1].replaced, nullptr);
        EXPECT_EQ(merged->steps[1].replaced->data, first.data);
    }
}

// An import may bring a stranger's file of hundreds of thousands of genes (4 MiB of the
// smallest genes are over 400 000): each gene must cost a look-up, not a walk along the chain,
// which would keep the editor busy for minutes.
TEST(Merge, ManyGenesAreMergedInLinearTime)
{
    // Source identities run from 100 000 to 299 999. The first half of them replace target genes
    // 100 000 to 199 999, and the rest are appended.
    constexpr std::size_t kGenes = 200'000;
    auto gene = [](std::size_t identity, std::uint8_t tag) {
        // The identity is spread over three bytes, low byte last, so each i below 2^24 gets its
        // own identity.
        auto record = GeneRecord::make(static_cast<std::uint8_t>(identity >> 16),
                                       static_cast<std::uint8_t>(identity >> 8),
                                       static_cast<std::uint8_t>(identity), 1);
        // The tag tells target data (0) from source data (1) after the merge.
        record->data[0] = tag;
        return record;
    };
    Genome target(kGenomeV1);
    Genome source(kGenomeV1);
    for (std::size_t i = 0; i < kGenes; ++i) {
        target.append(gene(i, 0));
        source.append(gene(kGenes / 2 + i, 1)); // half of them replace, half are new
    }

    const auto start = std::chrono::steady_clock::now();
    auto merged = MergeGenes(target, source);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(merged.ok()) << merged.error();
    EXPECT_LT(took.count(), 5.0) << "a walk per gene takes about a minute here";

    // 100 000 new identities are appended in source order, giving 300 000 genes, so position i
    // still holds identity i, checked by its low byte.
    ASSERT_EQ(target.geneCount(), kGenes + kGenes / 2);
    for (std::size_t i = 0; i < target.geneCount(); ++i) {
        const GeneRecord& at = target.gene(i);
        ASSERT_EQ(at.id(), static_cast<std::uint8_t>(i)) << i;
        // Genes below 100 000 keep the target's data. From 100 000 on they hold source data,
        // whether replaced in place or appended.
        ASSERT_EQ(at.data[0], i < kGenes / 2 ? 0 : 1) << i;
        ASSERT_EQ(at.injected, i >= kGenes / 2) << i;
    }
    // Undo drops the appended genes and puts back every replaced record, leaving the original 200
    // 000 untagged, uninjected genes.
    UndoMerge(target, merged.value());
    ASSERT_EQ(target.geneCount(), kGenes);
    EXPECT_TRUE(std::all_of(target.genes().begin(), target.genes().end(),
                            [](const auto& g) { return g->data[0] == 0 && !g->injected; }));
}

TEST(Merge, EmptySourceStillReportsTheMarkedGenes)
{
    // With nothing to merge, the merge still succeeds with the usual message, records no step and
    // leaves the target as it was.
    auto target = MakeGenome(kGenomeV2, {kBrain});
    const auto before = Snapshot(*target);
    Genome source(kGenomeV2);
    auto merged = MergeGenes(*target, source);
    ASSERT_TRUE(merged.ok()) << merged.error();
    EXPECT_EQ(merged->message, "All inserted genes have been marked.");
    EXPECT_TRUE(merged->steps.empty());
    EXPECT_EQ(Snapshot(*target), before);
}

struct UndoCase {
    const char* what;
    std::vector<GeneSpec> target;
    std::vector<GeneSpec> source;
};

void PrintTo(const UndoCase& c, std::ostream* out)
{
    *out << c.what;
}

class UndoMergeShapes : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoMergeShapes, GivesBackTheGenomeAsItWas)
{
    auto target = MakeGenome(kGenomeV2, GetParam().target);
    // Index patterns give the genes different mixes of flags, so the snapshot catches any flag
    // that undo fails to restore.
    for (std::size_t i = 0; i < target->geneCount(); ++i) {
        GeneRecord& gene = target->gene(i);
        gene.selected = i % 2 == 0;
        gene.modified = i % 3 == 1;
        gene.injected = i == 2;
        gene.found = i % 3 == 0;
    }
    const auto before = Snapshot(*target);
    auto source = MakeGenome(kGenomeV2, GetParam().source);
    // Addresses of the source records, to check that undo hands back the very same objects.
    std::vector<const GeneRecord*> sourceRecords;
    for (const auto& gene : source->genes())
        sourceRecords.push_back(gene.get());

    auto merged = MergeGenes(*target, *source);
    ASSERT_TRUE(merged.ok()) << merged.error();
    // A case that changed nothing would pass the undo check without testing it.
    ASSERT_NE(Snapshot(*target), before) << "the merge must change something to undo";

    const auto moved = UndoMerge(*target, merged.value());
    EXPECT_EQ(Snapshot(*target), before);
    // Undo consumes the steps, leaving the result's list empty.
    EXPECT_TRUE(merged->steps.empty());
    // The very records moved in come back, in source order, for the merge to be made again.
    std::vector<const GeneRecord*> movedRecords;
    for (const auto& gene : moved)
        movedRecords.push_back(gene.get());
    EXPECT_EQ(movedRecords, sourceRecords);
}

// kR, kRNew and kRNewer share one identity; kR and kRNew also differ in every later field.
const GeneSpec kR{1, 2, 0x50, {5, 5}, 0, 3, 0x80};
const GeneSpec kRNew{1, 2, 0x50, {6, 6}, 1, 7, 0x20};
const GeneSpec kRNewer{1, 2, 0x50, {7}};
const GeneSpec kC{1, 1, 0x24, {8}};
const GeneSpec kCNew{1, 1, 0x24, {9, 9, 9}};
const GeneSpec kBrainNew{0, 0, 1, {4, 4}};

// The shapes cover replacing, appending, both at once, two source genes of an identity the target
// lacks, repeated identities on both sides, and an empty target.
INSTANTIATE_TEST_SUITE_P(
    Cases, UndoMergeShapes,
    ::testing::Values(UndoCase{"Replace", {kBrain, kR, kOrgan}, {kRNew}},
                      UndoCase{"Append", {kBrain, kOrgan}, {kC, kR}},
                      UndoCase{"ReplaceAndAppend", {kBrain, kR, kOrgan}, {kC, kRNew, kBrainNew}},
                      UndoCase{"DuplicatesNewToTheTarget", {kBrain}, {kC, kCNew}},
                      UndoCase{
                          "DuplicatesInBoth", {kR, kBrain, kRNew, kOrgan}, {kRNewer, kRNew, kR}},
                      UndoCase{"EmptyTarget", {}, {kC, kBrain, kCNew}}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace hw

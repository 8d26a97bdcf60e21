/*
 * Tests how two genomes of one version are compared into rows and how chosen rows become edits
 * that carry genes from there onto here. Here's genes make the first rows, in here's order, each
 * paired with a gene there of the same identity by occurrence or marked only here. The genes only
 * there follow, in there's order. EditsForDifferences turns chosen rows into Replace, Insert and
 * Remove edits, and MakeEdits applies them in order. Each edit's index is counted in here as the
 * edits before it have left it.
 */
#include "core/comparison/GenomeComparison.h"

#include "TestGenomes.h"
#include "core/comparison/ComparisonMessages.h"
#include "core/genome/GenomeFormat.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace hw {
namespace {

using test::GeneSpec;
using test::MakeGenome;

// A concentration gene (1/4) by its id and one data byte.
GeneSpec G(std::uint8_t id, std::uint8_t value, std::uint8_t flags = 0)
{
    // All these genes share type 1 and sub type 4, so genes with the same id have the same
    // identity, which the repeated-id cases rely on.
    return {.type = 1, .subtype = 4, .id = id, .data = {value}, .flags = flags};
}

using Index = std::optional<std::size_t>;
constexpr Index none = std::nullopt;
using enum GeneDifferenceKind;
using enum GenomeEditKind;

// A new record with its own header and data, so the gene put into here is a copy and the gene in
// `there` is left unchanged.
std::unique_ptr<GeneRecord> Copy(const GeneRecord& gene)
{
    auto copy = std::make_unique<GeneRecord>();
    copy->header = gene.header;
    copy->data = gene.data;
    return copy;
}

// Makes the edits on `here`, the way the document makes them.
void MakeEdits(Genome& here, const Genome& there, const std::vector<GenomeEdit>& edits)
{
    // Edits are applied in the order given, and each index is a position in `here` after the edits
    // before it. Replace and Insert read `there` at edit.there, while Remove has no gene there.
    for (const GenomeEdit& edit : edits) {
        switch (edit.kind) {
        case Replace:
            here.replace(edit.index, Copy(there.gene(*edit.there)));
            break;
        case Insert:
            here.insert(edit.index, Copy(there.gene(*edit.there)));
            break;
        case Remove:
            here.take(edit.index);
            break;
        }
    }
}

TEST(GenomeComparison, ListsHereGenesThenThoseOnlyThere)
{
    struct Row {
        GeneDifferenceKind kind;
        Index here, there;
        std::vector<std::string> changes;
    };
    // Id 1 comes three times here and twice or more there. Pairing is by occurrence: here 0 with
    // there 2, here 3 with there 3 and here 4 with there 5. There 0 (id 8) and there 4 (id 4) are
    // left over as only there.
    const auto here = MakeGenome(kGenomeV2, {G(1, 1), G(2, 72), G(3, 3), G(1, 5), G(1, 6)});
    const auto there =
        MakeGenome(kGenomeV2, {G(8, 8), G(2, 39), G(1, 1), G(1, 7), G(4, 4), G(1, 6, 1)});
    // Changes show bytes in hex: a value of 72 shows as 48 and 39 as 27. Differing flags show as a
    // separate "flags" change.
    const Row expected[] = {
        {Equal, 0, 2, {}},
        {Changed, 1, 1, {"Chemical: 48 -> 27"}},
        {OnlyHere, 2, none, {}},
        // The second and third (1,4,1) pair with the second and third there.
        {Changed, 3, 3, {"Chemical: 05 -> 07"}},
        {Changed, 4, 5, {"flags: 00 -> 01"}},
        {OnlyThere, none, 0, {}},
        {OnlyThere, none, 4, {}},
    };

    const auto comparison = CompareGenomes(*here, *there);
    ASSERT_TRUE(comparison.ok()) << comparison.error();
    ASSERT_EQ(comparison->genes.size(), std::size(expected));
    for (std::size_t row = 0; row < std::size(expected); ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const GeneDifference& gene = comparison->genes[row];
        EXPECT_STREQ(GeneDifferenceName(gene.kind), GeneDifferenceName(expected[row].kind));
        EXPECT_EQ(gene.here, expected[row].here);
        EXPECT_EQ(gene.there, expected[row].there);
        std::vector<std::string> changes;
        for (const ByteChange& change : gene.changes)
            changes.push_back(DescribeByteChange(change));
        EXPECT_EQ(changes, expected[row].changes);
    }
    // The counts add up to the seven rows: 1 + 3 + 1 + 2.
    EXPECT_EQ(comparison->count(Equal), 1U);
    EXPECT_EQ(comparison->count(Changed), 3U);
    EXPECT_EQ(comparison->count(OnlyHere), 1U);
    EXPECT_EQ(comparison->count(OnlyThere), 2U);
}

// Genomes of different versions are refused whichever side is here.
TEST(GenomeComparison, RefusesGenomesOfDifferentVersions)
{
    const auto v1 = MakeGenome(kGenomeV1, {G(1, 1)});
    const auto v2 = MakeGenome(kGenomeV2, {G(1, 1)});
    EXPECT_EQ(CompareGenomes(*v1, *v2).error(), msg::kComparedVersionsDiffer);
    EXPECT_EQ(CompareGenomes(*v2, *v1).error(), msg::kComparedVersionsDiffer);
}

TEST(GenomeComparison, CarriesChosenDifferencesOntoHere)
{
    struct Case {
        const char* name;
        std::vector<GeneSpec> here, there;
        // Numbers of rows of the comparison, in any order: the {2, 0} case still gives its edits
        // in row order.
        std::vector<std::size_t> chosen; // rows of the comparison
        std::vector<GenomeEdit> edits;
        std::vector<GeneSpec> expected;
    };
    // In the "places count" case, the rows are equal 0, only here 1, changed 2, equal 3 and only
    // there 4. After removing gene 1, the changed gene sits at 1, so Replace uses index 1 and
    // Insert goes to 2.
    const Case cases[] = {
        {"nothing chosen changes nothing", {G(1, 1)}, {G(1, 2)}, {}, {}, {G(1, 1)}},
        {"an equal gene chosen changes nothing", {G(1, 1)}, {G(1, 1)}, {0}, {}, {G(1, 1)}},
        {"a changed gene takes there's bytes, header included",
         {G(1, 1), G(2, 2)},
         {G(1, 1), G(2, 9, 3)},
         {1},
         {{Replace, 1, 1}},
         {G(1, 1), G(2, 9, 3)}},
        {"only the chosen ones of several changed genes",
         {G(1, 1), G(2, 2), G(3, 3)},
         {G(1, 5), G(2, 6), G(3, 7)},
         {2, 0},
         {{Replace, 0, 0}, {Replace, 2, 2}},
         {G(1, 5), G(2, 2), G(3, 7)}},
        {"a gene only here is removed",
         {G(1, 1), G(2, 2), G(3, 3)},
         {G(3, 3)},
         {1},
         {{Remove, 1, none}},
         {G(1, 1), G(3, 3)}},
        {"a gene only there follows the nearest gene before it there that here has",
         {G(3, 3), G(1, 1), G(2, 2)},
         {G(1, 1), G(9, 9), G(8, 8), G(2, 2)},
         {3, 4},
         {{Insert, 2, 1}, {Insert, 3, 2}},
         {G(3, 3), G(1, 1), G(9, 9), G(8, 8), G(2, 2)}},
        {"a gene only there with nothing before it that here has goes first",
         {G(2, 2), G(1, 1)},
         {G(9, 9), G(1, 1)},
         {2},
         {{Insert, 0, 0}},
         {G(9, 9), G(2, 2), G(1, 1)}},
        {"places count the edits made before: remove, replace and insert in one go",
         {G(1, 1), G(2, 2), G(3, 3), G(4, 4)},
         {G(1, 1), G(3, 5), G(7, 7), G(4, 4)},
         {1, 2, 4},
         {{Remove, 1, none}, {Replace, 1, 1}, {Insert, 2, 2}},
         {G(1, 1), G(3, 5), G(7, 7), G(4, 4)}},
        {"repeated identities: the second occurrence",
         {G(1, 1), G(1, 2)},
         {G(1, 1), G(1, 3), G(1, 4)},
         {1, 2},
         {{Replace, 1, 1}, {Insert, 2, 2}},
         {G(1, 1), G(1, 3), G(1, 4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto here = MakeGenome(kGenomeV2, c.here);
        const auto there = MakeGenome(kGenomeV2, c.there);
        const auto comparison = CompareGenomes(*here, *there);
        ASSERT_TRUE(comparison.ok());
        // The edits must match exactly, both in kind and in the indexes each one uses.
        const auto edits = EditsForDifferences(*here, *there, comparison.value(), c.chosen);
        EXPECT_EQ(edits, c.edits);
        MakeEdits(*here, *there, edits);
        // Comparing the serialized bytes checks the headers of every gene as well as its data.
        EXPECT_EQ(SerializeGenome(*here, GeneSelection::All),
                  SerializeGenome(*MakeGenome(kGenomeV2, c.expected), GeneSelection::All));
    }
}

TEST(GenomeComparison, EveryDifferenceChosenMakesHereThere)
{
    // The genomes mix equal, changed, only here and only there genes, with id 1 repeated on both
    // sides.
    const auto here = MakeGenome(kGenomeV2, {G(5, 5), G(1, 1), G(2, 2), G(1, 3), G(6, 6), G(3, 3)});
    const auto there =
        MakeGenome(kGenomeV2, {G(7, 7), G(1, 1), G(2, 9), G(8, 8), G(1, 4), G(3, 3), G(9, 9)});
    const auto comparison = CompareGenomes(*here, *there);
    ASSERT_TRUE(comparison.ok());
    // Every row is chosen, Equal rows included; those rows give no edits, as the earlier cases
    // show.
    std::vector<std::size_t> all(comparison->genes.size());
    for (std::size_t row = 0; row < all.size(); ++row)
        all[row] = row;
    MakeEdits(*here, *there, EditsForDifferences(*here, *there, comparison.value(), all));
    EXPECT_EQ(SerializeGenome(*here, GeneSelection::All),
              SerializeGenome(*there, GeneSelection::All));
}

} // namespace
} // namespace hw

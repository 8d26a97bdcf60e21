/*
 * Checks CompareWithParents, which for each child gene records one of several origins: from both
 * parents, from one parent, a mutated parent gene, a copy of another gene, or a new gene. It also
 * lists the parent genes the child lacks and counts how often inheritance switches parent.
 * Hand-made genomes of concentration, half-life, genus and other genes come with a per-gene
 * expectation, so each rule is pinned by one gene. GeneDifferences, which supplies the byte
 * changes listed on mutated genes, is tested on its own at the end, together with the text from
 * DescribeByteChange.
 */
#include "core/comparison/ParentComparison.h"

#include "TestGenomes.h"
#include "core/comparison/ComparisonMessages.h"
#include "core/comparison/GeneDifferences.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace hw {
namespace {

using test::Bytes;
using test::GeneSpec;
using test::MakeGenome;

// A concentration gene (biochemistry 1/4) with the given id and data.
GeneSpec Conc(std::uint8_t id, Bytes data, std::uint8_t activeSince = 0)
{
    // activeSince defaults to 0, so passing another value changes only that header byte, as child
    // gene 6 below does.
    return {.type = 1, .subtype = 4, .id = id, .data = std::move(data), .activeSince = activeSince};
}

// Half-lives (1/3): one byte per chemical; only the first five here.
GeneSpec HalfLives(Bytes data)
{
    // Every half-lives gene made here has id 0, so child and parent half-lives genes share an
    // identity and differ only in their data.
    return {.type = 1, .subtype = 3, .id = 0, .data = std::move(data)};
}

// The same genus gene sits in all three genomes, so child gene 0 matches both parents exactly.
const GeneSpec kGenus = {.type = 2, .subtype = 1, .id = 0, .data = {0, 'A', 'B', 'C', 'D'}};

// A trio with every origin: the child's genes, and what each is expected to be.
struct Expected {
    GeneOrigin origin;
    // Left empty for genes from both parents, for copies and for new genes.
    std::optional<Parent> parent;
    // Index of the matched gene in its parent. A gene from both parents still carries 0 here, with
    // no parent named.
    std::optional<std::size_t> parentIndex;
    std::vector<std::string> changes; // DescribeByteChange of each (bytes in hex)
};

TEST(ParentComparison, ClassifiesEveryChildGeneAndListsMissingGenes)
{
    // The mother has two (1,4,0) genes, at 1 and 6, so the child's two are matched to them in
    // order. Her gene at 7 is one the child lacks.
    const auto mother = MakeGenome(kGenomeV2, {
                                                  kGenus,                      // 0
                                                  Conc(0, {1, 2}),             // 1
                                                  Conc(1, {5, 7}),             // 2
                                                  Conc(2, {8, 9}),             // 3
                                                  HalfLives({1, 1, 1, 1, 72}), // 4
                                                  Conc(3, {1, 1}),             // 5
                                                  Conc(0, {7, 7}),             // 6: (1,4,0) again
                                                  Conc(5, {0, 0}), // 7: not in the child
                                              });
    const auto father = MakeGenome(kGenomeV2, {
                                                  kGenus,                      // 0
                                                  Conc(0, {1, 3}),             // 1
                                                  Conc(1, {5, 6}),             // 2
                                                  HalfLives({2, 1, 1, 1, 72}), // 3
                                                  Conc(3, {2, 2}),             // 4
                                                  Conc(4, {3, 3}),             // 5
                                                  {2, 6, 0, {0, 5}},           // 6: pigment
                                                  {2, 7, 0, {9, 9}}, // 7: not in the child
                                              });
    // The trailing comments name each child gene's expected origin; the table below spells out
    // parent, index and byte changes.
    auto child = MakeGenome(kGenomeV2, {
                                           kGenus,          // 0 both
                                           Conc(0, {1, 2}), // 1 mother
                                           Conc(1, {5, 6}), // 2 father
                                           Conc(2, {8, 9}), // 3 mother (father lacks it)
                                           HalfLives({1, 1, 1, 1, 39}), // 4 mutated, nearer mother
                                           Conc(3, {1, 2}),             // 5 mutated, a tie
                                           Conc(4, {3, 3}, 5),          // 6 mutated, father only
                                           Conc(0, {7, 7}),             // 7 mother's second (1,4,0)
                                           {2, 6, 0, {0, 5}},           // 8 father
                                           Conc(9, {1, 1}),             // 9 copy: byte 3 set
                                           Conc(10, {8, 9}),            // 10 copy: data of gene 3
                                           Conc(11, {42, 43}),          // 11 new
                                           {1, 1, 5, {8, 9}}, // 12 new: gene 3's data, other kind
                                       });
    // The spare header byte of child gene 9 is set, and the table still expects a copy, so that
    // byte does not stop the gene being one.
    child->gene(9).header[kSpareByte] = 1;

    // Row 4 is nearer the mother: its half-lives differ from hers in one byte (72 to 39, hex 48 to
    // 27) and from the father's in two. Row 5 differs from each parent in one byte, and the tie
    // goes to the mother. Row 6 has id 4, which only the father has, and differs from his gene
    // only in active since.
    const Expected expected[] = {
        {GeneOrigin::Both, std::nullopt, 0, {}},
        {GeneOrigin::Mother, Parent::Mother, 1, {}},
        {GeneOrigin::Father, Parent::Father, 2, {}},
        {GeneOrigin::Mother, Parent::Mother, 3, {}},
        {GeneOrigin::Mutated, Parent::Mother, 4, {"half-life of 04 coldness: 48 -> 27"}},
        {GeneOrigin::Mutated, Parent::Mother, 5, {"Initial concentration: 01 -> 02"}},
        {GeneOrigin::Mutated, Parent::Father, 5, {"active since: 00 -> 05"}},
        {GeneOrigin::Mother, Parent::Mother, 6, {}},
        {GeneOrigin::Father, Parent::Father, 6, {}},
        {GeneOrigin::Duplicate, std::nullopt, std::nullopt, {}},
        {GeneOrigin::Duplicate, std::nullopt, std::nullopt, {}},
        {GeneOrigin::New, std::nullopt, std::nullopt, {}},
        {GeneOrigin::New, std::nullopt, std::nullopt, {}},
    };

    // Arguments are child first, then mother, then father.
    const auto result = CompareWithParents(*child, *mother, *father);
    ASSERT_TRUE(result.ok()) << result.error();
    ASSERT_EQ(result->genes.size(), std::size(expected));
    for (std::size_t index = 0; index < std::size(expected); ++index) {
        SCOPED_TRACE(testing::Message() << "child gene " << index);
        const ChildGeneOrigin& gene = result->genes[index];
        EXPECT_EQ(gene.index, index);
        // Origins are compared through their names so that a failure prints readable text.
        EXPECT_STREQ(GeneOriginName(gene.origin), GeneOriginName(expected[index].origin));
        EXPECT_EQ(gene.parent, expected[index].parent);
        EXPECT_EQ(gene.parentIndex, expected[index].parentIndex);
        std::vector<std::string> changes;
        for (const ByteChange& change : gene.changes)
            changes.push_back(DescribeByteChange(change));
        EXPECT_EQ(changes, expected[index].changes);
    }

    // The mutated half-life is data byte 4 of the gene.
    ASSERT_EQ(result->genes[4].changes.size(), 1U);
    // The half-life change is reported against the data part at offset 4, not counted from the
    // start of the header.
    EXPECT_EQ(result->genes[4].changes[0].part, GenePart::Data);
    EXPECT_EQ(result->genes[4].changes[0].offset, 4U);

    // Each parent's gene at 7 has no counterpart in the child; the mother's entry is expected
    // before the father's.
    ASSERT_EQ(result->missing.size(), 2U);
    EXPECT_EQ(result->missing[0].parent, Parent::Mother);
    EXPECT_EQ(result->missing[0].index, 7U);
    EXPECT_EQ(result->missing[1].parent, Parent::Father);
    EXPECT_EQ(result->missing[1].index, 7U);

    // mother, father, mother, (mutated genes between), mother, father: three switches.
    EXPECT_EQ(result->crossovers, 3U);
    // Thirteen genes in all: both 0; mother 1, 3 and 7; father 2 and 8; mutated 4, 5 and 6; copies
    // 9 and 10; new 11 and 12.
    EXPECT_EQ(result->count(GeneOrigin::Both), 1U);
    EXPECT_EQ(result->count(GeneOrigin::Mother), 3U);
    EXPECT_EQ(result->count(GeneOrigin::Father), 2U);
    EXPECT_EQ(result->count(GeneOrigin::Mutated), 3U);
    EXPECT_EQ(result->count(GeneOrigin::Duplicate), 2U);
    EXPECT_EQ(result->count(GeneOrigin::New), 2U);
}

// Genes with no match in either parent are copies when another gene of their kind in the child has
// the same data, whether that one is inherited or new itself; equal data of another length or
// kind does not count.
TEST(ParentComparison, TellsCopiesFromNewGenesAmongManyUnmatched)
{
    // The same genome serves as both parents, so only Both, Duplicate and New can arise.
    const auto parent = MakeGenome(kGenomeV2, {kGenus, Conc(0, {1, 2})});
    std::vector<GeneSpec> genes = {kGenus, Conc(0, {1, 2})};
    std::vector<GeneOrigin> expected = {GeneOrigin::Both, GeneOrigin::Both};
    // Many new genes, all alike: every one a copy of the others.
    for (std::uint8_t id = 1; id <= 200; ++id) {
        // Two hundred genes with equal data and distinct ids, none of them in the parent; each is
        // expected to count as a copy of the others.
        genes.push_back(Conc(id, {6, 6}));
        expected.push_back(GeneOrigin::Duplicate);
    }
    // Gene 201 is a copy because its data equals that of inherited gene 1. Lengths 3 and 1 differ
    // from the {6, 6} genes, type 1 subtype 1 is another kind, and {7, 7} matches nothing.
    const std::pair<GeneSpec, GeneOrigin> others[] = {
        {Conc(201, {1, 2}), GeneOrigin::Duplicate}, // the inherited gene's data
        {Conc(202, {1, 2, 0}), GeneOrigin::New},    // longer
        {Conc(203, {6}), GeneOrigin::New},          // shorter
        {{1, 1, 204, {6, 6}}, GeneOrigin::New},     // another kind
        {Conc(205, {7, 7}), GeneOrigin::New},
    };
    for (const auto& [gene, origin] : others) {
        genes.push_back(gene);
        expected.push_back(origin);
    }
    const auto child = MakeGenome(kGenomeV2, genes);

    const auto result = CompareWithParents(*child, *parent, *parent);
    ASSERT_TRUE(result.ok()) << result.error();
    ASSERT_EQ(result->genes.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_STREQ(GeneOriginName(result->genes[index].origin), GeneOriginName(expected[index]))
            << "child gene " << index;
    }
}

TEST(ParentComparison, CountsCrossoversOverRunsOfOneParent)
{
    struct Case {
        const char* name;
        std::vector<char> parents; // per child gene: 'm' mother only, 'f' father only, 'b' both
        std::size_t crossovers;
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"one parent throughout", {'m', 'm', 'b', 'm'}, 0},
        {"one run each", {'m', 'm', 'f', 'f'}, 1},
        {"both genes do not break a run", {'f', 'b', 'f', 'b', 'm'}, 1},
        {"alternating", {'m', 'f', 'm', 'f'}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GeneSpec> mother, father, child;
        // Each child gene is {1}, and the parent not named by the letter gets {2}. So 'f' gives
        // the mother {2} and the father {1}, and the child gene matches only the father, while 'b'
        // matches both.
        for (std::size_t index = 0; index < c.parents.size(); ++index) {
            const auto id = static_cast<std::uint8_t>(index);
            child.push_back(Conc(id, {1}));
            mother.push_back(
                Conc(id, {static_cast<std::uint8_t>(c.parents[index] == 'f' ? 2 : 1)}));
            father.push_back(
                Conc(id, {static_cast<std::uint8_t>(c.parents[index] == 'm' ? 2 : 1)}));
        }
        const auto result =
            CompareWithParents(*MakeGenome(kGenomeV2, child), *MakeGenome(kGenomeV2, mother),
                               *MakeGenome(kGenomeV2, father));
        ASSERT_TRUE(result.ok());
        // Genes from both parents do not end a run, so f b f b m counts only the switch from f to
        // m.
        EXPECT_EQ(result->crossovers, c.crossovers);
        // Every child id is in both parents, so no parent gene is expected to be missing, even
        // where its data differs.
        EXPECT_TRUE(result->missing.empty());
    }
}

TEST(ParentComparison, MatchesRepeatedIdentitiesByOccurrence)
{
    // A V1 child whose copy of a gene kept its id: the first (1,4,0) is the mother's first, the
    // second her second; the father has only one, so his genes cannot explain the second.
    const auto mother = MakeGenome(kGenomeV1, {Conc(0, {1}), Conc(0, {2})});
    const auto father = MakeGenome(kGenomeV1, {Conc(0, {2})});
    // Child 0 matches the father's only gene exactly, not the mother's first. Child 1 is matched
    // to the mother's second occurrence, at index 1. No parent has a third occurrence to explain
    // child 2.
    const auto child = MakeGenome(kGenomeV1, {Conc(0, {2}), Conc(0, {2}), Conc(0, {2})});

    const auto result = CompareWithParents(*child, *mother, *father);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result->genes.size(), 3U);
    EXPECT_EQ(result->genes[0].origin, GeneOrigin::Father);
    EXPECT_EQ(result->genes[1].origin, GeneOrigin::Mother);
    EXPECT_EQ(result->genes[1].parentIndex, 1U);
    // The third has no match; its data equals another concentration gene's: a copy.
    EXPECT_EQ(result->genes[2].origin, GeneOrigin::Duplicate);
    // Father, then mother: one switch.
    EXPECT_EQ(result->crossovers, 1U);
    EXPECT_TRUE(result->missing.empty());
}

TEST(ParentComparison, RefusesGenomesOfDifferentVersions)
{
    const auto v1 = MakeGenome(kGenomeV1, {kGenus});
    const auto v2 = MakeGenome(kGenomeV2, {kGenus});
    // Each genome is made the odd one out in each of the three argument positions, and every mix
    // is refused with the same message.
    for (const auto* odd : {&v1, &v2}) {
        const auto& other = odd == &v1 ? v2 : v1;
        EXPECT_EQ(CompareWithParents(**odd, *other, *other).error(), msg::kParentVersionsDiffer);
        EXPECT_EQ(CompareWithParents(*other, **odd, *other).error(), msg::kParentVersionsDiffer);
        EXPECT_EQ(CompareWithParents(*other, *other, **odd).error(), msg::kParentVersionsDiffer);
    }
}

TEST(GeneDifferences, NamesEachDifferingByteByItsField)
{
    struct Case {
        const char* name;
        GenomeVersion version;
        GeneSpec from, to;
        std::vector<std::string> changes;
    };
    // Header changes come first, in field order, then data bytes. A V1 genome ignores a difference
    // in mutation rate. A byte that one gene lacks shows as dashes, and a data byte with no field
    // name is called by its offset.
    const Case cases[] = {
        {"equal genes", kGenomeV2, Conc(1, {1, 2}), Conc(1, {1, 2}), {}},
        {"half-life named by its chemical",
         kGenomeV1,
         HalfLives({0, 0, 0, 0, 72}),
         HalfLives({0, 0, 0, 0, 39}),
         {"half-life of 04 coldness: 48 -> 27"}},
        {"header fields, then data in order",
         kGenomeV2,
         {.type = 1,
          .subtype = 4,
          .id = 1,
          .data = {1, 2},
          .activeSince = 0,
          .flags = 1,
          .mutationRate = 3},
         {.type = 1,
          .subtype = 4,
          .id = 1,
          .data = {9, 2},
          .activeSince = 2,
          .flags = 5,
          .mutationRate = 4},
         {"active since: 00 -> 02", "flags: 01 -> 05", "mutation rate: 03 -> 04",
          "Chemical: 01 -> 09"}},
        {"V1 has no mutation rate",
         kGenomeV1,
         {.type = 1, .subtype = 4, .id = 1, .data = {1, 2}, .mutationRate = 3},
         {.type = 1, .subtype = 4, .id = 1, .data = {1, 2}, .mutationRate = 4},
         {}},
        {"bytes one gene lacks; bytes no editor names",
         kGenomeV2,
         Conc(1, {1, 2}),
         Conc(1, {1, 2, 7}),
         {"data byte 2: -- -> 07"}},
        {"a shorter gene",
         kGenomeV2,
         Conc(1, {1, 2}),
         Conc(1, {1}),
         {"Initial concentration: 02 -> --"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto from = test::MakeGene(c.from);
        auto to = test::MakeGene(c.to);
        std::vector<std::string> changes;
        // The version is passed in because the named fields depend on it, as the V1 case without a
        // mutation rate shows.
        for (const ByteChange& change : GeneDifferences(c.version, *from, *to))
            changes.push_back(DescribeByteChange(change));
        EXPECT_EQ(changes, c.changes);
    }
}

TEST(GeneDifferences, NamesSpareByteAsHeaderByteThree)
{
    auto from = test::MakeGene(Conc(1, {1}));
    auto to = test::MakeGene(Conc(1, {1}));
    to->header[kSpareByte] = 1;
    // Only the spare byte differs, so exactly one change is expected.
    const auto changes = GeneDifferences(kGenomeV2, *from, *to);
    ASSERT_EQ(changes.size(), 1U);
    // The expected change gives the header part, offset 3, the bytes 0 and 1, and the name spare
    // byte.
    EXPECT_EQ(changes[0], (ByteChange{GenePart::Header, 3, 0, 1, "spare byte"}));
}

} // namespace
} // namespace hw

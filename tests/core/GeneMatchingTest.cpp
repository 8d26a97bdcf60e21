/*
 * Tests the index that pairs the genes of two genomes by identity and by how many genes of that
 * identity stand before them, and the byte comparison of two genes. A GeneMatchIndex is built once
 * per genome, and its keys hold each gene's type and occurrence number. MatchGenes maps every key
 * of the first index to a position in the second, or to nothing, and find answers the same
 * question for one key. EqualGenes and DifferingByteCount are checked against one-byte header
 * changes under both genome versions.
 */
#include "core/comparison/GeneMatching.h"

#include "TestGenomes.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace hw {
namespace {

using test::GeneSpec;
using test::MakeGenome;

TEST(GeneMatching, PairsTheNthGeneOfEachIdentityWhereverItStands)
{
    // Identities that differ in one byte each, so that every byte of the identity counts.
    const GeneSpec a = {1, 0, 0, {1}};
    const GeneSpec b = {0, 1, 0, {2}};
    const GeneSpec c = {0, 0, 1, {3}};
    const GeneSpec d = {0, 0, 0, {4}};
    // In from, a stands at 0, 2 and 4, so its keys carry occurrences 0, 1 and 2. The last gene of
    // to, {1, 0, 1}, shares its first two bytes with a and its last two with c, and must match
    // neither.
    const auto from = MakeGenome(kGenomeV1, {a, b, a, c, a, d});
    const auto to = MakeGenome(kGenomeV1, {c, a, b, a, {1, 0, 1, {}}});

    const GeneMatchIndex fromIndex(*from);
    const GeneMatchIndex toIndex(*to);
    const std::vector<std::size_t> occurrences = {0, 0, 1, 0, 2, 0};
    ASSERT_EQ(fromIndex.keys().size(), occurrences.size());
    for (std::size_t index = 0; index < occurrences.size(); ++index) {
        EXPECT_EQ(fromIndex.keys()[index].occurrence, occurrences[index]) << index;
        EXPECT_EQ(fromIndex.keys()[index].type, from->gene(index).type()) << index;
    }

    // c comes first in to, so from's index 3 pairs with 0. The third a of from has no third a in
    // to, and d has no counterpart, so both map to nothing.
    const std::vector<std::optional<std::size_t>> expected = {1,           2, 3, 0, std::nullopt,
                                                              std::nullopt};
    EXPECT_EQ(MatchGenes(fromIndex, toIndex), expected);
    // Looking up a single key must agree with the whole-genome match at every position.
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_EQ(toIndex.find(fromIndex.keys()[index]), expected[index]) << index;

    // The reverse match pairs to's c with from's index 3 and finds nothing for {1, 0, 1}.
    const std::vector<std::optional<std::size_t>> back = {3, 0, 1, 2, std::nullopt};
    EXPECT_EQ(MatchGenes(toIndex, fromIndex), back);
}

TEST(GeneMatching, EqualityCoversTheHeaderAfterTheMarkerAndTheData)
{
    auto gene = test::MakeGene({1, 4, 0, {1, 2}});
    struct Case {
        const char* name;
        std::optional<std::size_t> headerByte; // the byte changed, if any
        GenomeVersion version;
        bool equal;
        std::size_t differing;
    };
    // By these cases the marker byte is not compared, and the mutation-rate byte counts only under
    // V2.
    const Case cases[] = {
        {"the same bytes", std::nullopt, kGenomeV2, true, 0},
        {"another marker", kMarkerByte, kGenomeV2, true, 0},
        {"the spare byte", kSpareByte, kGenomeV2, false, 1},
        {"the flags", kFlagsByte, kGenomeV2, false, 1},
        {"the mutation rate in V2", kMutationRateByte, kGenomeV2, false, 1},
        {"the mutation rate in V1 (it has none)", kMutationRateByte, kGenomeV1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto other = test::MakeGene({1, 4, 0, {1, 2}});
        // Flipping the lowest bit changes exactly one header byte: a compared byte adds one to the
        // count, while an ignored byte leaves the genes equal.
        if (c.headerByte)
            other->header[*c.headerByte] ^= 0x01;
        EXPECT_EQ(EqualGenes(*gene, *other, c.version), c.equal);
        EXPECT_EQ(DifferingByteCount(*gene, *other, c.version), c.differing);
    }
    auto longer = test::MakeGene({1, 4, 0, {1, 3, 5, 6}});
    EXPECT_FALSE(EqualGenes(*gene, *longer, kGenomeV2));
    // Against data {1, 2}, the longer {1, 3, 5, 6} differs in its second byte and adds two bytes,
    // so the count is 1 + 2 = 3.
    EXPECT_EQ(DifferingByteCount(*gene, *longer, kGenomeV2), 3U);
}

} // namespace
} // namespace hw

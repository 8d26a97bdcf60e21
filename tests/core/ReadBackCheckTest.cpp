/*
 * These tests cover FindReadBackProblems, which lists the genes whose bytes would not parse back
 * as the same genes after writing. They also cover DescribeReadBackProblem's wording and
 * WouldWriteUnreadableEmptyV1. The last test ties the checker to reality: it writes random genomes
 * with SerializeGenome, reads them with ParseGenomeBytes, and requires that the checker report
 * nothing exactly when every gene comes back byte for byte.
 */
#include "core/genome/ReadBackCheck.h"

#include "TestGenomes.h"
#include "core/genome/GenomeFormat.h"

#include <gtest/gtest.h>
#include <random>

namespace hw {
namespace {

using test::Ascii;
using test::Bytes;

TEST(ReadBackCheck, ListsGenesThatWouldNotReadBack)
{
    // Gene 1's data holds "gene" at offset 2 and gene 2's data is exactly "gend". Gene 3's "gen"
    // is only three bytes of the marker, so it must not be listed. Gene 4 has empty data, and its
    // header is damaged below.
    auto genome = test::MakeGenome(kGenomeV2, {{1, 0, 1, Ascii("ok data")},
                                               {1, 0, 2, Ascii("xxgenexx")},
                                               {1, 0, 3, Ascii("gend")},
                                               {1, 0, 4, Ascii("gen")},
                                               {1, 0, 5, {}}});
    genome->gene(4).header[3] = 'x';

    auto problems = FindReadBackProblems(*genome);
    // Problems come in gene order, one for each bad gene here, so gene 3 is skipped between
    // indices 2 and 4.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].index, 1u);
    EXPECT_EQ(problems[0].kind, ReadBackProblemKind::DataContainsGene);
    EXPECT_EQ(problems[0].offset, 2u);
    EXPECT_EQ(problems[1].index, 2u);
    EXPECT_EQ(problems[1].kind, ReadBackProblemKind::DataContainsEnd);
    EXPECT_EQ(problems[2].index, 4u);
    EXPECT_EQ(problems[2].kind, ReadBackProblemKind::MarkerChanged);

    // Only gene 2 is marked selected here, so SelectedOnly must drop the problems of genes 1 and
    // 4.
    genome->gene(2).selected = true;
    auto selectedOnly = FindReadBackProblems(*genome, GeneSelection::SelectedOnly);
    ASSERT_EQ(selectedOnly.size(), 1u);
    EXPECT_EQ(selectedOnly[0].index, 2u);
}

TEST(ReadBackCheck, DescribesEachProblemWithItsOffset)
{
    EXPECT_EQ(DescribeReadBackProblem({0, ReadBackProblemKind::MarkerChanged, 0}),
              "its marker is not \"gene\"");
    EXPECT_EQ(DescribeReadBackProblem({4, ReadBackProblemKind::DataContainsGene, 12}),
              "its data holds \"gene\" at offset 12, where another gene would begin");
    EXPECT_EQ(DescribeReadBackProblem({4, ReadBackProblemKind::DataContainsEnd, 0}),
              "its data holds \"gend\" at offset 0, where the genome would end");
}

// An empty V1 genome is flagged, but an empty V2 genome is not. A V1 genome with one unselected
// gene is flagged only under SelectedOnly, because that selection writes no genes.
TEST(ReadBackCheck, EmptyV1OutputCannotBeRead)
{
    Genome v1(kGenomeV1);
    EXPECT_TRUE(WouldWriteUnreadableEmptyV1(v1));
    Genome v2(kGenomeV2);
    EXPECT_FALSE(WouldWriteUnreadableEmptyV1(v2));
    auto one = test::MakeGenome(kGenomeV1, {{1, 0, 1, {}}});
    EXPECT_FALSE(WouldWriteUnreadableEmptyV1(*one));
    EXPECT_TRUE(WouldWriteUnreadableEmptyV1(*one, GeneSelection::SelectedOnly));
}

// The check must agree with what actually happens: write, read back, compare.
TEST(ReadBackCheck, AgreesWithARealRoundTripOnRandomGenomes)
{
    // The fixed seed means a failing round number is reproduced the same way on every run.
    std::mt19937 random(20261212);
    // Data is drawn from the marker letters plus 0 and 1, so random bytes often spell "gene" or
    // "gend" and exercise the data problems.
    const std::uint8_t alphabet[] = {'g', 'e', 'n', 'd', 0, 1};
    for (int round = 0; round < 3000; ++round) {
        GenomeVersion version = round % 2 ? kGenomeV2 : kGenomeV1;
        auto genome = std::make_unique<Genome>(version);
        int genes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < genes; ++i) {
            // Each gene gets a data length from 0 to 8.
            auto gene = GeneRecord::make(1, 0, static_cast<std::uint8_t>(i), random() % 9);
            for (auto& byte : gene->data)
                byte = alphabet[random() % sizeof alphabet];
            // About one gene in ten has a header byte overwritten, which can produce
            // MarkerChanged.
            if (random() % 10 == 0)
                gene->header[random() % 4] = alphabet[random() % sizeof alphabet];
            genome->append(std::move(gene));
        }
        Bytes written = SerializeGenome(*genome, GeneSelection::All);
        auto reread = ParseGenomeBytes(written);
        // A round trip counts as faithful only if parsing succeeds, the gene counts match, and
        // every gene compares equal with SameBytes.
        bool same = reread.ok() && reread.value()->geneCount() == genome->geneCount();
        for (std::size_t i = 0; same && i < genome->geneCount(); ++i)
            same = SameBytes(reread.value()->gene(i), genome->gene(i));
        EXPECT_EQ(same, FindReadBackProblems(*genome).empty()) << "round " << round;
    }
}

} // namespace
} // namespace hw

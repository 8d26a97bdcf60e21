/*
 * Checks how MapOrgans groups a genome's genes under organ genes, and how SummariseOrgan and
 * OrganSummaryText read an organ gene's five rates. Small genomes are built from GeneSpec helpers
 * whose first three fields give type, subtype and id, so each test can state its expected index
 * lists directly. A final test walks the real genome files, when they are present, and checks the
 * organ layout of each V2 one. MapOrgans is expected to refuse genomes of any other version.
 */
#include "core/organs/OrganMap.h"

#include "RealGenomeFiles.h"
#include "TestGenomes.h"
#include "core/catalogue/GeneEditorKind.h"
#include "core/organs/OrganSummary.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace hw {
namespace {

using test::GeneSpec;

// Genus gene spec; it is never an organ, so it always lands before the first organ.
const GeneSpec kGenus{2, 1, 1, test::Bytes(9, 0)};
// Brain organs are type 0 subtype 1 with five data bytes, one per rate that SummariseOrgan reads.
// The data can be passed in so that the rates can be tested.
GeneSpec BrainOrgan(test::Bytes data = test::Bytes(5, 0))
{
    return {0, 1, 1, std::move(data)};
}
// Body organs are type 3 subtype 0; the id varies so that several can sit in one genome.
GeneSpec BodyOrgan(std::uint8_t id)
{
    return {3, 0, id, test::Bytes(5, 0)};
}
GeneSpec Receptor(std::uint8_t id)
{
    return {1, 0, id, test::Bytes(8, 0)};
}
GeneSpec Emitter(std::uint8_t id)
{
    return {1, 1, id, test::Bytes(8, 0)};
}
GeneSpec Reaction(std::uint8_t id)
{
    return {1, 2, id, test::Bytes(9, 0)};
}
const GeneSpec kLobe{0, 0, 1, test::Bytes(196, 0)};
const GeneSpec kInstinct{2, 5, 1, test::Bytes(9, 0)};
const GeneSpec kHalfLives{1, 3, 1, test::Bytes(256, 0)};

// Biochemistry genes belong to the organ gene before them; other genes between organ genes
// belong to none, and the genes before the first organ gene are listed apart.
TEST(OrganMap, BiochemistryGenesBelongToThePrecedingOrganGene)
{
    // The index comments give each gene's position, and the expected lists below are positions in
    // this order. For example, receptor 3 and emitter 5 both follow brain organ 2, and the lobe at
    // 4 between them does not break the run.
    auto genome = test::MakeGenome(kGenomeV2, {
                                                  kGenus,       // 0
                                                  Receptor(1),  // 1: before any organ
                                                  BrainOrgan(), // 2
                                                  Receptor(2),  // 3
                                                  kLobe,        // 4: no organ
                                                  Emitter(1),   // 5
                                                  BodyOrgan(1), // 6
                                                  kInstinct,    // 7: no organ
                                                  Reaction(1),  // 8
                                                  kHalfLives,   // 9: no organ
                                                  BodyOrgan(2), // 10: empty
                                              });
    const auto map = MapOrgans(*genome);
    ASSERT_TRUE(map.ok()) << map.error();
    // The genus gene and the receptor ahead of every organ land here rather than in any organ.
    EXPECT_EQ(map->beforeFirstOrgan, (std::vector<std::size_t>{0, 1}));
    ASSERT_EQ(map->organs.size(), 3u);
    EXPECT_EQ(map->organs[0].index, 2u);
    EXPECT_EQ(map->organs[0].genes, (std::vector<std::size_t>{3, 5}));
    EXPECT_EQ(map->organs[1].index, 6u);
    EXPECT_EQ(map->organs[1].genes, (std::vector<std::size_t>{8}));
    EXPECT_EQ(map->organs[2].index, 10u);
    // The last organ gene ends the genome, so nothing follows it to belong to it.
    EXPECT_TRUE(map->organs[2].genes.empty());
}

// Moving a receptor past an organ gene moves it to the next organ.
TEST(OrganMap, MovingAGenePastAnOrganGeneChangesItsOrgan)
{
    auto genome =
        test::MakeGenome(kGenomeV2, {kGenus, BrainOrgan(), Receptor(1), BodyOrgan(1), Emitter(1)});
    // The receptor goes from index 2 to index 3, so the body organ shifts down to 2 and the
    // receptor and emitter, at 3 and 4, both follow it.
    genome->move(2, 3);
    const auto map = MapOrgans(*genome);
    ASSERT_TRUE(map.ok());
    EXPECT_TRUE(map->organs[0].genes.empty());
    EXPECT_EQ(map->organs[1].genes, (std::vector<std::size_t>{3, 4}));
}

TEST(OrganMap, GenomesWithoutOrgansOrGenes)
{
    // An empty genome is not an error: both lists come back empty.
    auto empty = test::MakeGenome(kGenomeV2, {});
    const auto none = MapOrgans(*empty);
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->organs.empty());
    EXPECT_TRUE(none->beforeFirstOrgan.empty());

    // With no organ gene, every gene counts as coming before the first organ.
    auto noOrgan = test::MakeGenome(kGenomeV2, {kGenus, Receptor(1)});
    const auto all = MapOrgans(*noOrgan);
    ASSERT_TRUE(all.ok());
    EXPECT_EQ(all->beforeFirstOrgan, (std::vector<std::size_t>{0, 1}));
}

TEST(OrganMap, V1GenomesHaveNoOrgans)
{
    // Genes that map in a V2 genome are refused in a V1 genome, with this message.
    auto genome = test::MakeGenome(kGenomeV1, {kGenus, BrainOrgan(), Receptor(1)});
    const auto map = MapOrgans(*genome);
    ASSERT_FALSE(map.ok());
    EXPECT_EQ(map.error(), "Organs exist in V2 genomes only.");
}

TEST(OrganSummary, NamesEachRateByTheEditorsCaption)
{
    // The five data bytes map to the captions in order, so byte 0 (128) is the clock rate and byte
    // 4 (7) is the ATP damage coefficient.
    const auto organ = test::MakeGene(BrainOrgan({128, 64, 200, 1, 7}));
    const auto rates = SummariseOrgan(*organ);
    ASSERT_EQ(rates.size(), 5u);
    EXPECT_STREQ(rates[0].caption, "Clock rate");
    EXPECT_EQ(rates[0].value, 128);
    EXPECT_STREQ(rates[4].caption, "ATP damage coefficient");
    EXPECT_EQ(rates[4].value, 7);
    EXPECT_EQ(OrganSummaryText(*organ), "Clock rate 128, Repair rate 64, Life force start 200, "
                                        "Biotick start 1, ATP damage coefficient 7");
}

TEST(OrganSummary, ShortDataAndOtherGenes)
{
    // A body organ with only two data bytes still yields five rates. Bytes 9 and 8 fill the first
    // two; the other three have no value and print as a dash.
    const auto shortOrgan = test::MakeGene({3, 0, 4, {9, 8}});
    const auto rates = SummariseOrgan(*shortOrgan);
    ASSERT_EQ(rates.size(), 5u);
    EXPECT_EQ(rates[1].value, 8);
    EXPECT_FALSE(rates[2].value.has_value());
    EXPECT_EQ(OrganSummaryText(*shortOrgan), "Clock rate 9, Repair rate 8, Life force start -, "
                                             "Biotick start -, ATP damage coefficient -");
    // A gene that is not an organ gives no rates at all.
    EXPECT_TRUE(SummariseOrgan(*test::MakeGene(Receptor(1))).empty());
}

// Every real V2 genome has 21 organ genes (the brain organ, id 1, and body organs 1 to 20) and
// only the genus gene before them.
TEST(OrganMap, RealV2Genomes)
{
    const auto genomes = test::LoadRealGenomes();
    // The real genome files may be absent, so the test skips rather than fails.
    if (genomes.empty())
        GTEST_SKIP() << "no real genomes in this workplace";
    int checked = 0;
    for (const auto& real : genomes) {
        const auto map = MapOrgans(*real.genome);
        // Non-V2 genomes must be refused, and they are not counted.
        if (real.genome->version() != kGenomeV2) {
            EXPECT_FALSE(map.ok()) << real.name;
            continue;
        }
        ASSERT_TRUE(map.ok()) << real.name;
        ASSERT_EQ(map->organs.size(), 21u) << real.name;
        ASSERT_EQ(map->beforeFirstOrgan, (std::vector<std::size_t>{0})) << real.name;
        EXPECT_EQ(GeneEditorKind(real.genome->gene(0)), EditorKind::Genus) << real.name;

        std::vector<int> bodyIds;
        int brainOrgans = 0;
        for (const Organ& organ : map->organs) {
            const GeneRecord& gene = real.genome->gene(organ.index);
            // Type 0 marks the brain organ, as in BrainOrgan; any other organ type is taken as a
            // body organ.
            if (gene.type() == 0) {
                ++brainOrgans;
                EXPECT_EQ(gene.id(), 1) << real.name;
            } else {
                bodyIds.push_back(gene.id());
            }
        }
        EXPECT_EQ(brainOrgans, 1) << real.name;
        std::sort(bodyIds.begin(), bodyIds.end());
        // The sorted body organ ids must be exactly 1 to 20, so a missing or repeated id fails.
        std::vector<int> expected(20);
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(bodyIds, expected) << real.name;
        ++checked;
    }
    // Exactly eight of the loaded files are expected to be V2, so a lost or added V2 file shows up
    // here.
    EXPECT_EQ(checked, 8);
}

} // namespace
} // namespace hw

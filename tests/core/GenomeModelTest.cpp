/*
 * Tests the Genome container: its factory, the ordered chain of owned GeneRecord pointers, and the
 * counts kept alongside it. Genes are held by unique_ptr, so moving, taking and replacing keep
 * each record at its address, and the tests track records by pointer. The gene count and the
 * selected count must follow every append and removal. Helpers build small genomes whose gene ids
 * give their starting position, so reorderings can be read off as id lists.
 */
#include "TestGenomes.h"
#include "core/genome/Genome.h"

#include <gtest/gtest.h>

namespace hw {
namespace {

using test::MakeGene;

// Lists gene ids in chain order.
std::vector<int> Ids(const Genome& genome)
{
    std::vector<int> ids;
    for (const auto& gene : genome.genes())
        ids.push_back(gene->id());
    return ids;
}

// Gene i gets id i through a uint8_t cast, so ids stay distinct only up to 256 genes.
std::unique_ptr<Genome> Numbered(int count)
{
    auto genome = std::make_unique<Genome>(kGenomeV2);
    for (int i = 0; i < count; ++i)
        genome->append(MakeGene({1, 2, static_cast<std::uint8_t>(i), {}}));
    return genome;
}

TEST(CreateGenome, AcceptsOnlyVersionsOneAndTwo)
{
    // Versions 0, 3 and the largest value are refused with a null pointer.
    for (GenomeVersion version : {0u, 3u, 0xFFFFFFFFu})
        EXPECT_EQ(CreateGenome(version), nullptr) << version;
    for (GenomeVersion version : {kGenomeV1, kGenomeV2}) {
        auto genome = CreateGenome(version);
        ASSERT_NE(genome, nullptr);
        EXPECT_EQ(genome->version(), version);
        EXPECT_EQ(genome->geneCount(), 0u);
        EXPECT_EQ(genome->selectedCount(), 0u);
    }
}

TEST(GenomeChain, AppendAndRemoveKeepCounts)
{
    Genome genome(kGenomeV1);
    auto selected = MakeGene({0, 0, 1, {}});
    selected->selected = true;
    // AppendGene hands back a reference to the stored record, whose address stays valid while the
    // genome owns it.
    GeneRecord* first = &AppendGene(genome, std::move(selected));
    GeneRecord* second = &AppendGene(genome, MakeGene({0, 0, 2, {}}));
    EXPECT_EQ(genome.geneCount(), 2u);
    EXPECT_EQ(genome.selectedCount(), 1u);
    EXPECT_EQ(genome.indexOf(second), 1u);

    EXPECT_TRUE(RemoveGene(genome, first));
    EXPECT_EQ(genome.geneCount(), 1u);
    // Removing the selected gene lowers the selected count as well.
    EXPECT_EQ(genome.selectedCount(), 0u);
    EXPECT_EQ(&genome.gene(0), second);

    GeneRecord stranger;
    // A record that is not in the chain is refused with false and nothing changes.
    EXPECT_FALSE(RemoveGene(genome, &stranger));
    EXPECT_TRUE(RemoveGene(genome, second));
    EXPECT_FALSE(RemoveGene(genome, second)) << "an empty genome removes nothing";
}

// Indexes before and after the move, and the id order it should produce.
struct MoveCase {
    std::size_t from;
    std::size_t to;
    std::vector<int> expected;
};

class GenomeMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(GenomeMove, RotatesTheGenesBetween)
{
    auto genome = Numbered(5);
    GeneRecord* moved = &genome->gene(GetParam().from);
    // The record at from lands at to and those between shift one place toward from; moving 0 to 4
    // gives 1, 2, 3, 4, 0.
    genome->move(GetParam().from, GetParam().to);
    EXPECT_EQ(Ids(*genome), GetParam().expected);
    EXPECT_EQ(genome->indexOf(moved), GetParam().to) << "records keep their address";
}

INSTANTIATE_TEST_SUITE_P(Cases, GenomeMove,
                         ::testing::Values(MoveCase{1, 0, {1, 0, 2, 3, 4}},
                                           MoveCase{0, 4, {1, 2, 3, 4, 0}},
                                           MoveCase{4, 0, {4, 0, 1, 2, 3}},
                                           MoveCase{3, 4, {0, 1, 2, 4, 3}},
                                           MoveCase{2, 2, {0, 1, 2, 3, 4}}));

TEST(GenomeChain, ReplaceHandsBackTheOldRecord)
{
    auto genome = Numbered(3);
    GeneRecord* old = &genome->gene(1);
    // replace returns ownership of the previous record, the same object that stood in the chain.
    auto previous = genome->replace(1, MakeGene({1, 2, 9, {}}));
    EXPECT_EQ(previous.get(), old);
    EXPECT_EQ(Ids(*genome), (std::vector<int>{0, 9, 2}));

    auto taken = genome->take(0);
    EXPECT_EQ(taken->id(), 0);
    // After take the chain holds two genes, so inserting at index 2 appends at the end.
    genome->insert(2, std::move(taken));
    EXPECT_EQ(Ids(*genome), (std::vector<int>{9, 2, 0}));
}

TEST(GenomeChain, FindsTheFirstGeneOfAnIdentity)
{
    Genome genome(kGenomeV2);
    genome.append(MakeGene({1, 2, 5, {1}}));
    genome.append(MakeGene({1, 3, 5, {2}}));
    genome.append(MakeGene({1, 3, 5, {3}}));
    auto like = MakeGene({1, 3, 5, {}});
    // Identity is type, subtype and id without data: the empty-data probe matches, and of the two
    // matching genes the first, at index 1, is returned.
    EXPECT_EQ(genome.findIdentity(*like), 1u);
    auto none = MakeGene({2, 3, 5, {}});
    // No gene shares the identity, so the result holds no index.
    EXPECT_FALSE(genome.findIdentity(*none));
}

TEST(GeneRecord, StatusIndexWeighsTheFourFlags)
{
    GeneRecord gene;
    EXPECT_EQ(gene.statusIndex(), 0);
    gene.found = true;
    gene.modified = true;
    // Each flag adds its own weight: found and modified together give 5, and all four give 15.
    EXPECT_EQ(gene.statusIndex(), 5);
    gene.selected = gene.injected = true;
    EXPECT_EQ(gene.statusIndex(), 15);
}

} // namespace
} // namespace hw

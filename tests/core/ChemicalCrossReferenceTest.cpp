#include "core/chemistry/ChemicalCrossReference.h"

#include "TestGenomes.h"
#include "core/chemistry/ChemicalFields.h"
#include "core/chemistry/ChemicalName.h"

#include <gtest/gtest.h>
#include <numeric>

namespace hw {
namespace {

using test::Bytes;
using test::GeneSpec;
using Indices = std::vector<std::size_t>;

constexpr std::uint8_t kReward = 0x34;   // "34 reward" in V2
constexpr std::uint8_t kGlucose = 0x46;  // "46 glucose" in V2
constexpr std::uint8_t kGlycogen = 0x48; // "48 glycogen" in V2

Bytes HalfLivesData(std::size_t length)
{
    Bytes data(length);
    std::iota(data.begin(), data.end(), std::uint8_t{0}); // the half-life of code c is c
    return data;
}

std::vector<GeneSpec> Genes(std::size_t halfLivesLength)
{
    std::vector<GeneSpec> genes = {
        {2, 1, 1, Bytes(9, 0)},                                           // 0 genus
        {1, 4, 1, {kGlucose, 100}},                                       // 1 initial concentration
        {1, 1, 1, {0, 0, 0, kGlucose, 0, 0, 0, 0}},                       // 2 emitter
        {1, 0, 1, {0, 0, 0, kGlucose, 0, 0, 0, 0}},                       // 3 receptor
        {1, 2, 1, {1, kGlucose, 1, kGlucose, 2, kGlycogen, 0, 0, 9}},     // 4 reaction
        {2, 5, 1, {0, 0, 0, 0, 0, 0, 0, kReward, 50}},                    // 5 instinct
        {2, 0, 1, {0, 0, 0, 0, 0, kReward, 10, kGlucose, 5, 0, 0, 0, 0}}, // 6 stimulus
        {1, 4, 2, {kGlucose, 200}}, // 7 a second initial concentration: the first counts
        {1, 0, 2, {0, 0, 0, kGlycogen, 0, 0, 0, 0}}, // 8 receptor
    };
    if (halfLivesLength > 0)
        genes.push_back({1, 3, 1, HalfLivesData(halfLivesLength)}); // 9 half lives
    return genes;
}

// Every chemical a gene names, once per chemical, with the genes listed by their kind; the
// half-lives gene gives half-lives but names no chemical, and code 0 ("none") is no chemical.
TEST(ChemicalCrossReference, GathersEachChemicalFromEveryKindOfGene)
{
    auto genome = test::MakeGenome(kGenomeV2, Genes(256));
    const auto chemicals = CrossReferenceChemicals(*genome);
    ASSERT_EQ(chemicals.size(), 3u);

    const ChemicalEntry& reward = chemicals[0];
    EXPECT_EQ(reward.code, kReward);
    EXPECT_EQ(reward.name, "34 reward");
    EXPECT_EQ(reward.halfLife, kReward);
    EXPECT_FALSE(reward.initial.has_value());
    EXPECT_EQ(reward.instincts, Indices{5});
    EXPECT_EQ(reward.stimuli, Indices{6});
    EXPECT_TRUE(reward.emitters.empty() && reward.receptors.empty() && reward.reactions.empty());

    const ChemicalEntry& glucose = chemicals[1];
    EXPECT_EQ(glucose.code, kGlucose);
    EXPECT_EQ(glucose.name, "46 glucose");
    EXPECT_EQ(glucose.halfLife, kGlucose);
    EXPECT_EQ(glucose.initial, 100);
    EXPECT_EQ(glucose.emitters, Indices{2});
    EXPECT_EQ(glucose.receptors, Indices{3});
    EXPECT_EQ(glucose.reactions, Indices{4}); // both reactants: listed once
    EXPECT_TRUE(glucose.instincts.empty());
    EXPECT_EQ(glucose.stimuli, Indices{6});

    const ChemicalEntry& glycogen = chemicals[2];
    EXPECT_EQ(glycogen.code, kGlycogen);
    EXPECT_EQ(glycogen.reactions, Indices{4}); // a product
    EXPECT_EQ(glycogen.receptors, Indices{8});
}

TEST(ChemicalCrossReference, HalfLifeIsNullWithoutAHalfLivesGeneThatReachesTheCode)
{
    auto none = test::MakeGenome(kGenomeV2, Genes(0));
    for (const ChemicalEntry& entry : CrossReferenceChemicals(*none))
        EXPECT_FALSE(entry.halfLife.has_value()) << int(entry.code);

    // A half-lives gene of 0x40 bytes reaches reward (0x34) but not glucose (0x46).
    auto shortGene = test::MakeGenome(kGenomeV2, Genes(0x40));
    const auto chemicals = CrossReferenceChemicals(*shortGene);
    ASSERT_EQ(chemicals.size(), 3u);
    EXPECT_EQ(chemicals[0].halfLife, kReward);
    EXPECT_FALSE(chemicals[1].halfLife.has_value());
}

TEST(ChemicalCrossReference, NamesFollowTheVersion)
{
    auto genome = test::MakeGenome(kGenomeV1, {{1, 4, 1, {0x0E, 1}}});
    const auto chemicals = CrossReferenceChemicals(*genome);
    ASSERT_EQ(chemicals.size(), 1u);
    EXPECT_EQ(chemicals[0].name, "0E not allocated 2");
    EXPECT_EQ(chemicals[0].initial, 1);
}

// A short gene names only the chemicals its data reaches.
TEST(ChemicalCrossReference, ShortGenesNameWhatTheyHold)
{
    auto genome = test::MakeGenome(kGenomeV2, {{1, 2, 1, {1, kGlucose, 1}}});
    const auto chemicals = CrossReferenceChemicals(*genome);
    ASSERT_EQ(chemicals.size(), 1u);
    EXPECT_EQ(chemicals[0].code, kGlucose);
}

// The chemical bytes are the fields whose list is the chemical names, as the editors show them.
TEST(ChemicalFields, OffsetsOfEachKind)
{
    const struct {
        EditorKind kind;
        std::vector<std::size_t> offsets;
    } cases[] = {
        {EditorKind::Receptor, {3}},
        {EditorKind::Emitter, {3}},
        {EditorKind::Reaction, {1, 3, 5, 7}},
        {EditorKind::InitialConcentration, {0}},
        {EditorKind::Stimulus, {5, 7, 9, 11}},
        {EditorKind::Instinct, {7}},
        {EditorKind::HalfLives, {}},
        {EditorKind::LobeSheet, {}},
        {EditorKind::Genus, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChemicalOffsets(c.kind, kGenomeV1), c.offsets) << int(c.kind);
        EXPECT_EQ(ChemicalOffsets(c.kind, kGenomeV2), c.offsets) << int(c.kind);
    }
}

// A version names a chemical unless it has no label for the code or calls it "unused".
TEST(ChemicalName, UnusedCodesAreUnnamed)
{
    EXPECT_TRUE(IsChemicalNamed(kGenomeV1, 0x3C));  // "3C waste water"
    EXPECT_FALSE(IsChemicalNamed(kGenomeV2, 0x3C)); // "3C unused"
    EXPECT_FALSE(IsChemicalNamed(kGenomeV1, 0x49)); // "49 unused"
    EXPECT_TRUE(IsChemicalNamed(kGenomeV2, 0x49));  // "49 starch"
    EXPECT_TRUE(IsChemicalNamed(kGenomeV2, 0x00));  // "00 none"
    EXPECT_EQ(ChemicalLabel(kGenomeV2, 0x3A), "3A punishecho");
}

} // namespace
} // namespace hw

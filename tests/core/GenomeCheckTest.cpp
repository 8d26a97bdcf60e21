/*
 * Tests the genome rule checker by planting faults into small genomes that otherwise break no
 * rule, and comparing each finding only by where it points (a gene index, or none for the whole
 * genome) and its code. Every planted case starts from a fresh clean genome of its version, so no
 * case sees another's changes. The expected lists are ordered: genome-wide findings come first,
 * then findings by gene index. One test checks the messages word for word, and one checks the
 * counts of findings in real genome files when they are present.
 */
#include "core/check/GenomeCheck.h"

#include "RealGenomeFiles.h"
#include "TestGenomes.h"
#include "core/check/FindingCodes.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace hw {
namespace {

using test::Bytes;
using test::GeneSpec;

// A finding without its message: where and what.
using Found = std::pair<std::optional<std::size_t>, std::string>;

// Keeps the checker's order of findings, so comparing with an expected vector also checks the
// order.
std::vector<Found> Codes(const GenomeFindings& findings)
{
    std::vector<Found> codes;
    for (const auto& finding : findings)
        codes.emplace_back(finding.gene, std::string(finding.code));
    return codes;
}

// All bytes are zero except the first four; the clean genomes use 196 bytes for a V2 lobe and 112
// for a V1 lobe.
Bytes Lobe(std::size_t length)
{
    Bytes data(length, 0);
    data[0] = data[1] = data[2] = data[3] = 1; // X, Y, width, height: one neurone at 1, 1
    return data;
}

// Genomes that break no rule.
std::unique_ptr<Genome> CleanV2()
{
    // The order matters to the organ rules: the receptor and the lobe follow the brain organ, and
    // the emitter follows the body organ. So no gene comes before the first organ and no organ is
    // empty. Data byte 3 of the receptor and emitter is the byte the chemical-unnamed case
    // changes.
    return test::MakeGenome(kGenomeV2, {
                                           {2, 1, 1, Bytes(9, 0)},                 // 0 genus
                                           {0, 1, 1, Bytes(5, 0)},                 // 1 brain organ
                                           {1, 0, 1, {0, 0, 0, 0x46, 0, 0, 0, 0}}, // 2 receptor
                                           {0, 0, 1, Lobe(196)},                   // 3 lobe
                                           {3, 0, 1, Bytes(5, 0)},                 // 4 body organ
                                           {1, 1, 1, {0, 0, 0, 0x46, 0, 0, 0, 0}}, // 5 emitter
                                       });
}

// The same genes as the V2 genome without the two organs; the "no organs in V1" case shows that V1
// is checked without them.
std::unique_ptr<Genome> CleanV1()
{
    return test::MakeGenome(kGenomeV1, {
                                           {2, 1, 1, Bytes(9, 0)},                 // 0 genus
                                           {1, 0, 1, {0, 0, 0, 0x3A, 0, 0, 0, 0}}, // 1 receptor
                                           {0, 0, 1, Lobe(112)},                   // 2 lobe
                                           {1, 1, 1, {0, 0, 0, 0x3A, 0, 0, 0, 0}}, // 3 emitter
                                       });
}

TEST(GenomeCheck, CleanGenomesHaveNoFindings)
{
    EXPECT_TRUE(CheckGenomeRules(*CleanV2()).empty());
    EXPECT_TRUE(CheckGenomeRules(*CleanV1()).empty());
}

// `plant` changes a clean genome of `version`, and `expected` is the whole ordered list of
// findings it must give: an empty list means the change breaks nothing.
struct PlantedCase {
    const char* name;
    GenomeVersion version;
    std::function<void(Genome&)> plant;
    std::vector<Found> expected;
};

std::vector<PlantedCase> PlantedCases()
{
    using namespace finding;
    // A finding with no gene index is about the genome as a whole.
    const auto none = std::optional<std::size_t>();
    return {
        {"data-length",
         kGenomeV2,
         [](Genome& g) { g.gene(2).data.pop_back(); },
         {{2, kDataLength}}},
        {"read-back",
         kGenomeV2,
         [](Genome& g) { g.gene(5).data = {0, 0, 0, 0x46, 'g', 'e', 'n', 'd'}; },
         {{5, kReadBack}}},
        {"read-back of an empty V1 genome",
         kGenomeV1,
         [](Genome& g) {
             // Taking genes one by one from the front empties the genome. It then gives two
             // genome-wide findings and no finding for any gene.
             while (!g.empty())
                 g.take(0);
         },
         {{none, kReadBack}, {none, kGenusMissing}}},
        {"life-stage",
         kGenomeV2,
         [](Genome& g) { g.gene(4).header[kActiveSinceByte] = 7; },
         {{4, kLifeStage}}},
        {"lobe-outside-grid: too wide",
         kGenomeV2,
         [](Genome& g) {
             // X 60 with width 6 goes one column past the grid, since the next case shows that X
             // 60 with width 5 still fits.
             g.gene(3).data[0] = 60;
             g.gene(3).data[2] = 6;
         },
         {{3, kLobeOutsideGrid}}},
        {"lobe-outside-grid: Y 0",
         kGenomeV1,
         [](Genome& g) { g.gene(2).data[1] = 0; },
         {{2, kLobeOutsideGrid}}},
        {"lobe fits the last column and row",
         kGenomeV2,
         [](Genome& g) {
             // The lobe data is rebuilt first, so that only the four fields set here differ from a
             // clean lobe.
             g.gene(3).data = Lobe(196);
             g.gene(3).data[0] = 60;
             g.gene(3).data[2] = 5;
             g.gene(3).data[1] = 40;
             g.gene(3).data[3] = 9;
         },
         {}},
        {"dendrite-min-above-max: D0 count",
         kGenomeV2,
         [](Genome& g) {
             // Bytes 23 and 24 are D0's minimum and maximum count: a minimum of 5 above a maximum
             // of 3 breaks the rule.
             g.gene(3).data[23] = 5;
             g.gene(3).data[24] = 3;
         },
         {{3, kDendriteMinAboveMax}}},
        {"dendrite-min-above-max: D1 strength (V1)",
         kGenomeV1,
         [](Genome& g) { g.gene(2).data[72] = 1; },
         {{2, kDendriteMinAboveMax}}},
        {"a lobe shorter than its layout is checked for its length only",
         kGenomeV1,
         [](Genome& g) {
             // The planted dendrite fault and state token would each give a finding on their own,
             // but at 111 bytes (one short of 112) only kDataLength is reported.
             g.gene(2).data[72] = 1;
             g.gene(2).data[9] = 0x1F;
             g.gene(2).data.resize(111);
         },
         {{2, kDataLength}}},
        {"state-rule-token: V2 beyond 28",
         kGenomeV2,
         [](Genome& g) { g.gene(3).data[9] = 0x29; },
         {{3, kStateRuleToken}}},
        {"state-rule-token: V1 beyond 1E",
         kGenomeV1,
         [](Genome& g) {
             g.gene(2).data[41] = 0x09; // D0 loose every rule: state, then 1F
             g.gene(2).data[42] = 0x1F;
         },
         {{2, kStateRuleToken}}},
        {"tokens after <end> carry nothing",
         kGenomeV2,
         [](Genome& g) { g.gene(3).data[10] = 0xBF; },
         {}},
        {"chemical-unnamed",
         kGenomeV2,
         [](Genome& g) { g.gene(2).data[3] = 0x3C; },
         {{2, kChemicalUnnamed}}},
        {"value-unknown: genus species of V2 in V1",
         kGenomeV1,
         [](Genome& g) { g.gene(0).data[0] = 2; },
         {{0, kValueUnknown}}},
        {"value-unknown: receptor tissue of V1 in V2",
         kGenomeV2,
         [](Genome& g) {
             g.gene(2).data[0] = 1; // creature
             g.gene(2).data[1] = 3; // immune: V1 only, and so are its sites
         },
         {{2, kValueUnknown}, {2, kValueUnknown}}},
        {"identity-repeated",
         kGenomeV2,
         [](Genome& g) { g.append(std::make_unique<GeneRecord>(g.gene(2))); },
         {{6, kIdentityRepeated}}},
        {"genus-missing", kGenomeV1, [](Genome& g) { g.take(0); }, {{none, kGenusMissing}}},
        {"genus-not-first", kGenomeV1, [](Genome& g) { g.move(0, 1); }, {{1, kGenusNotFirst}}},
        {"before-first-organ; the brain organ holds the lobe, so it is not empty",
         kGenomeV2,
         [](Genome& g) { g.move(2, 1); },
         {{1, kBeforeFirstOrgan}}},
        {"organ-empty: the brain organ of a genome without lobes",
         kGenomeV2,
         [](Genome& g) {
             g.take(3);    // the lobe
             g.move(2, 3); // the receptor into the body organ
         },
         {{1, kOrganEmpty}}},
        {"dendrite-source-missing: D0 grows from lobe 1 of a genome of one lobe",
         kGenomeV2,
         [](Genome& g) {
             g.gene(3).data[22] = 1; // source lobe
             g.gene(3).data[24] = 2; // maximum count: the dendrites grow
         },
         {{3, kDendriteSourceMissing}}},
        {"a dendrite type that grows none may name any source",
         kGenomeV1,
         [](Genome& g) { g.gene(2).data[65] = 9; },
         {}},
        {"lobe-source-missing: the source lobe deleted, grown or not",
         kGenomeV1,
         [](Genome& g) {
             g.gene(2).data[65] = 0xFF; // D1 source
             g.gene(2).data[67] = 3;    // and it grows: no dendrite-source-missing besides
         },
         {{2, kLobeSourceMissing}}},
        {"dendrites from the lobe itself",
         kGenomeV1,
         [](Genome& g) { g.gene(2).data[67] = 3; }, // D1: source 0, maximum 3
         {}},
        {"no organs in V1", kGenomeV1, [](Genome& g) { g.move(1, 0); }, {{1, kGenusNotFirst}}},
        {"organ-empty",
         kGenomeV2,
         [](Genome& g) {
             // An organ gene appended at the end has nothing after it, so it is empty; it gets
             // index 6 because the clean genome has six genes.
             g.append(test::MakeGene({3, 0, 2, Bytes(5, 0)}));
         },
         {{6, kOrganEmpty}}},
        {"duplicate",
         kGenomeV2,
         [](Genome& g) { g.gene(5).header[kSpareByte] = 1; },
         {{5, kDuplicate}}},
        {"several findings: genome-wide first, then by gene",
         kGenomeV2,
         [](Genome& g) {
             // After take(0) removes the genus, every index drops by one. Gene 2's two faults are
             // reported at 1 and gene 5's duplicate at 4, after the genome-wide kGenusMissing.
             g.gene(5).header[kSpareByte] = 1;
             g.gene(2).data.push_back(0);
             g.gene(2).header[kActiveSinceByte] = 9;
             g.take(0);
         },
         {{none, kGenusMissing}, {1, kDataLength}, {1, kLifeStage}, {4, kDuplicate}}},
    };
}

// Each case gets a new genome from CleanV2 or CleanV1, so the faults planted by one case never
// reach the next.
TEST(GenomeCheck, EachPlantedFaultIsFoundWhereItWasPlanted)
{
    for (const auto& c : PlantedCases()) {
        auto genome = c.version == kGenomeV2 ? CleanV2() : CleanV1();
        c.plant(*genome);
        EXPECT_EQ(Codes(CheckGenomeRules(*genome)), c.expected) << c.name;
    }
}

TEST(GenomeCheck, MessagesSayWhatIsWrong)
{
    auto genome = CleanV2();
    genome->gene(2).data.pop_back();
    // Byte 10 changed alone gives no finding (the "tokens after <end>" case). Here, once byte 9 is
    // 29, BF is reported as well.
    genome->gene(3).data[9] = 0x29;
    genome->gene(3).data[10] = 0xBF;
    genome->gene(3).data[110] = 4; // D1 minimum count above its maximum 0
    genome->append(std::make_unique<GeneRecord>(genome->gene(5)));
    const auto findings = CheckGenomeRules(*genome);
    // Within gene 3, the dendrite finding comes before the state rule finding; the data-length
    // finding of gene 2 comes first and the repeated identity of gene 6 last.
    ASSERT_EQ(findings.size(), 4u);
    EXPECT_EQ(findings[0].message, "Expected 8 bytes gene data; found 7 bytes.");
    EXPECT_EQ(findings[1].message, "D1 dendrites: minimum count 4 is above the maximum 0.");
    EXPECT_EQ(findings[2].message, "Neurone state rule holds tokens V2 does not know: 29, BF.");
    EXPECT_EQ(findings[3].message,
              "Same gene type, sub type and id as gene 6: import and search see only the first.");
}

// What the real genomes are known to break.
TEST(GenomeCheck, RealGenomes)
{
    // Without the real genome files, the test is skipped rather than failed; with them there must
    // be exactly 20.
    const auto genomes = test::LoadRealGenomes();
    if (genomes.empty())
        GTEST_SKIP() << "no real genomes in this workplace";
    ASSERT_EQ(genomes.size(), 20u);

    // Counts the V1 genomes, other than v1-01 and v1-02, that have at least one life-stage
    // finding; 9 of them must.
    int stage7 = 0;
    for (const auto& real : genomes) {
        std::map<std::string, int> counts;
        for (const auto& finding : CheckGenomeRules(*real.genome))
            ++counts[std::string(finding.code)];
        const auto count = [&](const char* code) { return counts[code]; };
        const std::string& name = real.name;

        EXPECT_EQ(count(finding::kGenusMissing) + count(finding::kGenusNotFirst), 0) << name;
        EXPECT_EQ(count(finding::kLobeOutsideGrid), 0) << name;
        // The named genomes are the only ones expected to break the dendrite, state token and
        // repeated identity rules; every other genome must have none of these findings.
        const bool brokenDendrites = name == "v1-03" || name == "v1-04" || name == "v2-03";
        EXPECT_EQ(count(finding::kDendriteMinAboveMax) > 0, brokenDendrites) << name;
        const bool badTokens = name == "v1-03" || name == "v1-04";
        EXPECT_EQ(count(finding::kStateRuleToken) > 0, badTokens) << name;
        const bool repeated = name == "v1-08" || name == "v1-11";
        EXPECT_EQ(count(finding::kIdentityRepeated) > 0, repeated) << name;

        // Every real V2 genome gives exactly 11 duplicate findings, and only v2-08 has a data
        // length finding.
        if (real.genome->version() == kGenomeV2) {
            EXPECT_EQ(count(finding::kDuplicate), 11) << name;
            EXPECT_EQ(count(finding::kBeforeFirstOrgan), 0) << name;
            EXPECT_EQ(count(finding::kDataLength), name == "v2-08" ? 1 : 0) << name;
        } else if (name == "v1-01" || name == "v1-02") {
            EXPECT_EQ(count(finding::kDataLength), 0) << name;
        } else {
            // Every V1 genome other than v1-01 and v1-02 must have between 21 and 133 data length
            // findings.
            EXPECT_GE(count(finding::kDataLength), 21) << name;
            EXPECT_LE(count(finding::kDataLength), 133) << name;
            stage7 += count(finding::kLifeStage) > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(stage7, 9);
}

} // namespace
} // namespace hw

/*
 * Checks the byte map of the lobe gene's data that FindLobeLayout gives for each genome version.
 * Tests run over both versions and check four things: the fields that AllFields collects tile the
 * data with no gap or overlap, the lobe sheet's field table reaches each one-byte field once,
 * lengths match the gene catalogue and the state rule length, and each dendrite's growth and
 * dynamics blocks keep their inner order. Fixed tables then pin single offsets, block sizes and
 * the first and last byte of every dendrite rule, so a slip in the layout arithmetic fails under a
 * named field.
 */
#include "core/lobes/LobeLayout.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/lobes/LobeFields.h"
#include "core/lobes/StateRule.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace hw {
namespace {

// Looks up the layout for a version; a version without one is reported as a failure here, at the
// lookup, for every test that uses it.
const LobeLayout& Layout(GenomeVersion version)
{
    const LobeLayout* layout = FindLobeLayout(version);
    EXPECT_NE(layout, nullptr);
    return *layout;
}

// Every field of a layout with its bytes, for checks over the whole gene.
struct Field {
    std::string name;
    // Index of the field's first byte in the gene data; length is 1 except for state rules, which
    // take the layout's rule length.
    std::size_t offset;
    std::size_t length;
};

// Lists the lobe fields, then for each of the two dendrites its ten growth bytes, five dynamics
// bytes and each of its rules. Dendrite fields are prefixed "D0 " or "D1 " so a failure says which
// copy clashed. For V1 that makes 11 + 2 × (10 + 5 + 4) = 49 fields.
std::vector<Field> AllFields(const LobeLayout& layout)
{
    // The neurone rule and every dendrite rule share this length: 8 bytes in V1 and 12 in V2, as
    // the rule byte table below shows.
    const std::size_t rule = layout.ruleLength;
    std::vector<Field> fields = {
        {"X", layout.x, 1},
        {"Y", layout.y, 1},
        {"Width", layout.width, 1},
        {"Height", layout.height, 1},
        {"perception copy", layout.perceptionCopy, 1},
        {"nominal threshold", layout.nominalThreshold, 1},
        {"leakage rate", layout.leakageRate, 1},
        {"rest state", layout.restState, 1},
        {"input gain", layout.inputGain, 1},
        {"neurone rule", layout.neuroneRule, rule},
        {"winner takes all", layout.winnerTakesAll, 1},
    };
    for (std::size_t d = 0; d < 2; ++d) {
        const std::string name = "D" + std::to_string(d) + " ";
        const DendriteGrowthLayout& g = layout.dendrites[d].growth;
        for (const auto& [what, offset] :
             std::vector<std::pair<const char*, std::size_t>>{{"source lobe", g.sourceLobe},
                                                              {"minimum", g.minimum},
                                                              {"maximum", g.maximum},
                                                              {"spread", g.spread},
                                                              {"fanout", g.fanout},
                                                              {"min LTW", g.minLtw},
                                                              {"max LTW", g.maxLtw},
                                                              {"min strength", g.minStrength},
                                                              {"max strength", g.maxStrength},
                                                              {"migration", g.migration}})
            fields.push_back({name + what, offset, 1});
        const DendriteDynamicsLayout& y = layout.dendrites[d].dynamics;
        for (const auto& [what, offset] : std::vector<std::pair<const char*, std::size_t>>{
                 {"relax susceptibility", y.relaxSusceptibility},
                 {"relax STW", y.relaxStw},
                 {"LTW gain rate", y.ltwGainRate},
                 {"gain every", y.gainEvery},
                 {"loose every", y.looseEvery}})
            fields.push_back({name + what, offset, 1});
        // Each rule takes ruleLength bytes; rules[0] is the gain rule, which sits between gain
        // every and loose every, not after loose every.
        for (std::size_t r = 0; r < y.ruleCount; ++r)
            fields.push_back({name + "rule " + std::to_string(r), y.rules[r], rule});
    }
    return fields;
}

// Each TEST_P on this fixture runs once per version listed in the instantiation below.
class LobeLayoutOfVersion : public ::testing::TestWithParam<GenomeVersion> {};

// Each data byte belongs to exactly one field: no gaps, no overlaps, nothing past the end.
TEST_P(LobeLayoutOfVersion, FieldsCoverTheDataOnce)
{
    const LobeLayout& layout = Layout(GetParam());
    // Holds, for each byte, the name of the field that claimed it; an empty entry means no field
    // has claimed it yet.
    std::vector<std::string> owner(layout.dataLength);
    for (const Field& field : AllFields(layout)) {
        // ASSERT ends the test here, so the loop below never indexes past owner.
        ASSERT_LE(field.offset + field.length, layout.dataLength) << field.name;
        for (std::size_t i = field.offset; i < field.offset + field.length; ++i) {
            EXPECT_TRUE(owner[i].empty())
                << "byte " << i << " of " << field.name << " is also " << owner[i];
            owner[i] = field.name;
        }
    }
    // A byte still unnamed after every field has been placed is a gap in the layout.
    for (std::size_t i = 0; i < owner.size(); ++i)
        EXPECT_FALSE(owner[i].empty()) << "byte " << i << " belongs to no field";
}

// The lobe sheet's field table reaches every one-byte field exactly once ("Winner takes all" is
// the pages' own code), and no field of the table lies outside the data.
TEST_P(LobeLayoutOfVersion, LobeSheetFieldsReachEveryByteFieldOnce)
{
    const LobeLayout& layout = Layout(GetParam());
    // Winner takes all is seeded by hand because the sheet's table does not carry it; this way it
    // counts as reached, and a sheet control on the same byte collides with it.
    std::map<std::size_t, std::string> reached{{layout.winnerTakesAll, "Winner takes all"}};
    for (const LobeFieldSpec& field : LobeFields()) {
        // Growth and dynamics fields exist once per dendrite, so offsetIn is checked for dendrites
        // 0 and 1; lobe fields are checked once.
        const bool perDendrite = field.growth != nullptr || field.dynamics != nullptr;
        // Each spec must point into exactly one of the lobe, growth or dynamics parts.
        EXPECT_EQ(int(field.lobe != nullptr) + int(field.growth != nullptr) +
                      int(field.dynamics != nullptr),
                  1)
            << field.controlName();
        for (std::size_t dendrite = 0; dendrite < (perDendrite ? 2u : 1u); ++dendrite) {
            const std::size_t offset = field.offsetIn(layout, dendrite);
            const std::string name = "D" + std::to_string(dendrite) + " " + field.controlName();
            EXPECT_LT(offset, layout.dataLength) << name;
            // emplace refuses a byte already in the map, which is how two controls on one byte are
            // caught; at then names the earlier owner.
            const auto [at, added] = reached.emplace(offset, name);
            EXPECT_TRUE(added) << name << " shares byte " << offset << " with " << at->second;
        }
    }
    for (const Field& field : AllFields(layout)) {
        // Only one-byte fields need a control; rule fields span ruleLength bytes and are not
        // expected in the sheet's table.
        if (field.length == 1) {
            EXPECT_TRUE(reached.contains(field.offset)) << field.name << " has no control";
        }
    }
}

TEST_P(LobeLayoutOfVersion, LengthsAgreeWithTheCatalogueAndTheRules)
{
    const GenomeVersion version = GetParam();
    const LobeLayout& layout = Layout(version);
    // The lobe gene's catalogue entry is subtype 0 of gene type 0, and its data length must equal
    // the layout's for the same version.
    const GeneSubtypeEntry* lobes = FindGeneSubtype(*FindGeneType(0), 0);
    ASSERT_NE(lobes, nullptr);
    EXPECT_EQ(layout.dataLength, lobes->dataLength(version));
    EXPECT_EQ(layout.ruleLength, StateRuleLength(version));
    EXPECT_EQ(layout.version, version);
}

// The growth fields lie in block order, and the dynamics block follows its rule length: gain
// rule at +4, loose every at +4+R, the other rules one after another from +5+R.
TEST_P(LobeLayoutOfVersion, BlocksKeepTheirInnerOrder)
{
    const LobeLayout& layout = Layout(GetParam());
    // r is the rule length. In V1, with d = 28, loose every sits at 28 + 4 + 8 = 40 and rule 1 at
    // 28 + 5 + 8 = 41.
    const std::size_t r = layout.ruleLength;
    for (const DendriteLayout& dendrite : layout.dendrites) {
        const DendriteGrowthLayout& g = dendrite.growth;
        const std::size_t b = g.block.offset;
        EXPECT_EQ((std::vector<std::size_t>{g.sourceLobe, g.minimum, g.maximum, g.spread, g.fanout,
                                            g.minLtw, g.maxLtw, g.minStrength, g.maxStrength,
                                            g.migration}),
                  (std::vector<std::size_t>{b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7,
                                            b + 8, b + 9}));
        const DendriteDynamicsLayout& y = dendrite.dynamics;
        const std::size_t d = y.block.offset;
        // The dynamics block starts right after the ten growth bytes, so V1 D0 growth at 18 gives
        // dynamics at 28.
        EXPECT_EQ(y.block.offset, g.block.end());
        EXPECT_EQ((std::vector<std::size_t>{y.relaxSusceptibility, y.relaxStw, y.ltwGainRate,
                                            y.gainEvery, y.looseEvery}),
                  (std::vector<std::size_t>{d, d + 1, d + 2, d + 3, d + 4 + r}));
        EXPECT_EQ(y.rule(DendriteRule::GainEvery), d + 4);
        // Rule 0 is the gain rule checked above; the rules from index 1 follow loose every back to
        // back.
        for (std::size_t i = 1; i < y.ruleCount; ++i)
            EXPECT_EQ(y.rules[i], d + 5 + i * r) << "rule " << i;
        // The block's end is the next block's start: V1 D0 gives 28 + 5 + 4 × 8 = 65, the D1
        // growth offset, and V2 D0 gives 32 + 5 + 6 × 12 = 109.
        EXPECT_EQ(y.block.end(), d + 5 + y.ruleCount * r);
    }
}

// The generator names each instance "V" plus the version, since gtest parameter names may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Versions, LobeLayoutOfVersion, ::testing::Values(kGenomeV1, kGenomeV2),
                         [](const auto& info) { return "V" + std::to_string(info.param); });

// The offsets as the lobe gene's documentation lists them.
struct OffsetCase {
    const char* what;
    GenomeVersion version;
    // Picks the offset out of a layout, so one table can check fields of any kind.
    std::function<std::size_t(const LobeLayout&)> offset;
    std::size_t expected;
};

// Lets gtest print a case as its field and version in failure messages; otherwise it would dump
// the case's raw bytes, the std::function included.
void PrintTo(const OffsetCase& c, std::ostream* out)
{
    *out << c.what << " V" << c.version;
}

class LobeOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(LobeOffset, IsWhereTheGeneHasIt)
{
    EXPECT_EQ(GetParam().offset(Layout(GetParam().version)), GetParam().expected);
}

// Start of dendrite 0's growth bytes, one past winner takes all.
std::size_t D0Growth(const LobeLayout& l)
{
    return l.dendrites[0].growth.block.offset;
}
std::size_t D0Dynamics(const LobeLayout& l)
{
    return l.dendrites[0].dynamics.block.offset;
}
std::size_t D1Growth(const LobeLayout& l)
{
    return l.dendrites[1].growth.block.offset;
}
std::size_t D1Dynamics(const LobeLayout& l)
{
    return l.dendrites[1].dynamics.block.offset;
}

// The numbers chain together. V1 winner takes all at 17 is the neurone rule's 9 plus 8 rule bytes,
// and V2's 21 is 9 plus 12. Each total is the D1 dynamics start plus its block size: 75 + 37 = 112
// and 119 + 77 = 196.
INSTANTIATE_TEST_SUITE_P(
    Fields, LobeOffset,
    ::testing::Values(
        OffsetCase{"X", kGenomeV1, [](const LobeLayout& l) { return l.x; }, 0},
        OffsetCase{"Height", kGenomeV2, [](const LobeLayout& l) { return l.height; }, 3},
        OffsetCase{"perception copy", kGenomeV2,
                   [](const LobeLayout& l) { return l.perceptionCopy; }, 4},
        OffsetCase{"input gain", kGenomeV1, [](const LobeLayout& l) { return l.inputGain; }, 8},
        OffsetCase{"neurone rule", kGenomeV2, [](const LobeLayout& l) { return l.neuroneRule; }, 9},
        OffsetCase{"winner takes all", kGenomeV1,
                   [](const LobeLayout& l) { return l.winnerTakesAll; }, 17},
        OffsetCase{"winner takes all", kGenomeV2,
                   [](const LobeLayout& l) { return l.winnerTakesAll; }, 21},
        OffsetCase{"D0 growth", kGenomeV1, D0Growth, 18},
        OffsetCase{"D0 growth", kGenomeV2, D0Growth, 22},
        OffsetCase{"D0 dynamics", kGenomeV1, D0Dynamics, 28},
        OffsetCase{"D0 dynamics", kGenomeV2, D0Dynamics, 32},
        OffsetCase{"D1 growth", kGenomeV1, D1Growth, 65},
        OffsetCase{"D1 growth", kGenomeV2, D1Growth, 109},
        OffsetCase{"D1 dynamics", kGenomeV1, D1Dynamics, 75},
        OffsetCase{"D1 dynamics", kGenomeV2, D1Dynamics, 119},
        OffsetCase{"growth block size", kGenomeV2,
                   [](const LobeLayout& l) { return l.dendrites[1].growth.block.length; }, 10},
        OffsetCase{"V1 dynamics block size", kGenomeV1,
                   [](const LobeLayout& l) { return l.dendrites[1].dynamics.block.length; }, 37},
        OffsetCase{"V2 dynamics block size", kGenomeV2,
                   [](const LobeLayout& l) { return l.dendrites[0].dynamics.block.length; }, 77},
        OffsetCase{"total", kGenomeV1, [](const LobeLayout& l) { return l.dataLength; }, 112},
        OffsetCase{"total", kGenomeV2, [](const LobeLayout& l) { return l.dataLength; }, 196}));

// The bytes of every dendrite rule, first to last.
struct RuleBytes {
    GenomeVersion version;
    std::size_t dendrite;
    DendriteRule rule;
    // first and last are inclusive byte indexes, so last − first + 1 is the version's rule length.
    std::size_t first;
    std::size_t last;
};

void PrintTo(const RuleBytes& c, std::ostream* out)
{
    *out << "V" << c.version << " D" << c.dendrite << " rule " << static_cast<std::size_t>(c.rule);
}

class DendriteRuleBytes : public ::testing::TestWithParam<RuleBytes> {};

TEST_P(DendriteRuleBytes, SpanTheirBytes)
{
    const RuleBytes& c = GetParam();
    const LobeLayout& layout = Layout(c.version);
    const DendriteDynamicsLayout& dynamics = layout.dendrites[c.dendrite].dynamics;
    // ASSERT keeps rule() from being asked for a rule the version lacks.
    ASSERT_TRUE(dynamics.hasRule(c.rule));
    EXPECT_EQ(dynamics.rule(c.rule), c.first);
    // The last byte is the first plus the rule length minus one, as in the V1 D0 gain rule: 32 + 8
    // − 1 = 39.
    EXPECT_EQ(dynamics.rule(c.rule) + layout.ruleLength - 1, c.last);
}

using R = DendriteRule;
// Between the gain rule and the loose rule lies the one loose every byte: in V1 D0 the gain rule
// ends at 39, loose every is 40 and the loose rule starts at 41.
INSTANTIATE_TEST_SUITE_P(Rules, DendriteRuleBytes,
                         ::testing::Values(RuleBytes{kGenomeV1, 0, R::GainEvery, 32, 39},
                                           RuleBytes{kGenomeV1, 0, R::LooseEvery, 41, 48},
                                           RuleBytes{kGenomeV1, 0, R::Susceptibility, 49, 56},
                                           RuleBytes{kGenomeV1, 0, R::Reinforcement, 57, 64},
                                           RuleBytes{kGenomeV1, 1, R::GainEvery, 79, 86},
                                           RuleBytes{kGenomeV1, 1, R::LooseEvery, 88, 95},
                                           RuleBytes{kGenomeV1, 1, R::Susceptibility, 96, 103},
                                           RuleBytes{kGenomeV1, 1, R::Reinforcement, 104, 111},
                                           RuleBytes{kGenomeV2, 0, R::GainEvery, 36, 47},
                                           RuleBytes{kGenomeV2, 0, R::LooseEvery, 49, 60},
                                           RuleBytes{kGenomeV2, 0, R::Susceptibility, 61, 72},
                                           RuleBytes{kGenomeV2, 0, R::Reinforcement, 73, 84},
                                           RuleBytes{kGenomeV2, 0, R::Forward, 85, 96},
                                           RuleBytes{kGenomeV2, 0, R::Backward, 97, 108},
                                           RuleBytes{kGenomeV2, 1, R::GainEvery, 123, 134},
                                           RuleBytes{kGenomeV2, 1, R::LooseEvery, 136, 147},
                                           RuleBytes{kGenomeV2, 1, R::Susceptibility, 148, 159},
                                           RuleBytes{kGenomeV2, 1, R::Reinforcement, 160, 171},
                                           RuleBytes{kGenomeV2, 1, R::Forward, 172, 183},
                                           RuleBytes{kGenomeV2, 1, R::Backward, 184, 195}));

// V1 dendrites have four rules ending with reinforcement; forward and backward exist only among
// V2's six.
TEST(LobeLayout, OnlyV2HasForwardAndBackwardRules)
{
    for (const DendriteLayout& dendrite : Layout(kGenomeV1).dendrites) {
        EXPECT_TRUE(dendrite.dynamics.hasRule(DendriteRule::Reinforcement));
        EXPECT_FALSE(dendrite.dynamics.hasRule(DendriteRule::Forward));
        EXPECT_FALSE(dendrite.dynamics.hasRule(DendriteRule::Backward));
    }
    EXPECT_TRUE(Layout(kGenomeV2).dendrites[1].dynamics.hasRule(DendriteRule::Backward));
}

// A version outside the two known ones gets no layout at all.
TEST(LobeLayout, NoLayoutForOtherVersions)
{
    EXPECT_EQ(FindLobeLayout(0), nullptr);
    EXPECT_EQ(FindLobeLayout(3), nullptr);
}

} // namespace
} // namespace hw

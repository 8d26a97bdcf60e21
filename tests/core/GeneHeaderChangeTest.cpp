/*
 * Tests ApplyHeaderChange, which edits a gene's header as a GeneHeaderChange asks: flags to set or
 * clear, sex dependence, active-since stage and mutation rate. Each case checks that only the
 * named field moves, that data, type and id stay, and that the returned flag equals whether the
 * bytes differ. Further tests show a no-op change reports false, a V1 gene gets no mutation rate,
 * and flag and sex names resolve case-sensitively.
 */
#include "core/genome/GeneHeaderChange.h"

#include "TestGenomes.h"

#include <gtest/gtest.h>

namespace hw {
namespace {

using test::MakeGene;

// Each field of the change on a gene whose flags hold every bit but the ones being set, so that a
// change that touches a neighbouring bit or field shows.
TEST(GeneHeaderChange, ChangesOnlyWhatItNames)
{
    // The defaults 3 and 0x80 match the gene built below, so a case that leaves stage and rate
    // alone needs to name neither.
    struct Case {
        const char* name;
        GeneHeaderChange change;
        std::uint8_t flagsBefore;
        std::uint8_t flagsAfter;
        std::uint8_t activeSince = 3;
        std::uint8_t rate = 0x80;
    };
    GeneHeaderChange setMutable;
    setMutable.setFlags = kFlagMutable;
    GeneHeaderChange clearDormant;
    clearDormant.clearFlags = kFlagDormant;
    GeneHeaderChange both;
    both.setFlags = kFlagDormant | kFlagDeletable;
    both.clearFlags = kFlagMutable;
    GeneHeaderChange female;
    female.sexDependence = 2;
    GeneHeaderChange stage;
    stage.activeSince = 6;
    GeneHeaderChange rate;
    rate.mutationRate = 0x10;
    GeneHeaderChange sexBitsNotFlags;
    // Asking for every bit moves only the settable ones: from 0x00 the result is 0x27, so the sex
    // field (0x08 and 0x10, as the sex cases show) and the other bits stay clear.
    sexBitsNotFlags.setFlags = 0xFF; // only the four settable flags may move
    // Flags before are chosen so that neighbouring bits are set: clearing dormant on 0xFF gives
    // 0xDF, and sex female turns 0xE7 into 0xF7 and 0x08 into 0x10 without touching any flag bit.
    const Case cases[] = {
        {"set mutable", setMutable, 0xDE, 0xDF},
        {"clear dormant", clearDormant, 0xFF, 0xDF},
        {"set two, clear one", both, 0xC3, 0xE6},
        {"lock", LockChange(), 0xFF, 0xF8},
        {"sex female", female, 0xE7, 0xF7},
        {"sex keeps the flags", female, 0x08, 0x10},
        {"active since", stage, 0x07, 0x07, 6},
        {"mutation rate", rate, 0x07, 0x07, 3, 0x10},
        {"only the settable flags", sexBitsNotFlags, 0x00, 0x27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto gene = MakeGene({1, 2, 3, {9, 9}, 3, c.flagsBefore, 0x80});
        const auto before = *gene;
        const bool changed = ApplyHeaderChange(*gene, c.change, kGenomeV2);
        EXPECT_EQ(gene->flags(), c.flagsAfter);
        EXPECT_EQ(gene->activeSince(), c.activeSince);
        EXPECT_EQ(gene->mutationRate(), c.rate);
        // The return value must be exactly whether the gene's bytes differ afterwards, including
        // false for the stage and rate cases when nothing else moves.
        EXPECT_EQ(changed, !SameBytes(*gene, before));
        EXPECT_EQ(gene->data, before.data);
        EXPECT_EQ(gene->type(), 1);
        EXPECT_EQ(gene->id(), 3);
    }
}

// Locking a gene that already has none of the lock's bits (0x20) changes nothing and returns
// false; a V1 gene ignores a mutation rate, its rate byte stays 0, and false is returned.
TEST(GeneHeaderChange, ReportsNoChangeForAGeneAlreadyAsAskedAndLeavesV1WithoutARate)
{
    auto locked = MakeGene({0, 0, 1, {}, 0, 0x20});
    EXPECT_FALSE(ApplyHeaderChange(*locked, LockChange(), kGenomeV2));
    EXPECT_EQ(locked->flags(), 0x20);

    GeneHeaderChange rate;
    rate.mutationRate = 0x10;
    auto v1 = MakeGene({0, 0, 1, {}, 0, 0x07});
    EXPECT_FALSE(ApplyHeaderChange(*v1, rate, kGenomeV1));
    EXPECT_EQ(v1->header[kMutationRateByte], 0);
}

// Names are exact and lower case: "Mutable" and the sex field's "sex" are not flags, the four sex
// dependence names map to 0 to 3, and an empty name gives nothing.
TEST(GeneHeaderChange, NamesOfFlagsAndSexes)
{
    EXPECT_EQ(SettableFlagNamed("mutable"), kFlagMutable);
    EXPECT_EQ(SettableFlagNamed("duplicatable"), kFlagDuplicatable);
    EXPECT_EQ(SettableFlagNamed("deletable"), kFlagDeletable);
    EXPECT_EQ(SettableFlagNamed("dormant"), kFlagDormant);
    EXPECT_EQ(SettableFlagNamed("Mutable"), std::nullopt);
    EXPECT_EQ(SettableFlagNamed("sex"), std::nullopt);
    EXPECT_EQ(SexDependenceNamed("none"), 0);
    EXPECT_EQ(SexDependenceNamed("male"), 1);
    EXPECT_EQ(SexDependenceNamed("female"), 2);
    EXPECT_EQ(SexDependenceNamed("both"), 3);
    EXPECT_EQ(SexDependenceNamed(""), std::nullopt);
}

} // namespace
} // namespace hw

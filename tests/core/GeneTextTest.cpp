#include "core/catalogue/GeneText.h"

#include "TestGenomes.h"
#include "core/catalogue/GeneSearchText.h"

#include <gtest/gtest.h>

namespace hw {
namespace {

TEST(GeneText, HeaderShowsTheMarkerAndEveryHeaderByteOfTheVersion)
{
    const test::GeneSpec spec{1, 2, 5, {}, 0, 3, 0x80};
    auto gene = test::MakeGene(spec);
    gene->header[kSpareByte] = 0xAB;
    EXPECT_EQ(GeneHeaderText(kGenomeV2, *gene), "gene 01 02 05 AB 00 03 80");
    EXPECT_EQ(GeneHeaderText(kGenomeV1, *gene), "gene 01 02 05 AB 00 03");
}

TEST(GeneText, DamagedMarkerBytesShowAsDotsInTheirPlaces)
{
    auto gene = test::MakeGene({0, 0, 1, {}});
    gene->header[2] = 0;
    EXPECT_EQ(GeneHeaderText(kGenomeV1, *gene), "ge.e 00 00 01 00 00 00");
    gene->header[0] = 0;
    gene->header[3] = 0x07; // a bell must not reach a terminal
    EXPECT_EQ(GeneHeaderText(kGenomeV1, *gene), ".e.. 00 00 01 00 00 00");
    gene->header[1] = 0x7F;
    gene->header[2] = 0xE9;
    EXPECT_EQ(GeneHeaderText(kGenomeV1, *gene), ".... 00 00 01 00 00 00");
}

TEST(GeneText, BytesAreUpperCaseHexPairsBetweenBlanks)
{
    const std::uint8_t bytes[] = {0x03, 0x3a, 0x00, 0xff};
    EXPECT_EQ(HexBytes(bytes), "03 3A 00 FF");
    EXPECT_EQ(HexBytes({}), "");
}

// A find looks at what a user knows a gene by: its description, its type and sub type labels and
// its header as the list shows it, in any case; one part never runs into the next.
TEST(GeneSearchText, FindsByDescriptionLabelsAndHeaderIgnoringCase)
{
    // 01 biochemistry / 01 emitters / 08 get sleepy in the dark (sleepiness)
    const auto emitter = test::MakeGene({1, 1, 8, {}, 0, 3, 0x80});
    struct Case {
        const char* needle;
        bool found;
    };
    const Case cases[] = {
        {"", true},
        {"sleepy", true},
        {"GET SLEEPY IN THE DARK", true},
        {"(Sleepiness)", true},
        {"emitters", true},
        {"biochem", true},
        {"gene 01 01 08", true},
        {"03 80", true},
        {"receptors", false},
        {"dark)", false},         // the description ends "dark (sleepiness)"
        {"sleepiness)01", false}, // no run from the description into the type label
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeneMatchesFind(kGenomeV2, *emitter, c.needle), c.found) << c.needle;
    EXPECT_EQ(GeneSearchText(kGenomeV2, *emitter),
              "08 get sleepy in the dark (sleepiness)\n01 biochemistry\n01 emitters\n"
              "gene 01 01 08 00 00 03 80");
}

// A gene the catalogue does not know is found by the "unknown" labels of its numbers.
TEST(GeneSearchText, UnknownKindsAreFoundByTheirNumbers)
{
    const auto odd = test::MakeGene({5, 7, 0x2A, {}});
    EXPECT_TRUE(GeneMatchesFind(kGenomeV1, *odd, "2a unknown"));
    EXPECT_TRUE(GeneMatchesFind(kGenomeV1, *odd, "05 UNKNOWN"));
    EXPECT_TRUE(GeneMatchesFind(kGenomeV1, *odd, "07 unknown"));
    EXPECT_FALSE(GeneMatchesFind(kGenomeV1, *odd, "organ"));
}

} // namespace
} // namespace hw

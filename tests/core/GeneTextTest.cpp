#include "catalogue/GeneText.h"

#include "TestGenomes.h"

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

} // namespace
} // namespace hw

#include "CliTestSupport.h"
#include "GenomeCheck.h"

namespace hw::cli::test {
namespace {

using hw::test::Ascii;
using hw::test::GeneSpec;
using hw::test::GenomeBytes;
using hw::test::MakeGenome;

const GeneSpec kGoodReceptor{1, 0, 3, Bytes(8, 0x01)};
const GeneSpec kShortReceptor{1, 0, 4, Bytes(6, 0x01)};
const GeneSpec kBodyOrgan{3, 0, 2, Bytes(5, 0x80)}; // a V2 kind
const GeneSpec kPigmentBleed{2, 7, 1, Bytes(2, 0x80)};
const GeneSpec kUnknownType{4, 0, 0, {}};
const GeneSpec kUnknownSubtype{2, 8, 0, {}};

TEST(GenomeCheck, ReportsKindsLengthsAndGenesThatWouldNotReadBack)
{
    auto genome = MakeGenome(kGenomeV1, {kGoodReceptor,
                                         kShortReceptor,
                                         kBodyOrgan,
                                         kUnknownType,
                                         kPigmentBleed,
                                         kUnknownSubtype,
                                         {1, 2, 5, Ascii("xxgendxxx")},
                                         kGoodReceptor});
    genome->gene(7).header[0] = 'G';

    const auto findings = CheckGenome(*genome);
    struct Expected {
        std::size_t gene;
        std::string message;
    };
    const Expected expected[] = {
        {1, "Expected 8 bytes gene data; found 6 bytes."},
        {2, "Genes of this kind should not appear in V1!"},
        {3, "Gene description not found!"},
        {4, "Genes of this kind should not appear in V1!"},
        {5, "Gene description not found!"},
        {6, "will not read back: its data holds \"gend\" at offset 2, where the genome would end"},
        {7, "will not read back: its marker is not \"gene\""},
    };
    ASSERT_EQ(findings.size(), std::size(expected));
    for (std::size_t i = 0; i < findings.size(); ++i) {
        EXPECT_EQ(findings[i].gene, expected[i].gene) << i;
        EXPECT_EQ(findings[i].message, expected[i].message) << i;
    }
}

TEST(GenomeCheck, JudgesEachGeneByTheGenomesVersion)
{
    auto v2 = MakeGenome(kGenomeV2, {kGoodReceptor,
                                     kBodyOrgan,
                                     kPigmentBleed,
                                     {2, 2, 1, Bytes(2, 0x00)}}); // appearance: 3 bytes in V2
    const auto findings = CheckGenome(*v2);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].gene, 3u);
    EXPECT_EQ(findings[0].message, "Expected 3 bytes gene data; found 2 bytes.");
}

TEST(GenomeCheck, AGeneCanHaveTwoFindings)
{
    auto genome = MakeGenome(kGenomeV2, {{1, 2, 5, Ascii("gene")}});
    const auto findings = CheckGenome(*genome);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].message, "Expected 9 bytes gene data; found 4 bytes.");
    EXPECT_EQ(findings[1].message, "will not read back: its data holds \"gene\" at offset 0, "
                                   "where another gene would begin");
}

TEST(GenomeCheck, AnEmptyV1GenomeCannotBeReadBack)
{
    Genome v1(kGenomeV1);
    const auto findings = CheckGenome(v1);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_FALSE(findings[0].gene.has_value());
    EXPECT_TRUE(CheckGenome(Genome(kGenomeV2)).empty());
}

using CheckCommand = CliTest;

TEST_F(CheckCommand, PrintsOneLinePerFindingAndExitsOneWhenThereAreAny)
{
    const QString genome =
        file("v1.gen", GenomeBytes(kGenomeV1, {kGoodReceptor, kShortReceptor, kBodyOrgan}));
    const auto run = RunTool({QStringLiteral("check"), genome});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "2\tgene 01 00 04 00 00 00\t01 biochemistry / 00 receptors / 04 drive - "
                       "coldness\tExpected 8 bytes gene data; found 6 bytes.\n"
                       "3\tgene 03 00 02 00 00 00\t03 unknown / 00 unknown / 02 unknown\tGenes of "
                       "this kind should not appear in V1!\n");
}

TEST_F(CheckCommand, ACleanGenomePrintsNothingAndExitsZero)
{
    const QString genome = file("v2.gen", GenomeBytes(kGenomeV2, {kGoodReceptor, kBodyOrgan}));
    const auto run = RunTool({QStringLiteral("check"), genome});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

} // namespace
} // namespace hw::cli::test

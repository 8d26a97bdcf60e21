/*
 * Tests the in-memory genome byte format: parsing raw bytes into a Genome and serializing one
 * back. Malformed inputs run as a parameterized table, each pairing bytes with the exact message
 * the parser must return. The layout the tests rely on is an optional dna2 magic for V2, genes
 * each opened by a gene marker and a fixed header, data running until the next gene or gend
 * marker, and gend closing the genome. Serialization is checked for gene selection, for the empty
 * frame, and for writing stored header bytes unchanged.
 */
#include "core/genome/GenomeFormat.h"

#include "TestGenomes.h"
#include "core/genome/GenomeMessages.h"

#include <gtest/gtest.h>

namespace hw {
namespace {

using test::Ascii;
using test::Bytes;
using test::Concat;
using test::GeneBytes;
using test::GenomeBytes;

// One malformed input: a readable description that also names the test, the bytes, and the message
// expected.
struct MalformedCase {
    const char* what;
    Bytes bytes;
    const char* message;
};

// Lets gtest print a failing case by its description instead of dumping its bytes.
void PrintTo(const MalformedCase& c, std::ostream* out)
{
    *out << c.what;
}

class MalformedGenome : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedGenome, IsRefusedWithItsMessage)
{
    auto result = ParseGenomeBytes(GetParam().bytes);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), GetParam().message);
}

// One bare gene each, without magic or end marker, so the cases can build framing errors around
// it.
const Bytes kV1Gene = GeneBytes(kGenomeV1, {1, 2, 3, {9, 8, 7}});
const Bytes kV2Gene = GeneBytes(kGenomeV2, {1, 2, 3, {9, 8, 7}});

// Messages differ by where parsing stops: no recognised start gives kIllegalFileFormat, even for
// gend alone; a V2 magic with fewer than four bytes after it gives kAtLeastFourBytesExpected; four
// bytes that are not a gene marker give kGeneExpected; a short header gives kExpectedGeneHeader;
// and a missing or cut gend gives kExpectedAtLeastFourBytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedGenome,
    ::testing::Values(
        MalformedCase{"empty", {}, msg::kIllegalFileFormat},
        MalformedCase{"three bytes", Ascii("gen"), msg::kIllegalFileFormat},
        MalformedCase{"no magic", Ascii("gend"), msg::kIllegalFileFormat},
        MalformedCase{"foreign bytes", Ascii("hello world"), msg::kIllegalFileFormat},
        MalformedCase{"V2 magic only", Ascii("dna2"), msg::kAtLeastFourBytesExpected},
        MalformedCase{"V2 of seven bytes", Ascii("dna2gen"), msg::kAtLeastFourBytesExpected},
        MalformedCase{"V2 of five bytes", Ascii("dna2g"), msg::kAtLeastFourBytesExpected},
        MalformedCase{"V2 without gene marker", Ascii("dna2xxxxgend"), msg::kGeneExpected},
        MalformedCase{"header cut short", Concat({Ascii("gene"), Bytes{1, 2, 3}}),
                      msg::kExpectedGeneHeader},
        MalformedCase{"V2 header cut short", Concat({Ascii("dna2gene"), Bytes{1, 2, 3, 4, 5, 6}}),
                      msg::kExpectedGeneHeader},
        MalformedCase{"last gene cut in its header", Concat({kV1Gene, Ascii("gene"), Bytes{1, 2}}),
                      msg::kExpectedGeneHeader},
        MalformedCase{"no end marker", kV1Gene, msg::kExpectedAtLeastFourBytes},
        MalformedCase{"V2 without end marker", Concat({Ascii("dna2"), kV2Gene}),
                      msg::kExpectedAtLeastFourBytes},
        MalformedCase{"end marker cut", Concat({kV1Gene, Ascii("gen")}),
                      msg::kExpectedAtLeastFourBytes}),
    [](const auto& info) {
        std::string name;
        // gtest test names may hold only letters, digits and underscores, so every other character
        // becomes an underscore; "V2 magic only" becomes V2_magic_only.
        for (char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(ParseGenomeBytes, ReadsBothVersionsWithTheirHeaders)
{
    // Spec fields after the data are the active-since value, the flags and, for V2, the mutation
    // rate.
    auto v1 = ParseGenomeBytes(GenomeBytes(kGenomeV1, {{1, 2, 3, {9, 8}, 4, 0x13}, {2, 0, 1, {}}}));
    ASSERT_TRUE(v1.ok()) << v1.error();
    const Genome& g1 = *v1.value();
    EXPECT_EQ(g1.version(), kGenomeV1);
    ASSERT_EQ(g1.geneCount(), 2u);
    EXPECT_EQ(g1.gene(0).fields().activeSince, 4);
    EXPECT_EQ(g1.gene(0).flags(), 0x13);
    EXPECT_EQ(g1.gene(0).mutationRate(), 0) << "a V1 gene's 11th header byte stays 0";
    EXPECT_EQ(g1.gene(0).data, (Bytes{9, 8}));
    EXPECT_EQ(g1.gene(1).dataLength(), 0u) << "a gene followed at once by a marker has no data";

    auto v2 = ParseGenomeBytes(GenomeBytes(kGenomeV2, {{1, 2, 5, {0xAA}, 0, 3, 0x80}}));
    ASSERT_TRUE(v2.ok()) << v2.error();
    EXPECT_EQ(v2.value()->version(), kGenomeV2);
    EXPECT_EQ(v2.value()->gene(0).mutationRate(), 0x80);
    EXPECT_EQ(v2.value()->gene(0).data, (Bytes{0xAA}));
    // Freshly parsed genes carry none of the four status flags.
    for (const auto& gene : v2.value()->genes())
        EXPECT_EQ(gene->statusIndex(), 0);
}

TEST(ParseGenomeBytes, EmptyV2GenomeAndTrailingBytes)
{
    // A V2 genome may have no genes at all, unlike V1, whose gend alone is refused.
    auto empty = ParseGenomeBytes(Ascii("dna2gend"));
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty.value()->geneCount(), 0u);

    // The trailing bytes mimic a gene start followed by zero padding; parsing must stop at the
    // first gend.
    auto padded = ParseGenomeBytes(Concat(
        {GenomeBytes(kGenomeV1, {{0, 0, 1, {5}}}), Ascii("gene\x01\x02 leftovers"), Bytes(40, 0)}));
    ASSERT_TRUE(padded.ok());
    EXPECT_EQ(padded.value()->geneCount(), 1u) << "bytes after gend are ignored";
}

TEST(ParseGenomeBytes, MarkersInsideDataCutTheGene)
{
    // "gene" inside data starts another gene; "gend" ends the genome.
    auto split =
        ParseGenomeBytes(Concat({Ascii("gene"), Bytes{1, 1, 1, 0, 0, 0}, Ascii("ab"), Ascii("gene"),
                                 Bytes{2, 2, 2, 0, 0, 0, 7}, Ascii("gend")}));
    ASSERT_TRUE(split.ok());
    ASSERT_EQ(split.value()->geneCount(), 2u);
    // The first gene's data is only ab because the second gene marker ends it.
    EXPECT_EQ(split.value()->gene(0).data, Ascii("ab"));

    // Here gend inside the data ends the genome, so cd and the final gend are never read.
    auto ended = ParseGenomeBytes(
        Concat({Ascii("gene"), Bytes{1, 1, 1, 0, 0, 0}, Ascii("abgendcd"), Ascii("gend")}));
    ASSERT_TRUE(ended.ok());
    ASSERT_EQ(ended.value()->geneCount(), 1u);
    EXPECT_EQ(ended.value()->gene(0).data, Ascii("ab"));

    // "gen" followed by anything else is plain data.
    auto plain = ParseGenomeBytes(Concat({Ascii("gene"), Bytes{1, 1, 1, 0, 0, 0}, Ascii("genxgen"),
                                          Ascii("gene"), Bytes{2, 2, 2, 0, 0, 0}, Ascii("gend")}));
    ASSERT_TRUE(plain.ok());
    ASSERT_EQ(plain.value()->geneCount(), 2u);
    // Neither gen in the data is followed by e or d, so both stay data.
    EXPECT_EQ(plain.value()->gene(0).data, Ascii("genxgen"));
}

TEST(SerializeGenome, WritesAllOrOnlySelectedGenesInChainOrder)
{
    auto genome = test::MakeGenome(kGenomeV2, {{1, 0, 1, {1}}, {1, 0, 2, {2, 2}}, {1, 0, 3, {3}}});
    EXPECT_EQ(SerializeGenome(*genome, GeneSelection::All),
              GenomeBytes(kGenomeV2, {{1, 0, 1, {1}}, {1, 0, 2, {2, 2}}, {1, 0, 3, {3}}}));

    // Selecting gene 2 before gene 0 still writes them in chain order.
    genome->gene(2).selected = true;
    genome->gene(0).selected = true;
    EXPECT_EQ(SerializeGenome(*genome, GeneSelection::SelectedOnly),
              GenomeBytes(kGenomeV2, {{1, 0, 1, {1}}, {1, 0, 3, {3}}}));
    EXPECT_EQ(genome->selectedCount(), 2u) << "writing changes nothing in the genome";
}

TEST(SerializeGenome, EmptySelectionWritesOnlyTheFrame)
{
    for (GenomeVersion version : {kGenomeV1, kGenomeV2}) {
        auto genome = test::MakeGenome(version, {{1, 0, 1, {1}}});
        // With nothing selected only the frame is left: the V2 magic, if any, and the end marker.
        Bytes expected = version == kGenomeV2 ? Ascii("dna2gend") : Ascii("gend");
        EXPECT_EQ(SerializeGenome(*genome, GeneSelection::SelectedOnly), expected);
    }
    // A V1 genome without genes is "gend" alone, which cannot be read back.
    Genome empty(kGenomeV1);
    // Serializing and parsing are not inverse for an empty V1 genome.
    auto reread = ParseGenomeBytes(SerializeGenome(empty, GeneSelection::All));
    ASSERT_FALSE(reread.ok());
    EXPECT_EQ(reread.error(), msg::kIllegalFileFormat);
}

TEST(SerializeGenome, KeepsAChangedMarkerAsItStands)
{
    auto genome = test::MakeGenome(kGenomeV1, {{1, 0, 1, {1}}});
    // The marker is stored as the first header bytes, and the writer emits the header as stored
    // instead of a fresh marker.
    genome->gene(0).header[0] = 'G';
    Bytes written = SerializeGenome(*genome, GeneSelection::All);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 4), Ascii("Gene"));
}

} // namespace
} // namespace hw

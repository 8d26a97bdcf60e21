/*
 * Checks the genomes kept for each named gene, one gene apiece, in both genome versions. Each
 * StoredCase row gives the header bytes and data the loaded gene must carry. The parameterised
 * suite loads every row through LoadStoredGenome. It also compares the raw stored block with bytes
 * rebuilt by test::GenomeBytes, so the table, the parser and the byte builder must all agree.
 * Separate tests pin the order and texts of StoredGenes, the refusal of versions other than V1 and
 * V2, and how NamedGeneFromName matches names.
 */
#include "core/genome/StoredGenes.h"

#include "TestGenomes.h"

#include <gtest/gtest.h>
#include <string>

namespace hw {
namespace {

using test::Bytes;

// One expected stored gene: the named gene and version to load, then the header bytes and the data
// that follows the header. There is no type field because every row expects type 1.
struct StoredCase {
    NamedGene which;
    GenomeVersion version;
    std::uint8_t subtype;
    std::uint8_t id;
    std::uint8_t activeSince;
    std::uint8_t flags;
    Bytes data;
};

// clang-format off
const StoredCase kStoredCases[] = {
    {NamedGene::Highlander, kGenomeV1, 2, 0x1C, 0, 0x03, {0x03, 0x3A, 0x01, 0x00, 0x11, 0x3B, 0x01, 0x23, 0x38}},
    {NamedGene::Sweet,      kGenomeV1, 2, 0x1C, 0, 0x03, {0x02, 0x3A, 0x01, 0x00, 0x01, 0x3B, 0x01, 0x23, 0x38}},
    {NamedGene::Zeus,       kGenomeV1, 2, 0x1C, 0, 0x03, {0x01, 0x3A, 0x01, 0x00, 0x01, 0x3B, 0x01, 0x23, 0x38}},
    {NamedGene::Bacchus,    kGenomeV1, 2, 0x21, 0, 0x07, {0x01, 0x2D, 0x01, 0x0D, 0x01, 0x39, 0x01, 0x00, 0x08}},
    {NamedGene::Gaia,       kGenomeV1, 1, 0x0C, 2, 0x17, {0x01, 0x02, 0x00, 0x3B, 0x00, 0x00, 0xFF, 0x00}},
    {NamedGene::Saturn,     kGenomeV1, 1, 0x07, 0, 0x07, {0x01, 0x04, 0x00, 0x04, 0x00, 0x18, 0x32, 0x00}},
    {NamedGene::Highlander, kGenomeV2, 2, 0x50, 0, 0x03, {0x03, 0x46, 0x01, 0x00, 0x11, 0x48, 0x01, 0x25, 0x38}},
    {NamedGene::Sweet,      kGenomeV2, 2, 0x50, 0, 0x03, {0x02, 0x46, 0x01, 0x00, 0x01, 0x48, 0x01, 0x25, 0x38}},
    {NamedGene::Zeus,       kGenomeV2, 2, 0x50, 0, 0x03, {0x01, 0x46, 0x01, 0x00, 0x01, 0x48, 0x01, 0x25, 0x38}},
    {NamedGene::Bacchus,    kGenomeV2, 2, 0x21, 0, 0x07, {0x01, 0x2F, 0x01, 0x0D, 0x01, 0x49, 0x01, 0x00, 0x08}},
    {NamedGene::Gaia,       kGenomeV2, 1, 0x24, 2, 0x17, {0x01, 0x02, 0x00, 0x48, 0x00, 0x00, 0xFF, 0x00}},
    {NamedGene::Saturn,     kGenomeV2, 1, 0x07, 0, 0x07, {0x01, 0x04, 0x00, 0x04, 0x00, 0x18, 0x32, 0x00}},
};
// clang-format on

void PrintTo(const StoredCase& c, std::ostream* out)
{
    *out << FindStoredGene(c.which).name << " V" << c.version;
}

// Empty fixture; each instance gets one StoredCase through GetParam.
class StoredGenome : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredGenome, ParsesToItsOneGene)
{
    const StoredCase& c = GetParam();
    // The result either holds a genome, reached through value(), or an error text, which is
    // printed when the assertion fails.
    auto loaded = LoadStoredGenome(c.which, c.version);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    const Genome& genome = *loaded.value();
    EXPECT_EQ(genome.version(), c.version);
    // Asserted rather than expected, so gene(0) below is only reached when it exists.
    ASSERT_EQ(genome.geneCount(), 1u);

    const GeneRecord& gene = genome.gene(0);
    EXPECT_TRUE(gene.hasGeneMarker());
    const GeneHeader header = gene.fields();
    EXPECT_EQ(header.type, 1) << "every stored gene is a biochemistry gene";
    EXPECT_EQ(header.subtype, c.subtype);
    EXPECT_EQ(header.id, c.id);
    EXPECT_EQ(header.spare, 0);
    EXPECT_EQ(header.activeSince, c.activeSince);
    EXPECT_EQ(header.flags, c.flags);
    // GeneBytes writes the mutation-rate byte only for V2, so a V1 gene must read 0 here, and
    // every V2 row expects 0x80.
    EXPECT_EQ(header.mutationRate, c.version == kGenomeV2 ? 0x80 : 0);
    EXPECT_EQ(gene.data, c.data);
    EXPECT_EQ(gene.statusIndex(), 0);
}

TEST_P(StoredGenome, BlockHoldsNothingButTheGeneAndItsMarkers)
{
    const StoredCase& c = GetParam();
    const StoredGene& stored = FindStoredGene(c.which);
    // Any version other than V1 takes the V2 block, but the table holds only V1 and V2 rows.
    const auto block = c.version == kGenomeV1 ? stored.v1Bytes : stored.v2Bytes;
    const std::uint8_t mutationRate = c.version == kGenomeV2 ? 0x80 : 0;
    // The block is copied into Bytes so that it compares element by element with the built file.
    // That file holds the version magic (V2 only), one gene and "gend", so any extra byte in the
    // stored block fails the test.
    EXPECT_EQ(Bytes(block.begin(), block.end()),
              test::GenomeBytes(
                  c.version, {{1, c.subtype, c.id, c.data, c.activeSince, c.flags, mutationRate}}));
}

// Each instance is named by the gene's name, "V" and the version number. gtest accepts only
// letters, digits and underscores in these names, so every name in StoredGenes must keep to them.
INSTANTIATE_TEST_SUITE_P(All, StoredGenome, ::testing::ValuesIn(kStoredCases),
                         [](const auto& info) {
                             return std::string(FindStoredGene(info.param.which).name) + "V" +
                                    std::to_string(info.param.version);
                         });

TEST(LoadStoredGenome, RefusesVersionsOtherThanOneAndTwo)
{
    for (const StoredGene& stored : StoredGenes()) {
        // Zero, three and the largest 32-bit value bracket the two accepted versions, and each
        // gets the same error text for every stored gene.
        for (GenomeVersion version : {0u, 3u, 0xFFFFFFFFu}) {
            auto loaded = LoadStoredGenome(stored.which, version);
            ASSERT_FALSE(loaded.ok()) << stored.name << " V" << version;
            EXPECT_EQ(loaded.error(), "Genome not available!");
        }
    }
}

TEST(StoredGenes, MenuOrderAndTexts)
{
    struct Expected {
        NamedGene which;
        const char* name;
        const char* search;
        const char* inject;
    };
    const Expected expected[] = {
        {NamedGene::Highlander, "Highlander", "Search for the Highlander gene",
         "Inject the Highlander gene"},
        {NamedGene::Sweet, "Sweet", "Search for the Sweet gene", "Inject the sweet gene"},
        {NamedGene::Zeus, "Zeus", "Search for the Zeus gene", "Inject the Zeus gene"},
        {NamedGene::Bacchus, "Bacchus", "Search for the Bacchus gene", "Inject the Bacchus gene"},
        {NamedGene::Gaia, "Gaia", "Search for the Gaia gene", "Inject the Gaia gene"},
        {NamedGene::Saturn, "Saturn", "Search for the Saturn gene", "Inject the Saturn gene"},
    };
    const auto stored = StoredGenes();
    // Asserted first, so the loop never indexes past the end of expected.
    ASSERT_EQ(stored.size(), std::size(expected));
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].which, expected[i].which) << i;
        EXPECT_EQ(stored[i].name, expected[i].name);
        EXPECT_EQ(stored[i].searchText, expected[i].search);
        EXPECT_EQ(stored[i].injectText, expected[i].inject);
        // Comparing addresses requires FindStoredGene to return the very element that StoredGenes
        // lists, not a copy of it.
        EXPECT_EQ(&FindStoredGene(expected[i].which), &stored[i]);
    }
}

TEST(NamedGeneFromName, IgnoresCaseAndNothingElse)
{
    const std::pair<const char*, NamedGene> known[] = {
        {"highlander", NamedGene::Highlander},
        {"SWEET", NamedGene::Sweet},
        {"zEuS", NamedGene::Zeus},
        {"Bacchus", NamedGene::Bacchus},
        {"gaia", NamedGene::Gaia},
        {"SATURN", NamedGene::Saturn},
    };
    for (const auto& [name, which] : known)
        EXPECT_EQ(NamedGeneFromName(name), which) << name;

    // Each rejected name differs from a known one only by emptiness, a trailing letter, an inner
    // or leading space, or being unknown. So a match needs the whole name, with no trimming,
    // prefix or substring allowed.
    for (const char* name : {"", "Highlanders", "High lander", "Hermes", " zeus"})
        EXPECT_EQ(NamedGeneFromName(name), std::nullopt) << '"' << name << '"';
}

} // namespace
} // namespace hw

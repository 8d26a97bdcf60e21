/*
 * Tests the reading and rewriting of the genome held in a creature export, on real export files
 * when their directory exists and on exports assembled here byte by byte. The helpers build the
 * layout from the inside out: little-endian numbers, a class tag, the genes of a genome without
 * "dna2", a CGenome object around them, and an export that puts Creature and CBrain filler before
 * the given objects. Every expectation about offsets rests on the CGenome object's fixed 26-byte
 * head: a 13-byte tag, a 4-byte length, a 4-byte moniker, 4 more bytes and 1 byte.
 */
#include "core/archives/CreatureExport.h"

#include "TestGenomes.h"
#include "core/archives/ArchiveMessages.h"
#include "core/genome/GenomeFormat.h"
#include "core/genome/GenomeMessages.h"

#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

namespace hw {
namespace {

using test::Ascii;
using test::Bytes;
using test::Concat;
using test::GeneSpec;

Bytes U16(std::uint16_t value)
{
    // Low byte first, so U16(0x1234) gives {0x34, 0x12}.
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
}

Bytes U32(std::uint32_t value)
{
    // The low half goes first, which keeps U32 little-endian as well.
    return Concat(
        {U16(static_cast<std::uint16_t>(value)), U16(static_cast<std::uint16_t>(value >> 16))});
}

Bytes ClassTag(std::uint16_t schema, std::string_view name)
{
    // Two 0xFF bytes, the schema, the name's length and the name. For "CGenome" that is 2 + 2 + 2
    // + 7 = 13 bytes, which is why the length field sits at tag + 13.
    return Concat(
        {{0xFF, 0xFF}, U16(schema), U16(static_cast<std::uint16_t>(name.size())), Ascii(name)});
}

// The genes of a genome as an export holds them: no "dna2".
Bytes Genes(GenomeVersion version, const std::vector<GeneSpec>& genes)
{
    Bytes bytes = test::GenomeBytes(version, genes);
    // A V2 genome's bytes begin with the four letters "dna2", which an export does not hold, so
    // they are cut off here and added back when the test compares an extracted genome.
    if (version == kGenomeV2)
        bytes.erase(bytes.begin(), bytes.begin() + 4);
    return bytes;
}

// The CGenome object: tag, L, moniker, the two unknown fields, the genes.
Bytes GenomeObject(std::uint16_t schema, const Bytes& genes,
                   std::optional<std::uint32_t> length = {})
{
    // The length defaults to the true number of gene bytes. A case that passes another value gets
    // a length field that disagrees with the genes that follow.
    return Concat({ClassTag(schema, "CGenome"),
                   U32(length.value_or(static_cast<std::uint32_t>(genes.size()))),
                   Ascii("ABCD"),
                   U32(1),
                   {0},
                   genes});
}

// A Creature object with some bytes of other objects, then the given objects.
Bytes Export(std::uint16_t schema, std::initializer_list<Bytes> rest)
{
    // The same schema goes on every tag. The four and two filler bytes are there only so that the
    // reader has to find the CGenome object past other content.
    Bytes out =
        Concat({ClassTag(schema, "Creature"), {1, 2, 3, 4}, ClassTag(schema, "CBrain"), {5, 6}});
    for (const Bytes& part : rest)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Two small genes shared by the made exports, so that a read export can be compared with
// test::GenomeBytes of the same list.
const std::vector<GeneSpec> kGenes = {{1, 4, 0, {1, 2}}, {2, 1, 0, {0, 'A', 'B', 'C', 'D'}}};

std::string RealExportsDir()
{
    // The error_code overload keeps a missing or unreadable path from throwing; the empty string
    // that results is the callers' cue to skip.
    std::error_code error;
    if (!std::filesystem::is_directory(HW_REAL_EXPORTS_DIR, error))
        return {};
    return HW_REAL_EXPORTS_DIR;
}

Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file. A file that cannot be opened gives no bytes, which the callers'
    // ASSERT_FALSE on emptiness turns into a failure.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One expected result per real file: its genome version, the offset of its CGenome tag, the number
// of gene bytes and the moniker.
struct RealExport {
    const char* file;
    GenomeVersion version;
    std::size_t tag;
    std::size_t length;
    const char* moniker;
};
const RealExport kRealExports[] = {
    {"v1-export.exp", kGenomeV1, 0x14534, 7947, "1KCB"},
    {"v2-export.exp", kGenomeV2, 0x16B7B, 19029, "6KUC"},
};

TEST(CreatureExport, ReadsTheGenomeOfRealExports)
{
    const std::string dir = RealExportsDir();
    if (dir.empty())
        GTEST_SKIP() << "no real exports in this workplace (" << HW_REAL_EXPORTS_DIR << ")";
    for (const RealExport& real : kRealExports) {
        SCOPED_TRACE(real.file);
        const Bytes bytes = ReadFile(dir + "/" + real.file);
        ASSERT_FALSE(bytes.empty());
        const auto layout = FindExportGenome(bytes);
        ASSERT_TRUE(layout.ok()) << layout.error();
        EXPECT_EQ(layout->version, real.version);
        EXPECT_EQ(layout->genomeTag, real.tag);
        // The genes follow the 26-byte head: 13 for the tag, 4 for the length, 4 for the moniker,
        // 4 for the next number and 1 byte.
        EXPECT_EQ(layout->genesOffset, real.tag + 26);
        EXPECT_EQ(layout->genesLength, real.length);
        EXPECT_EQ(layout->moniker, real.moniker);

        const auto genome = ReadExportGenome(bytes);
        ASSERT_TRUE(genome.ok()) << genome.error();
        EXPECT_EQ(genome.value()->version(), real.version);
        EXPECT_GT(genome.value()->geneCount(), 0U);
        // Extracted, the genome is the archive's genes, after "dna2" in V2.
        const Bytes genes(bytes.begin() + static_cast<std::ptrdiff_t>(real.tag + 26), bytes.end());
        // Extraction is expected to give back every byte from the genes to the end of the file,
        // with "dna2" put in front for V2.
        const Bytes expected = real.version == kGenomeV2 ? Concat({Ascii("dna2"), genes}) : genes;
        EXPECT_EQ(SerializeGenome(*genome.value(), GeneSelection::All), expected);
    }
}

TEST(CreatureExport, ReplacesOnlyTheGenomeAndItsLength)
{
    const std::string dir = RealExportsDir();
    if (dir.empty())
        GTEST_SKIP() << "no real exports in this workplace (" << HW_REAL_EXPORTS_DIR << ")";
    for (const RealExport& real : kRealExports) {
        SCOPED_TRACE(real.file);
        const Bytes bytes = ReadFile(dir + "/" + real.file);
        auto genome = std::move(ReadExportGenome(bytes)).value();

        // The same genome written back gives the same file.
        const auto same = ReplaceExportGenome(bytes, *genome);
        ASSERT_TRUE(same.ok()) << same.error();
        // An unchanged genome must give a byte-identical file, so that opening and saving alone
        // never alters an export.
        EXPECT_EQ(same.value(), bytes);

        // A genome of another length: one gene fewer, one more at the end.
        genome->take(1);
        genome->append(test::MakeGene({1, 4, 200, {9, 9, 9}}));
        const auto replaced = ReplaceExportGenome(bytes, *genome);
        ASSERT_TRUE(replaced.ok()) << replaced.error();
        const Bytes& out = replaced.value();
        // The length field comes right after the 13-byte class tag.
        const std::size_t lengthField = real.tag + 13;
        const Bytes genes = [&] {
            Bytes all = SerializeGenome(*genome, GeneSelection::All);
            // Only the gene bytes go into the export, so the four "dna2" bytes of a V2
            // serialization are dropped before comparing.
            return real.version == kGenomeV2 ? Bytes(all.begin() + 4, all.end()) : all;
        }();
        // The new genome must really differ in length from the old one, or the check of the
        // rewritten length field below would prove nothing.
        ASSERT_NE(genes.size(), real.length);
        // The output ends with the new genes. It is the old prefix up to the head's end plus the
        // genes, and nothing follows them.
        ASSERT_EQ(out.size(), real.tag + 26 + genes.size());
        // Split at the length field: everything before it is kept, the field holds the new size,
        // the nine bytes from the moniker to the head's end are kept, and the genes are new.
        EXPECT_TRUE(std::equal(
            bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(lengthField), out.begin()));
        EXPECT_EQ(Bytes(out.begin() + static_cast<std::ptrdiff_t>(lengthField),
                        out.begin() + static_cast<std::ptrdiff_t>(lengthField + 4)),
                  U32(static_cast<std::uint32_t>(genes.size())));
        EXPECT_TRUE(std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(lengthField + 4),
                               bytes.begin() + static_cast<std::ptrdiff_t>(real.tag + 26),
                               out.begin() + static_cast<std::ptrdiff_t>(lengthField + 4)));
        EXPECT_EQ(Bytes(out.begin() + static_cast<std::ptrdiff_t>(real.tag + 26), out.end()),
                  genes);

        // The rewritten export must also read back to the genome that went in.
        const auto back = ReadExportGenome(out);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(SerializeGenome(*back.value(), GeneSelection::All),
                  SerializeGenome(*genome, GeneSelection::All));
    }
}

TEST(CreatureExport, ReadsAndReplacesTheGenomeOfAMadeExport)
{
    for (const GenomeVersion version : {kGenomeV1, kGenomeV2}) {
        SCOPED_TRACE(version);
        // The schema numbers used in these exports are the genome version values themselves, so
        // schema 1 goes with V1 and schema 2 with V2.
        const auto schema = static_cast<std::uint16_t>(version);
        const Bytes bytes = Export(schema, {GenomeObject(schema, Genes(version, kGenes))});
        const auto genome = ReadExportGenome(bytes);
        ASSERT_TRUE(genome.ok()) << genome.error();
        EXPECT_EQ(SerializeGenome(*genome.value(), GeneSelection::All),
                  test::GenomeBytes(version, kGenes));

        const std::vector<GeneSpec> other = {{1, 4, 7, {5, 5, 5, 5}}};
        const auto replaced = ReplaceExportGenome(bytes, *test::MakeGenome(version, other));
        ASSERT_TRUE(replaced.ok()) << replaced.error();
        // Building an export from scratch around the other genes must give exactly the replaced
        // bytes. This shows that only the CGenome object's length and genes changed.
        EXPECT_EQ(replaced.value(), Export(schema, {GenomeObject(schema, Genes(version, other))}));
    }
}

TEST(CreatureExport, RefusesLayoutsItDoesNotRecognise)
{
    const Bytes genes = Genes(kGenomeV2, kGenes);
    const auto size = static_cast<std::uint32_t>(genes.size());
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    // Each case breaks one rule of the layout. A declared length that is one byte short or four
    // bytes long, a header cut after one byte, and a "gend" left inside the genes all count as
    // misplaced genes.
    const Case cases[] = {
        {"no Creature object first", Concat({ClassTag(2, "CGallery"), GenomeObject(2, genes)}),
         msg::kNotACreatureExport},
        {"an empty file", {}, msg::kNotACreatureExport},
        {"an unknown schema", Export(3, {GenomeObject(3, genes)}), msg::kUnknownExportVersion},
        {"no CGenome object", Export(2, {genes}), msg::kExportWithoutGenome},
        {"two CGenome objects", Export(2, {GenomeObject(2, genes), GenomeObject(2, genes)}),
         msg::kExportWithTwoGenomes},
        {"a CGenome object of the other version", Export(2, {GenomeObject(1, genes)}),
         msg::kExportGenomeOfOtherVersion},
        {"a length short of \"gend\"", Export(2, {GenomeObject(2, genes, size - 1)}),
         msg::kExportGenesMisplaced},
        {"a length past the end", Export(2, {GenomeObject(2, genes, size + 4)}),
         msg::kExportGenesMisplaced},
        {"a length that cuts the object header",
         Concat({Export(2, {}), ClassTag(2, "CGenome"), {1}}), msg::kExportGenesMisplaced},
        {"\"gend\" before the length's end",
         Export(2, {GenomeObject(2, Concat({genes, Ascii("gend")}))}), msg::kExportGenesMisplaced},
        {"more after the genome", Export(2, {GenomeObject(2, genes), Ascii("gend")}),
         msg::kExportDataAfterGenome},
        {"genes that do not start with \"gene\"",
         Export(2, {GenomeObject(2, Concat({Ascii("xxxx"), genes}))}), msg::kGeneExpected},
    };
    // Reading and replacing must refuse each case with the same message, so replacing checks the
    // layout just as reading does before it touches anything.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto genome = ReadExportGenome(c.bytes);
        ASSERT_FALSE(genome.ok());
        EXPECT_EQ(genome.error(), c.message);
        const auto replaced = ReplaceExportGenome(c.bytes, *test::MakeGenome(kGenomeV2, kGenes));
        ASSERT_FALSE(replaced.ok());
        EXPECT_EQ(replaced.error(), c.message);
    }
}

TEST(CreatureExport, SavesThroughTheSafeWriteAndWritesNothingWhenRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("creature.exp"));
    const Bytes original = Export(2, {GenomeObject(2, Genes(kGenomeV2, kGenes))});
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(original.data()),
                   static_cast<qint64>(original.size()));
    }

    // Loading keeps the file's raw bytes beside the parsed layout and genome, and saving needs
    // those bytes to rebuild the file.
    auto loaded = LoadCreatureExport(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_EQ(loaded->bytes, original);
    EXPECT_EQ(loaded->layout.moniker, "ABCD");
    // Changes one data byte, so that the reload can show the save reached the disk.
    loaded->genome->gene(0).data[0] = 42;
    ASSERT_TRUE(SaveCreatureExport(path, loaded->bytes, *loaded->genome).ok());
    auto again = LoadCreatureExport(path);
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(again->genome->gene(0).data[0], 42);

    // A V1 genome cannot go into a V2 export: the file keeps its bytes.
    const Bytes before = again->bytes;
    // The export holds a V2 genome, so a V1 genome is refused with kExportVersionsDiffer. The
    // reload below shows that the refusal left the file as it was.
    const Status refused = SaveCreatureExport(path, before, *test::MakeGenome(kGenomeV1, kGenes));
    EXPECT_EQ(refused.error(), msg::kExportVersionsDiffer);
    EXPECT_EQ(LoadCreatureExport(path)->bytes, before);
}

// A gene's data may hold any bytes, the CGenome object's own tag among them: the reader finds the
// genome by its first tag and its length, so such an export reads, and a genome holding the tag
// goes into an export and comes out the same.
TEST(CreatureExport, GenesThatHoldTheGenomeTagReadAndReplace)
{
    for (const GenomeVersion version : {kGenomeV1, kGenomeV2}) {
        SCOPED_TRACE(version);
        const auto schema = static_cast<std::uint16_t>(version);
        // The 13-byte CGenome tag of the schema under test, planted in the genes' data.
        const Bytes tag = ClassTag(schema, "CGenome");
        // The tag alone, and the tag with a length field that points exactly at the file's end.
        const std::vector<GeneSpec> holdingTag = {
            {1, 4, 0, Concat({tag, {1, 2}})},
            {1, 4, 1, Concat({{9}, tag, U32(4), Ascii("ABCD"), U32(1), {0}})},
        };
        const Bytes bytes = Export(schema, {GenomeObject(schema, Genes(version, holdingTag))});
        const auto read = ReadExportGenome(bytes);
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(SerializeGenome(*read.value(), GeneSelection::All),
                  test::GenomeBytes(version, holdingTag));

        const Bytes plain = Export(schema, {GenomeObject(schema, Genes(version, kGenes))});
        // Putting the tag-holding genome into a plain export must give exactly the export built
        // directly around it, and that export must read back the same.
        const auto replaced = ReplaceExportGenome(plain, *test::MakeGenome(version, holdingTag));
        ASSERT_TRUE(replaced.ok()) << replaced.error() << " " << replaced.detail();
        EXPECT_EQ(replaced.value(), bytes);
        const auto back = ReadExportGenome(replaced.value());
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(SerializeGenome(*back.value(), GeneSelection::All),
                  test::GenomeBytes(version, holdingTag));
    }
}

// A genome whose data holds a marker would be read back as another genome (or not at all): no
// export is made of it, and the detail names the gene.
TEST(CreatureExport, RefusesAGenomeThatWouldNotReadBack)
{
    struct Case {
        const char* name;
        Bytes data;
        const char* detail;
    };
    // The second gene's data takes a marker at offset 2. The detail counts genes from one, so it
    // names gene 2 for index 1.
    const Case cases[] = {
        {"\"gend\" in the data", Ascii("xxgendyy"),
         "gene 2 would not read back: its data holds \"gend\" at offset 2"},
        {"\"gene\" in the data", Ascii("xxgeneyyyyyyyy"),
         "gene 2 would not read back: its data holds \"gene\" at offset 2"},
    };
    for (const GenomeVersion version : {kGenomeV1, kGenomeV2}) {
        const auto schema = static_cast<std::uint16_t>(version);
        const Bytes bytes = Export(schema, {GenomeObject(schema, Genes(version, kGenes))});
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " V" + std::to_string(version));
            auto genome = test::MakeGenome(version, kGenes);
            genome->gene(1).data = c.data;
            const auto replaced = ReplaceExportGenome(bytes, *genome);
            ASSERT_FALSE(replaced.ok());
            EXPECT_EQ(replaced.error(), msg::kExportWouldNotReadBack);
            // rfind with position 0 finds the text only as a prefix, so the detail must start with
            // the expected words and may say more after them.
            EXPECT_EQ(replaced.detail().rfind(c.detail, 0), 0U) << replaced.detail();
        }
    }
}

} // namespace
} // namespace hw

// Reading a genome as its bytes arrive in pieces, and the compact data the genes keep.
#include "TestGenomes.h"
#include "core/genome/GenomeFile.h"
#include "core/genome/GenomeFormat.h"
#include "core/genome/GenomeMessages.h"

#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace hw {
namespace {

using test::Ascii;
using test::Bytes;
using test::Concat;
using test::GenomeBytes;

// A gene whose data are `size` bytes that hold no marker.
test::GeneSpec PlainGene(std::uint8_t id, std::size_t size)
{
    Bytes data(size);
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<std::uint8_t>((i * 7 + id) % 97);
    return {1, 2, id, data};
}

// The builder fed in pieces of at most `piece` bytes: the genome's bytes as written, or the
// message.
std::string BuildInPieces(const Bytes& bytes, std::size_t piece, Bytes& written)
{
    GenomeBuilder builder;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t wanted = std::min(piece, bytes.size() - at);
        const std::span<std::uint8_t> room = builder.space(wanted);
        EXPECT_GE(room.size(), 1u);
        EXPECT_LE(room.size(), wanted);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), room.size(), room.begin());
        builder.received(room.size());
        at += room.size();
    }
    if (Status built = builder.finish(); !built)
        return built.error();
    const auto genome = builder.takeGenome();
    written = SerializeGenome(*genome, GeneSelection::All);
    return std::to_string(genome->geneCount()) + " genes";
}

struct PiecesCase {
    const char* name;
    Bytes bytes;
    std::string outcome;  // the message, or "N genes"
    std::size_t trailing; // bytes after "gend", not written back
};

void PrintTo(const PiecesCase& c, std::ostream* out)
{
    *out << c.name;
}

class GenomeInPieces : public ::testing::TestWithParam<PiecesCase> {};

// Every way of cutting the bytes into pieces reads the same genes, or fails with the message the
// whole bytes give: markers, headers and genes cut between pieces and blocks included.
TEST_P(GenomeInPieces, GiveTheGenomeOrMessageOfTheWholeBytes)
{
    const PiecesCase& c = GetParam();
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5},
                              std::size_t{4096}, std::size_t{70000}, c.bytes.size() + 1}) {
        if (piece < 5 && c.bytes.size() > 400000)
            continue;
        Bytes written;
        EXPECT_EQ(BuildInPieces(c.bytes, piece, written), c.outcome) << "pieces of " << piece;
        if (c.outcome.ends_with(" genes")) {
            const Bytes expected(c.bytes.begin(),
                                 c.bytes.end() - static_cast<std::ptrdiff_t>(c.trailing));
            EXPECT_TRUE(written == expected) << "pieces of " << piece;
        }
    }
}

std::vector<test::GeneSpec> ManyGenes(std::size_t count, std::size_t size)
{
    std::vector<test::GeneSpec> genes;
    for (std::size_t i = 0; i < count; ++i)
        genes.push_back(PlainGene(static_cast<std::uint8_t>(i), size + i % 13));
    return genes;
}

Bytes WithoutEnd(Bytes bytes)
{
    bytes.resize(bytes.size() - 4);
    return bytes;
}

const Bytes kGene = test::GeneBytes(kGenomeV1, {1, 2, 3, {9, 8, 7}});

INSTANTIATE_TEST_SUITE_P(
    Cases, GenomeInPieces,
    ::testing::Values(
        PiecesCase{"v1", GenomeBytes(kGenomeV1, {{1, 2, 3, {9, 8}}, {2, 0, 1, {}}}), "2 genes", 0},
        PiecesCase{"v2_empty", Ascii("dna2gend"), "0 genes", 0},
        PiecesCase{"after_the_end",
                   Concat({GenomeBytes(kGenomeV2, {{1, 2, 3, {4}}}), Ascii("gene and more")}),
                   "1 genes", 13},
        // "gen" followed by anything but 'e' or 'd' is data; a marker in the data ends the gene.
        PiecesCase{"near_markers",
                   Concat({Ascii("gene"), Bytes{1, 1, 1, 0, 0, 0}, Ascii("genxgegengen"),
                           Ascii("gene"), Bytes{2, 2, 2, 0, 0, 0}, Ascii("ggend")}),
                   "2 genes", 0},
        PiecesCase{"blocks_of_genes", GenomeBytes(kGenomeV2, ManyGenes(3000, 90)), "3000 genes", 0},
        PiecesCase{
            "a_gene_of_many_blocks",
            GenomeBytes(kGenomeV2, {PlainGene(1, 5), PlainGene(2, 3'000'000), PlainGene(3, 5)}),
            "3 genes", 0},
        PiecesCase{"empty", {}, msg::kIllegalFileFormat, 0},
        PiecesCase{"no_magic", Ascii("gend"), msg::kIllegalFileFormat, 0},
        PiecesCase{"v2_magic_only", Ascii("dna2"), msg::kAtLeastFourBytesExpected, 0},
        PiecesCase{"v2_of_seven_bytes", Ascii("dna2gen"), msg::kAtLeastFourBytesExpected, 0},
        PiecesCase{"no_gene_marker", Ascii("dna2xxxxgend"), msg::kGeneExpected, 0},
        PiecesCase{"header_cut_short", Concat({kGene, Ascii("gene"), Bytes{1, 2}}),
                   msg::kExpectedGeneHeader, 0},
        PiecesCase{"no_end_marker", kGene, msg::kExpectedAtLeastFourBytes, 0},
        PiecesCase{"end_marker_cut", Concat({kGene, Ascii("gen")}), msg::kExpectedAtLeastFourBytes,
                   0},
        PiecesCase{"many_blocks_then_no_end",
                   WithoutEnd(GenomeBytes(kGenomeV2, ManyGenes(3000, 90))),
                   msg::kExpectedAtLeastFourBytes, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Genes read from bytes keep their data in blocks shared with the genes beside them; a change of
// one gene's bytes, in place or of its length, and a copy of it, leave every other gene as read.
TEST(GenomeInPieces, GenesShareBlocksAndChangeAlone)
{
    const Bytes bytes = GenomeBytes(kGenomeV2, ManyGenes(200, 20));
    auto parsed = ParseGenomeBytes(bytes);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    Genome& genome = *parsed.value();
    ASSERT_EQ(genome.geneCount(), 200u);
    for (const auto& gene : genome.genes())
        EXPECT_TRUE(gene->data.sharesBlock());

    GeneRecord copy = genome.gene(10);
    EXPECT_FALSE(copy.data.sharesBlock());
    copy.data[0] = 0xEE;
    genome.gene(11).data[0] = 0xDD;
    genome.gene(12).data.push_back(0xCC); // no room after it: the next gene's header is there
    genome.gene(13).data.resize(40, 0xBB);
    genome.gene(14).data.insert(genome.gene(14).data.begin() + 1, {0xAA, 0xAA});
    genome.gene(15).data.erase(genome.gene(15).data.begin());
    genome.gene(16).data = std::vector<std::uint8_t>{1, 2, 3};

    auto reread = ParseGenomeBytes(bytes);
    ASSERT_TRUE(reread.ok());
    const Genome& original = *reread.value();
    for (std::size_t i = 0; i < genome.geneCount(); ++i) {
        const GeneBytes& now = genome.gene(i).data;
        Bytes expected = original.gene(i).data;
        switch (i) {
        case 11:
            expected[0] = 0xDD;
            break;
        case 12:
            expected.push_back(0xCC);
            break;
        case 13:
            expected.resize(40, 0xBB);
            break;
        case 14:
            expected.insert(expected.begin() + 1, {0xAA, 0xAA});
            break;
        case 15:
            expected.erase(expected.begin());
            break;
        case 16:
            expected = {1, 2, 3};
            break;
        default:
            break;
        }
        EXPECT_TRUE(now == expected) << "gene " << i;
        EXPECT_EQ(genome.gene(i).header, original.gene(i).header) << "gene " << i;
    }
    EXPECT_TRUE(copy.data != original.gene(10).data);
    EXPECT_TRUE(
        std::equal(copy.data.begin() + 1, copy.data.end(), original.gene(10).data.begin() + 1));
    EXPECT_TRUE(genome.gene(12).data.size() == original.gene(12).data.size() + 1);
}

// The data behave as the vector they were: each step done to both ends in the same bytes.
TEST(GeneBytesLikeAVector, EveryStepEndsInTheSameBytes)
{
    using Step = std::function<void(GeneBytes&, Bytes&)>;
    const std::vector<std::pair<const char*, Step>> steps = {
        {"push_back",
         [](GeneBytes& g, Bytes& v) {
             g.push_back(7);
             v.push_back(7);
         }},
        {"resize up",
         [](GeneBytes& g, Bytes& v) {
             g.resize(g.size() + 20, 3);
             v.resize(v.size() + 20, 3);
         }},
        {"pop_back",
         [](GeneBytes& g, Bytes& v) {
             g.pop_back();
             v.pop_back();
         }},
        {"insert itself",
         [](GeneBytes& g, Bytes& v) {
             g.insert(g.begin() + 2, g.begin(), g.begin() + 5);
             v.insert(v.begin() + 2, v.begin(), v.begin() + 5);
         }},
        {"insert count",
         [](GeneBytes& g, Bytes& v) {
             g.insert(g.end(), 3, 9);
             v.insert(v.end(), 3, 9);
         }},
        {"erase range",
         [](GeneBytes& g, Bytes& v) {
             g.erase(g.begin() + 1, g.begin() + 4);
             v.erase(v.begin() + 1, v.begin() + 4);
         }},
        {"write",
         [](GeneBytes& g, Bytes& v) {
             g[3] = 0x67;
             v[3] = 0x67;
             g.back() = 1;
             v.back() = 1;
         }},
        {"resize down",
         [](GeneBytes& g, Bytes& v) {
             g.resize(6);
             v.resize(6);
         }},
        {"assign",
         [](GeneBytes& g, Bytes& v) {
             g.assign(4, 5);
             v.assign(4, 5);
         }},
        {"from a vector",
         [](GeneBytes& g, Bytes& v) {
             v = {1, 2, 3, 4, 5, 6, 7, 8};
             g = v;
         }},
        {"clear",
         [](GeneBytes& g, Bytes& v) {
             g.clear();
             v.clear();
         }},
        {"push_back empty",
         [](GeneBytes& g, Bytes& v) {
             g.push_back(1);
             v.push_back(1);
         }},
    };
    // From bytes of a block shared with other genes, and from bytes of their own.
    auto parsed = ParseGenomeBytes(GenomeBytes(kGenomeV1, ManyGenes(3, 30)));
    ASSERT_TRUE(parsed.ok());
    auto run = [&](GeneBytes g, const char* start) {
        Bytes v = g;
        for (const auto& [name, step] : steps) {
            step(g, v);
            EXPECT_TRUE(g == v) << start << ", " << name;
            EXPECT_EQ(Bytes(g), v) << start << ", " << name;
            EXPECT_EQ(g.size(), v.size()) << start << ", " << name;
            EXPECT_EQ(g.empty(), v.empty()) << start << ", " << name;
        }
    };
    ASSERT_TRUE(parsed.value()->gene(1).data.sharesBlock());
    run(std::move(parsed.value()->gene(1).data), "shared block");
    run(GeneBytes(Bytes(31, 4)), "own block");
    const GeneBytes a{1, 2, 3};
    EXPECT_TRUE(a < GeneBytes({1, 2, 4}));
    EXPECT_TRUE(a > Bytes({1, 2}));
    EXPECT_TRUE(Bytes({1, 2, 3}) == a);
    EXPECT_THROW((void)a.at(3), std::out_of_range);
}

class GenomeLoading : public ::testing::Test {
protected:
    QString write(const Bytes& bytes)
    {
        const QString file = m_dir.filePath(QStringLiteral("g.gen"));
        std::ofstream(file.toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    QTemporaryDir m_dir;
};

// A file of many blocks, read from a regular file and from a pipe, gives its genes back byte for
// byte.
TEST_F(GenomeLoading, AFileOfManyBlocksComesBackByteForByte)
{
    const Bytes bytes = GenomeBytes(kGenomeV2, ManyGenes(60000, 80));
    ASSERT_GT(bytes.size(), std::size_t{5} << 20);
    auto loaded = LoadGenomeFile(write(bytes));
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_TRUE(SerializeGenome(*loaded.value(), GeneSelection::All) == bytes);

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::thread writer([&] {
        std::size_t at = 0;
        while (at < bytes.size()) {
            const ssize_t n = ::write(ends[1], bytes.data() + at,
                                      std::min<std::size_t>(bytes.size() - at, 10007));
            if (n <= 0)
                break;
            at += static_cast<std::size_t>(n);
        }
        ::close(ends[1]);
    });
    auto piped =
        LoadGenomeFile(QStringLiteral("/proc/self/fd/%1").arg(ends[0]), SourceKinds::AlsoStreams);
    writer.join();
    ::close(ends[0]);
    ASSERT_TRUE(piped.ok()) << piped.error();
    EXPECT_TRUE(SerializeGenome(*piped.value(), GeneSelection::All) == bytes);
}

// A file cut short by another program while it is read fails with "Could not read file.", even
// when what was read so far is a whole genome.
TEST_F(GenomeLoading, AFileCutShortWhileReadCannotBeRead)
{
    const Bytes bytes = GenomeBytes(kGenomeV2, ManyGenes(20000, 80));
    const QString file = write(bytes);
    class CuttingSink : public ReadSink {
    public:
        explicit CuttingSink(QString file) : m_file(std::move(file)) {}
        std::span<std::uint8_t> space(std::size_t wanted) override
        {
            m_room.resize(std::min<std::size_t>(wanted, 4096));
            return m_room;
        }
        void received(std::size_t count) override
        {
            m_read += count;
            if (m_read > 100000 && !m_cut)
                m_cut = ::truncate(m_file.toLocal8Bit().constData(), 200000) == 0;
        }
        QString m_file;
        Bytes m_room;
        std::size_t m_read = 0;
        bool m_cut = false;
    } sink(file);
    ReadRequest request;
    request.limit = kMaxGenomeFileSize;
    Status read = ReadFileInto(file, request, sink);
    ASSERT_TRUE(sink.m_cut);
    EXPECT_EQ(read.error(), msg::kCouldNotReadFile);
    EXPECT_LT(sink.m_read, bytes.size());
}

} // namespace
} // namespace hw

/*
 * Checks the JSON form of a genome from both ends: GenomeToJson and WriteGenomeJson write it,
 * GenomeFromJson reads it, and SerializeGenome turns each result into bytes so that two genomes
 * are compared byte for byte. Round trips are tried on the example and any real genome files, on a
 * pinned sample text and on genes whose headers no catalogue entry matches. Bad, duplicate-keyed
 * and randomly damaged texts are fed to the reader, and its error messages are checked. A stream
 * buffer that only counts sizes shows the writer's output arrives in pieces, and the dump and
 * build commands are run through RunTool.
 */
#include "cli/GenomeJson.h"

#include "CliTestSupport.h"
#include "core/genome/GenomeFile.h"

#include <QDir>

#include <algorithm>
#include <ostream>
#include <random>
#include <streambuf>

namespace hw::cli::test {
namespace {

using hw::test::Ascii;
using hw::test::GeneSpec;
using hw::test::GenomeBytes;
using hw::test::MakeGenome;

// Genome -> JSON -> genome, as the bytes each would be written as.
Bytes ThroughJson(const Genome& genome)
{
    // Any read failure is recorded with the non-fatal ADD_FAILURE, and empty bytes are returned.
    // The caller's comparison then fails too. A fatal ASSERT cannot be used here because the
    // helper returns a value.
    auto back = GenomeFromJson(GenomeToJson(genome));
    if (!back) {
        ADD_FAILURE() << back.error();
        return {};
    }
    // The version is checked on its own, next to the bytes that the caller compares.
    EXPECT_EQ(back.value()->version(), genome.version());
    return SerializeGenome(*back.value(), GeneSelection::All);
}

// The file is loaded and serialized, and those bytes must survive the trip through JSON unchanged.
// They must also be the start of the file on disk. The ASSERTs in this helper end only this
// helper, so a caller looping over files goes on to the next file.
void ExpectRoundTrip(const QString& fileName)
{
    // Every failure in this helper is tagged with the file name, so a loop over many files shows
    // which one failed.
    SCOPED_TRACE(fileName.toStdString());
    auto genome = LoadGenomeFile(fileName);
    ASSERT_TRUE(genome.ok()) << genome.error();
    const Bytes written = SerializeGenome(*genome.value(), GeneSelection::All);
    EXPECT_EQ(ThroughJson(*genome.value()), written);

    // Up to and including the first "gend", the file holds exactly those bytes.
    const Bytes file = ReadBytes(fileName);
    // std::equal with three iterators reads as many bytes from the file as written holds, so the
    // file must be at least that long.
    ASSERT_GE(file.size(), written.size());
    EXPECT_TRUE(std::equal(written.begin(), written.end(), file.begin()));
}

// The exact text is pinned here: four-space indents, the key order, and each byte as two hex
// digits. The description is built from the catalogue's names for type, subtype and id. A V2 gene
// carries mutationRate.
TEST(GenomeJson, WritesTheDocumentedForm)
{
    auto genome = MakeGenome(
        kGenomeV2,
        {{1, 2, 0x50, {0x03, 0x46, 0x01, 0x00, 0x11, 0x48, 0x01, 0x25, 0x38}, 0, 0x03, 0x80}});
    EXPECT_EQ(GenomeToJson(*genome).toStdString(),
              "{\n"
              "    \"version\": 2,\n"
              "    \"genes\": [\n"
              "        {\n"
              "            \"description\": \"01 biochemistry / 02 reactions / 50 glucose -> "
              "glycogen (glycogen synthease)\",\n"
              "            \"marker\": \"gene\",\n"
              "            \"type\": \"01\",\n"
              "            \"subtype\": \"02\",\n"
              "            \"id\": \"50\",\n"
              "            \"spare\": \"00\",\n"
              "            \"activeSince\": \"00\",\n"
              "            \"flags\": \"03\",\n"
              "            \"mutationRate\": \"80\",\n"
              "            \"data\": \"03 46 01 00 11 48 01 25 38\"\n"
              "        }\n"
              "    ]\n"
              "}\n");
    // A V1 genome with no genes still writes both keys, with the empty array on one line.
    EXPECT_EQ(GenomeToJson(Genome(kGenomeV1)).toStdString(),
              "{\n    \"version\": 1,\n    \"genes\": []\n}\n");
}

// Both sample files come from the examples directory. Each must survive the JSON round trip and
// must begin with its own serialized bytes.
TEST(GenomeJson, BothExampleGenomesRoundTripByteForByte)
{
    for (const char* name : {"sample-v1.gen", "sample-v2.gen"})
        ExpectRoundTrip(ExamplesDir() + QLatin1Char('/') + QString::fromLatin1(name));
}

TEST(GenomeJson, EveryRealGenomeRoundTripsByteForByte)
{
    const std::string dir = hw::test::RealGenomesDir();
    if (dir.empty())
        GTEST_SKIP() << "no real genomes in this workplace";
    const QDir folder(QString::fromStdString(dir));
    const QStringList files = folder.entryList({QStringLiteral("*.gen")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files)
        ExpectRoundTrip(folder.filePath(name));
}

// Gene 0's data holds marker text. Gene 1's type, subtype and id bytes are unknown. Gene 2's data
// starts with a zero byte.
TEST(GenomeJson, KeepsWhatAFileCouldNotHold)
{
    // Changed markers, a zero byte in a marker, data holding markers, header bytes the
    // catalogue does not know: all come back as they were.
    auto genome = MakeGenome(kGenomeV2, {{1, 2, 5, Ascii("xxgenexxgend")},
                                         {0xFF, 0xFE, 0xFD, {}, 0xFC, 0xFB, 0xFA},
                                         {2, 6, 1, {0, 0x80}}});
    // Each edit changes one marker byte, and each change selects a different JSON form. A changed
    // letter keeps the four-character form. The zero byte forces the four-hex-byte form. The quote
    // stays as text and is escaped in the JSON.
    genome->gene(0).header[0] = 'G';
    genome->gene(1).header[2] = 0x00;
    genome->gene(1).header[kSpareByte] = 0x99;
    genome->gene(2).header[3] = '"';
    EXPECT_EQ(ThroughJson(*genome), SerializeGenome(*genome, GeneSelection::All));

    // The searches below check which form each marker was written in, beyond the byte-for-byte
    // round trip.
    const std::string json = GenomeToJson(*genome).toStdString();
    EXPECT_NE(json.find("\"marker\": \"Gene\""), std::string::npos);
    EXPECT_NE(json.find("\"marker\": \"67 65 00 65\""), std::string::npos);
    EXPECT_NE(json.find("\"marker\": \"gen\\\"\""), std::string::npos);
}

// The keys are in a different order, marker and spare are left out, "0a" is lower case, and data
// has blanks and a newline around its bytes. The result must equal a V1 gene with spare 0 and no
// mutation rate.
TEST(GenomeJson, ReadsAHandWrittenGenomeWithItsDefaults)
{
    // Marker and spare byte may be left out; hex digits in either case; any white space
    // between the data bytes.
    auto genome = GenomeFromJson(R"({"genes": [{"type": "01", "subtype": "04", "id": "0a",
        "activeSince": "00", "flags": "03", "data": "  3a\n40 "}], "version": 1})");
    ASSERT_TRUE(genome.ok()) << genome.error();
    EXPECT_EQ(SerializeGenome(*genome.value(), GeneSelection::All),
              GenomeBytes(kGenomeV1, {{1, 4, 0x0A, {0x3A, 0x40}, 0, 0x03}}));
}

TEST(GenomeJson, RefusesBadTextNamingThePlace)
{
    const std::string gene =
        R"("type": "01", "subtype": "02", "id": "03", "activeSince": "00", "flags": "00")";
    // Builds a V1 document with one gene whose five header fields are set. The text in more starts
    // with a comma and adds keys after them.
    auto v1 = [&](const std::string& more) {
        return R"({"version": 1, "genes": [{)" + gene + more + "}]}";
    };
    struct Case {
        std::string text;
        std::string message;
    };
    // Parser errors give a line and column. Errors in the document's structure give a path from
    // "$". Only the first fault is reported: in [{}, 7], gene 0's missing type is named, not gene
    // 1's type. Keys are case-sensitive. Data items are counted from 1, so in "01 2" the second
    // item is the bad one. A V1 gene refuses mutationRate, while a V2 gene requires it.
    const Case cases[] = {
        {"", "line 1, column 1: illegal value"},
        {"{\"version\": 1,\n  \"genes\": [\n    {]\n}", "line 3, column 7: unterminated object"},
        {"{\"version\": 1 \"genes\": []}", "line 1, column 16: unterminated object"},
        {"[]", "$: expected an object"},
        {R"({"version": 3, "genes": []})", "$.version: expected 1 or 2"},
        {R"({"version": "1", "genes": []})", "$.version: expected 1 or 2"},
        {R"({"genes": []})", "$.version: missing"},
        {R"({"version": 1})", "$.genes: missing"},
        {R"({"version": 1, "genes": {}})", "$.genes: expected an array"},
        {R"({"version": 1, "genes": [], "comment": ""})", "$.comment: unknown key"},
        {R"({"version": 1, "genes": [{}, 7]})", "$.genes[0].type: missing"},
        {R"({"version": 1, "genes": [7]})", "$.genes[0]: expected an object"},
        {v1(R"(, "data": "", "activesince": "00")"), "$.genes[0].activesince: unknown key"},
        {v1(R"(, "data": "01 2")"),
         "$.genes[0].data: item 2 is not a byte: expected hex bytes separated by blanks, e.g. "
         "\"03 3A 01\""},
        {v1(R"(, "data": "0102")"),
         "$.genes[0].data: item 1 is not a byte: expected hex bytes separated by blanks, e.g. "
         "\"03 3A 01\""},
        {v1(R"(, "data": [1, 2])"), "$.genes[0].data: expected a string"},
        {v1(""), "$.genes[0].data: missing"},
        {v1(R"(, "data": "", "spare": "100")"),
         "$.genes[0].spare: expected two hex digits, e.g. \"0E\""},
        {v1(R"(, "data": "", "description": 5)"), "$.genes[0].description: expected a string"},
        {v1(R"(, "data": "", "mutationRate": "80")"),
         "$.genes[0].mutationRate: a V1 gene has no mutation rate"},
        {R"({"version": 2, "genes": [{)" + gene + R"(, "data": ""}]})",
         "$.genes[0].mutationRate: missing"},
        {v1(R"(, "data": "", "marker": "gen")"),
         "$.genes[0].marker: expected four characters (\"gene\") or four hex bytes (\"67 65 6E "
         "00\")"},
        {v1(R"(, "data": "", "marker": "67 65 6E")"),
         "$.genes[0].marker: expected four characters (\"gene\") or four hex bytes (\"67 65 6E "
         "00\")"},
        {R"({"version": 1, "genes": [{)" + gene + R"(, "data": ""}, {"type": 1}]})",
         "$.genes[1].type: expected a string"},
    };
    // ASSERT_FALSE stops the test at the first accepted text, so error() is never called on a
    // success.
    for (const Case& c : cases) {
        auto genome = GenomeFromJson(QByteArray::fromStdString(c.text));
        ASSERT_FALSE(genome.ok()) << c.text;
        EXPECT_EQ(genome.error(), c.message) << c.text;
    }
}

// The reader would keep the last of two equal keys and read 2.0 as 2; neither is a genome's
// JSON. What a message quotes of the text is cut short, its control characters escaped.
TEST(GenomeJson, RefusesDuplicateKeysAndNumbersThatAreNotIntegers)
{
    const std::string gene =
        R"("type": "01", "subtype": "02", "id": "03", "activeSince": "00", "flags": "00")";
    // A 100000-character key checks the cut: the message quotes 40 characters of it and then
    // "...".
    const std::string longKey(100000, 'k');
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {R"({"version": 2.0, "genes": []})", "line 1, column 13: expected an integer"},
        {R"({"version": 1e0, "genes": []})", "line 1, column 13: expected an integer"},
        {R"({"version": 1, "genes": [-0.5]})", "line 1, column 26: expected an integer"},
        {R"({"version": 1, "version": 2, "genes": []})",
         "line 1, column 16: duplicate key \"version\""},
        {"{\"version\": 1, \"genes\": [{" + gene + R"(, "data": "", "t\u0079pe": "04"}]})",
         "line 1, column 118: duplicate key \"type\""},
        {R"({"version": 1, "genes": [], ")" + longKey + R"(": 1})",
         "$." + std::string(40, 'k') + "...: unknown key"},
        // Quoted text cannot command the terminal the message is read on.
        {R"({"version": 1, "genes": [], "\u001b[2J\n": 1})", R"($.\x1B[2J\n: unknown key)"},
        {R"({"version": 1, "\u001b]0;x": 1, "\u001b]0;x": 2, "genes": []})",
         R"(line 1, column 33: duplicate key "\x1B]0;x")"},
    };
    // The printed text is cut to 200 characters, so a failure does not dump the long key.
    for (const Case& c : cases) {
        auto genome = GenomeFromJson(QByteArray::fromStdString(c.text));
        ASSERT_FALSE(genome.ok()) << c.text.substr(0, 200);
        EXPECT_EQ(genome.error(), c.message) << c.text.substr(0, 200);
    }
    // The same key in two objects is no duplicate.
    EXPECT_TRUE(GenomeFromJson(QByteArray::fromStdString(R"({"version": 1, "genes": [{)" + gene +
                                                         R"(, "data": ""}, {)" + gene +
                                                         R"(, "data": ""}]})"))
                    .ok());
}

// Records the largest single write a stream receives.
class WriteSizes : public std::streambuf {
public:
    // The largest count passed to a single xsputn call.
    std::size_t largest = 0;
    // Every character received, through either xsputn or overflow. Nothing is stored.
    std::size_t total = 0;

protected:
    // Bulk writes arrive here. Returning count reports them all as written.
    std::streamsize xsputn(const char*, std::streamsize count) override
    {
        largest = std::max(largest, static_cast<std::size_t>(count));
        total += static_cast<std::size_t>(count);
        return count;
    }
    // No put area is ever set, so each single-character put comes here and counts as one.
    int_type overflow(int_type c) override
    {
        ++total;
        return c;
    }
};

// dump writes gene by gene: the whole text (about 75 times the genome) is never held at once.
TEST(GenomeJson, IsWrittenGeneByGene)
{
    // There are 2000 genes of 10 data bytes. total must equal the length of the whole text, so
    // nothing is lost. largest must stay under 1000, far below that length, so no write passes the
    // whole text at once. Only lengths are compared, not content.
    std::vector<GeneSpec> genes(2000, GeneSpec{1, 2, 5, Bytes(10, 0x22)});
    auto genome = MakeGenome(kGenomeV2, genes);
    WriteSizes sizes;
    std::ostream out(&sizes);
    WriteGenomeJson(out, *genome);
    EXPECT_EQ(sizes.total, static_cast<std::size_t>(GenomeToJson(*genome).size()));
    EXPECT_LT(sizes.largest, 1000u);
}

// Damaged texts are refused with a place, or read as some genome that then round-trips; the
// reader never reads past what it was given.
TEST(GenomeJson, DamagedTextIsRefusedWithAPlaceOrReadWhole)
{
    auto genome = MakeGenome(kGenomeV2, {{1, 2, 5, {1, 2, 3}, 1, 2, 3}, {2, 6, 1, {0x80}}});
    const QByteArray original = GenomeToJson(*genome);
    const char replacements[] = {'"', ' ', '0', 'g', '{', ']', ',', ':', 'F', '\n'};
    // A fixed seed makes every run damage the text in the same way.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        QByteArray text = original;
        // 1 + round % 3 applies one, two or three changes in turn. About one change in four
        // truncates the text. The others overwrite one byte with a character that matters to JSON
        // or hex.
        for (int change = 1 + round % 3; change > 0; --change) {
            const auto at = static_cast<qsizetype>(random() % text.size());
            if (random() % 4 == 0)
                text.truncate(at);
            else if (!text.isEmpty())
                text[at] = replacements[random() % std::size(replacements)];
        }
        // A refusal must start with "line " (a parse error) or "$" (a path). A text that is
        // accepted must still give a genome that round-trips.
        auto read = GenomeFromJson(text);
        if (!read) {
            const std::string& message = read.error();
            EXPECT_TRUE(message.rfind("line ", 0) == 0 || message.rfind("$", 0) == 0) << message;
        } else {
            EXPECT_EQ(ThroughJson(*read.value()),
                      SerializeGenome(*read.value(), GeneSelection::All));
        }
    }
}

using JsonCommands = CliTest;

// dump must print exactly what GenomeToJson writes. build on that output must recreate the
// original file and print nothing.
TEST_F(JsonCommands, DumpThenBuildGivesTheSameFile)
{
    const Bytes bytes = GenomeBytes(kGenomeV2, {{1, 2, 5, {1, 2, 3}, 1, 2, 3}, {2, 6, 1, {}}});
    const QString genome = file("genome.gen", bytes);
    const auto dump = RunTool({QStringLiteral("dump"), genome});
    ASSERT_EQ(dump.code, 0) << dump.err;
    EXPECT_EQ(dump.out, GenomeToJson(*ParseGenomeBytes(bytes).value()).toStdString());

    const QString json = file("genome.json", Bytes(dump.out.begin(), dump.out.end()));
    const auto build =
        RunTool({QStringLiteral("build"), json, QStringLiteral("-o"), path("out.gen")});
    EXPECT_EQ(build.code, 0) << build.err;
    EXPECT_EQ(build.out, "");
    EXPECT_EQ(ReadBytes(path("out.gen")), bytes);
}

// The parser's message is prefixed with the JSON file's name. The exit code is 2, and no output
// file is created.
TEST_F(JsonCommands, BuildRefusesBadJsonAndWritesNothing)
{
    const QString json = file("bad.json", Ascii("{\"version\": 2,\n \"genes\": [}\n"));
    const auto run =
        RunTool({QStringLiteral("build"), json, QStringLiteral("-o"), path("out.gen")});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err,
              json.toStdString() + ": line 2, column 13: object is missing after a comma\n");
    EXPECT_FALSE(QFile::exists(path("out.gen")));
}

// The data "a gene" holds "gene" at offset 2. build still writes the file, but exits with 1 and
// names the output file, the gene counted from 1 and its catalogue description.
TEST_F(JsonCommands, BuildWritesGenesThatWillNotReadBackButSaysSo)
{
    auto genome = MakeGenome(kGenomeV1, {{1, 2, 5, Ascii("a gene")}});
    const QByteArray text = GenomeToJson(*genome);
    const QString json = file("odd.json", Bytes(text.begin(), text.end()));
    const auto run =
        RunTool({QStringLiteral("build"), json, QStringLiteral("-o"), path("out.gen")});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, path("out.gen").toStdString() +
                           ": gene 1 (01 biochemistry / 02 reactions / 05 drive raiser - "
                           "hotness) will not read back: its data holds \"gene\" at offset 2, "
                           "where another gene would begin\n");
    EXPECT_EQ(ReadBytes(path("out.gen")), SerializeGenome(*genome, GeneSelection::All));
}

} // namespace
} // namespace hw::cli::test

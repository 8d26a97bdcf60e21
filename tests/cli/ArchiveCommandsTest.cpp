/*
 * Drives the tool's archive commands through the CliTest fixture: extract and replace on exports,
 * egg and egg-info on egg files. Exports are checked against real files when those are present,
 * and against exports built with ExportBytes and GenomeObjectBytes. Eggs are compared byte for
 * byte with a layout spelled out through Concat, Ascii and U32, then read back with egg-info. Each
 * refusal must exit 2 with a message from msg or a literal text and leave no output file. The last
 * tests store arbitrary bytes in monikers and descriptions and check that egg-info's text and JSON
 * keep control characters escaped and give back the stored Windows-1252 bytes.
 */
#include "CliTestSupport.h"
#include "TestArchives.h"
#include "core/archives/ArchiveMessages.h"
#include "core/notes/Windows1252.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

// extract, replace, egg and egg-info: the genome inside exported creatures and eggs.
namespace hw::cli::test {
namespace {

using hw::test::Ascii;
using hw::test::Concat;
using hw::test::ExportBytes;
using hw::test::ExportGenes;
using hw::test::GeneSpec;
using hw::test::GenomeBytes;
using hw::test::GenomeObjectBytes;

// Four bytes, least significant first; 0x01020304 gives 04 03 02 01, the form lengths take in
// exports and eggs.
Bytes U32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// Copies the half-open range [from, to) with no bounds check, so callers must keep to <=
// bytes.size().
Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t to)
{
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(to)};
}

// Egg-info's "2 genes" and "3 genes" count these two lists.
const std::vector<GeneSpec> kGenes = {{1, 4, 0, {1, 2}}, {2, 1, 0, {0, 'A', 'B', 'C', 'D'}}};
const std::vector<GeneSpec> kOtherGenes = {
    {1, 4, 7, {5, 5, 5, 5}}, {1, 4, 8, {6}}, {1, 4, 9, {7, 7}}};

// tag is the offset each real export's layout is measured from: the 4-byte genes length sits 13
// bytes after it and the genes start 26 bytes after it.
struct RealExport {
    const char* file;
    GenomeVersion version;
    std::size_t tag;
};
const RealExport kRealExports[] = {
    {"v1-export.exp", kGenomeV1, 0x14534},
    {"v2-export.exp", kGenomeV2, 0x16B7B},
};

using ArchiveCommands = CliTest;

TEST_F(ArchiveCommands, ExtractWritesTheGenesOfRealExports)
{
    const std::string dir = hw::test::RealExportsDir();
    if (dir.empty())
        GTEST_SKIP() << "no real exports in this workplace";
    for (const RealExport& real : kRealExports) {
        SCOPED_TRACE(real.file);
        const QString in = QString::fromStdString(dir + '/' + real.file);
        const Bytes bytes = ReadBytes(in);
        // This keeps the slice from tag + 26 in range and ensures it holds at least one gene byte.
        ASSERT_GT(bytes.size(), real.tag + 26);
        const QString out = path("out.gen");
        const auto run = RunTool({QStringLiteral("extract"), in, QStringLiteral("-o"), out});
        ASSERT_EQ(run.code, 0) << run.err;
        const Bytes genes = Slice(bytes, real.tag + 26, bytes.size());
        // Extract writes a V2 genome as "dna2" followed by the export's genes, and a V1 genome as
        // the genes alone.
        EXPECT_EQ(ReadBytes(out),
                  real.version == kGenomeV2 ? Concat({Ascii("dna2"), genes}) : genes);
    }
}

TEST_F(ArchiveCommands, ReplaceChangesOnlyTheGenesAndTheirLength)
{
    const std::string dir = hw::test::RealExportsDir();
    if (dir.empty())
        GTEST_SKIP() << "no real exports in this workplace";
    for (const RealExport& real : kRealExports) {
        SCOPED_TRACE(real.file);
        const QString in = QString::fromStdString(dir + '/' + real.file);
        const Bytes bytes = ReadBytes(in);
        const QString genome = file("other.gen", GenomeBytes(real.version, kOtherGenes));
        const QString out = path("out.exp");
        const auto run =
            RunTool({QStringLiteral("replace"), in, genome, QStringLiteral("-o"), out});
        ASSERT_EQ(run.code, 0) << run.err;

        const Bytes written = ReadBytes(out);
        const Bytes genes = ExportGenes(real.version, kOtherGenes);
        const std::size_t lengthField = real.tag + 13;
        // The new export is the old bytes up to the genes plus the new genes, so nothing that
        // followed the old genes survives.
        ASSERT_EQ(written.size(), real.tag + 26 + genes.size());
        // Everything before the length field is kept byte for byte, and so are the bytes between
        // the length field and the genes.
        EXPECT_EQ(Slice(written, 0, lengthField), Slice(bytes, 0, lengthField));
        // The length field is rewritten to the new gene bytes' count, least significant byte
        // first.
        EXPECT_EQ(Slice(written, lengthField, lengthField + 4),
                  U32(static_cast<std::uint32_t>(genes.size())));
        EXPECT_EQ(Slice(written, lengthField + 4, real.tag + 26),
                  Slice(bytes, lengthField + 4, real.tag + 26));
        EXPECT_EQ(Slice(written, real.tag + 26, written.size()), genes);

        // Read back, the export gives the genome that went in.
        const auto back =
            RunTool({QStringLiteral("extract"), out, QStringLiteral("-o"), QStringLiteral("-")});
        // Extracting to - sends the genome to standard output, where it must equal the genome file
        // that went in, prefix included.
        ASSERT_EQ(back.code, 0) << back.err;
        const Bytes expected = GenomeBytes(real.version, kOtherGenes);
        EXPECT_EQ(Bytes(back.out.begin(), back.out.end()), expected);
    }
}

// The export's version and the genome's must agree; refused, nothing is written.
TEST_F(ArchiveCommands, ReplaceRefusesAGenomeOfTheOtherVersion)
{
    // A V2 export built from scratch is offered a V1 genome.
    const QString in =
        file("c.exp", ExportBytes(2, {GenomeObjectBytes(2, ExportGenes(kGenomeV2, kGenes))}));
    const QString genome = file("v1.gen", GenomeBytes(kGenomeV1, kGenes));
    const QString out = path("out.exp");
    const auto run = RunTool({QStringLiteral("replace"), in, genome, QStringLiteral("-o"), out});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(msg::kExportVersionsDiffer), std::string::npos) << run.err;
    EXPECT_FALSE(QFile::exists(out));
}

// Exports whose layout is not recognised are refused by both commands, and nothing is written.
TEST_F(ArchiveCommands, RefuseExportsOfAnUnknownLayout)
{
    const Bytes genes = ExportGenes(kGenomeV2, kGenes);
    const auto size = static_cast<std::uint32_t>(genes.size());
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    // The first export holds bare genes with no genome object, the second holds two genome
    // objects, and the third's genome object declares a length two bytes short.
    const Case cases[] = {
        {"no genome", ExportBytes(2, {genes}), msg::kExportWithoutGenome},
        {"two genomes", ExportBytes(2, {GenomeObjectBytes(2, genes), GenomeObjectBytes(2, genes)}),
         msg::kExportWithTwoGenomes},
        {"a length that misses \"gend\"", ExportBytes(2, {GenomeObjectBytes(2, genes, size - 2)}),
         msg::kExportGenesMisplaced},
    };
    const QString genome = file("g.gen", GenomeBytes(kGenomeV2, kGenes));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString in = file("bad.exp", c.bytes);
        const QString out = path("out");
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("extract"), in, QStringLiteral("-o"), out},
              QStringList{QStringLiteral("replace"), in, genome, QStringLiteral("-o"), out}}) {
            const auto run = RunTool(arguments);
            EXPECT_EQ(run.code, 2);
            // The error must be exactly "path: message" and a newline, naming the input file.
            EXPECT_EQ(run.err, in.toStdString() + ": " + c.message + '\n');
            // Checked after each of the two commands, so neither may leave a file behind.
            EXPECT_FALSE(QFile::exists(out));
        }
    }
}

// A gene whose data holds the export's own genome tag (FF FF, the schema, 7, "CGenome", and a
// length that points at the file's end) goes into an export and comes out the same.
TEST_F(ArchiveCommands, ReplaceAndExtractAGenomeHoldingTheExportsOwnTag)
{
    for (const GenomeVersion version : {kGenomeV1, kGenomeV2}) {
        SCOPED_TRACE(version);
        // The version value also serves as the schema number written into the class tag.
        const auto schema = static_cast<std::uint16_t>(version);
        // The first gene's data starts with a full CGenome class tag and a small body. A reader
        // that searched the bytes for the tag would land inside this gene, so the round trip must
        // return the gene whole.
        const std::vector<GeneSpec> holdingTag = {
            {1, 4, 0,
             Concat(
                 {hw::test::ClassTagBytes(schema, "CGenome"), U32(4), Ascii("EVIL"), U32(1), {0}})},
            {2, 1, 0, {0, 'A', 'B', 'C', 'D'}}};
        const QString in =
            file("c.exp",
                 ExportBytes(schema, {GenomeObjectBytes(schema, ExportGenes(version, kGenes))}));
        const QString genome = file("tag.gen", GenomeBytes(version, holdingTag));
        const QString out = path("out.exp");
        const auto replaced =
            RunTool({QStringLiteral("replace"), in, genome, QStringLiteral("-o"), out});
        ASSERT_EQ(replaced.code, 0) << replaced.err;

        const auto extracted =
            RunTool({QStringLiteral("extract"), out, QStringLiteral("-o"), QStringLiteral("-")});
        ASSERT_EQ(extracted.code, 0) << extracted.err;
        EXPECT_EQ(Bytes(extracted.out.begin(), extracted.out.end()),
                  GenomeBytes(version, holdingTag));
        // Removing the file lets the next version's run write a fresh export.
        QFile::remove(out);
    }
}

// Parses egg-info's JSON. Unlike the parser in the analysis tests it does not check for an object,
// and a failed parse gives an empty object.
QJsonObject Parsed(const std::string& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document.object();
}

// Eggs of one and two genomes, byte for byte against the layout, and read back field by field.
TEST_F(ArchiveCommands, EggWritesTheLayoutAndEggInfoReadsItBack)
{
    const Bytes mother = GenomeBytes(kGenomeV2, kGenes);
    const Bytes father = GenomeBytes(kGenomeV2, kOtherGenes);
    // The file name 6KUC is four characters, so egg takes it as the mother's moniker.
    const QString motherFile = file("6KUC.gen", mother);
    const QString fatherFile = file("father.gen", father);
    const QString one = path("one.egg");
    const QString two = path("two.egg");

    // One genome: the defaults, the mother's moniker from the file name.
    auto run = RunTool({QStringLiteral("egg"), motherFile, QStringLiteral("-o"), one});
    ASSERT_EQ(run.code, 0) << run.err;
    // The layout is "eggf", then the sex and picture bytes (0 and 0 here, read back as random and
    // picture 0), then eight zero bytes. Next come the four-byte mother and father monikers (zeros
    // with no father), the description's length and bytes, and each genome as its length and
    // bytes.
    EXPECT_EQ(ReadBytes(one), Concat({Ascii("eggf"),
                                      {0, 0},
                                      Bytes(8, 0),
                                      Ascii("6KUC"),
                                      Bytes(4, 0),
                                      U32(0),
                                      U32(static_cast<std::uint32_t>(mother.size())),
                                      mother}));

    // Two genomes with every option; the description goes in as Windows-1252.
    run = RunTool({QStringLiteral("egg"), motherFile, fatherFile, QStringLiteral("--sex"),
                   QStringLiteral("female"), QStringLiteral("--picture"), QStringLiteral("16"),
                   QStringLiteral("--description"), QStringLiteral("Caf\u00e9 \"twins\""),
                   QStringLiteral("--mother-moniker"), QStringLiteral("MOMA"),
                   QStringLiteral("--father-moniker"), QStringLiteral("P4PA"), QStringLiteral("-o"),
                   two});
    ASSERT_EQ(run.code, 0) << run.err;
    // "é" is the single byte 0xE9 in Windows-1252, so the description is 12 bytes: "Caf", 0xE9 and
    // the 8 bytes of " \"twins\"".
    const Bytes description = Concat({Ascii("Caf"), {0xE9}, Ascii(" \"twins\"")});
    // Female is stored as sex byte 2, and picture 16 as the byte 16.
    EXPECT_EQ(ReadBytes(two), Concat({Ascii("eggf"),
                                      {2, 16},
                                      Bytes(8, 0),
                                      Ascii("MOMA"),
                                      Ascii("P4PA"),
                                      U32(static_cast<std::uint32_t>(description.size())),
                                      description,
                                      U32(static_cast<std::uint32_t>(mother.size())),
                                      mother,
                                      U32(static_cast<std::uint32_t>(father.size())),
                                      father}));

    struct Expected {
        QString file;
        const char* sex;
        int picture;
        const char* mother;
        QJsonValue father;
        QString description;
        int genomes;
    };
    const Expected expected[] = {
        {one, "random", 0, "6KUC", QJsonValue::Null, QString(), 1},
        {two, "female", 16, "MOMA", QStringLiteral("P4PA"), QStringLiteral("Caf\u00e9 \"twins\""),
         2},
    };
    for (const Expected& egg : expected) {
        SCOPED_TRACE(egg.file.toStdString());
        const auto info = RunTool({QStringLiteral("egg-info"), QStringLiteral("--json"), egg.file});
        ASSERT_EQ(info.code, 0) << info.err;
        const QJsonObject json = Parsed(info.out);
        // keys() comes back in alphabetical order, so the joined string checks the exact key set.
        EXPECT_EQ(json.keys().join(QLatin1Char(' ')),
                  QStringLiteral("description father genomes mother picture sex"));
        EXPECT_EQ(json.value(QLatin1String("sex")).toString(), QLatin1String(egg.sex));
        EXPECT_EQ(json.value(QLatin1String("picture")).toInt(-1), egg.picture);
        EXPECT_EQ(json.value(QLatin1String("mother")).toString(), QLatin1String(egg.mother));
        // With one genome, father is JSON null rather than an empty string.
        EXPECT_EQ(json.value(QLatin1String("father")), egg.father);
        EXPECT_EQ(json.value(QLatin1String("description")).toString(), egg.description);
        EXPECT_EQ(json.value(QLatin1String("genomes")).toInt(), egg.genomes);
    }
    const auto text = RunTool({QStringLiteral("egg-info"), two});
    ASSERT_EQ(text.code, 0) << text.err;
    // Each parent's line gives its moniker with its genome's version and gene count: 2 for kGenes
    // and 3 for kOtherGenes.
    EXPECT_EQ(text.out, "sex\tfemale\npicture\t16\nmother\tMOMA\tV2, 2 genes\n"
                        "father\tP4PA\tV2, 3 genes\ndescription\tCaf\u00e9 \"twins\"\n"
                        "genomes\t2\n");
}

// What egg refuses, before anything is written.
TEST_F(ArchiveCommands, EggRefusesWhatAnEggCannotHold)
{
    const QString v2 = file("6KUC.gen", GenomeBytes(kGenomeV2, kGenes));
    const QString unnamed = file("mother.gen", GenomeBytes(kGenomeV2, kGenes));
    const QString v1 = file("1KCB.gen", GenomeBytes(kGenomeV1, kGenes));
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // The cases are a V1 genome as mother or father, a file name that is no four-character
    // moniker, a two-letter moniker, a father's moniker with no father, an unknown sex, picture
    // 17, and a character Windows-1252 cannot encode. Several messages are matched by a substring
    // only.
    const Case cases[] = {
        {{v1}, msg::kEggGenomeNotV2},
        {{v2, v1}, msg::kEggGenomeNotV2},
        {{unnamed}, "is not named by a moniker (four characters): give --mother-moniker XXXX."},
        {{v2, unnamed}, "give --father-moniker XXXX."},
        {{v2, QStringLiteral("--mother-moniker"), QStringLiteral("AB")}, msg::kEggMonikerInvalid},
        {{v2, QStringLiteral("--father-moniker"), QStringLiteral("ABCD")},
         "--father-moniker is given, but no father's genome."},
        {{v2, QStringLiteral("--sex"), QStringLiteral("other")},
         "--sex other is not random, male or female."},
        {{v2, QStringLiteral("--picture"), QStringLiteral("17")},
         "--picture 17 is not a number from 0 to 16."},
        {{v2, QStringLiteral("--description"), QStringLiteral("\u4e2d")},
         "eggs hold Windows-1252 text"},
    };
    const QString out = path("out.egg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const auto run = RunTool(QStringList{QStringLiteral("egg")} + c.arguments +
                                 QStringList{QStringLiteral("-o"), out});
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Every refusal exits 2 before out.egg exists.
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST_F(ArchiveCommands, EggInfoRefusesWhatIsNotAnEgg)
{
    const QString genome = file("g.gen", GenomeBytes(kGenomeV2, kGenes));
    const auto run = RunTool({QStringLiteral("egg-info"), genome});
    EXPECT_EQ(run.code, 2);
    // The message names the path exactly, and standard output stays empty.
    EXPECT_EQ(run.err, genome.toStdString() + ": " + msg::kNotAnEgg + '\n');
    EXPECT_TRUE(run.out.empty());
}

// An egg's bytes as a stranger may have made them: any monikers, any description.
Bytes HandMadeEgg(const Bytes& mother, const Bytes& father, const Bytes& description)
{
    // The two genomes are fixed, and sex byte 1 and picture 3 read back as "male" and "3". Only
    // the monikers and the description vary, and callers pass four-byte monikers, as the layout
    // expects.
    const Bytes motherGenome = GenomeBytes(kGenomeV2, kGenes);
    const Bytes fatherGenome = GenomeBytes(kGenomeV2, kOtherGenes);
    return Concat({Ascii("eggf"),
                   {1, 3},
                   Bytes(8, 0),
                   mother,
                   father,
                   U32(static_cast<std::uint32_t>(description.size())),
                   description,
                   U32(static_cast<std::uint32_t>(motherGenome.size())),
                   motherGenome,
                   U32(static_cast<std::uint32_t>(fatherGenome.size())),
                   fatherGenome});
}

// A description or moniker holding line breaks, tabs and terminal sequences stays in its field:
// egg-info prints six lines whatever the egg holds, and no control character but its own.
TEST_F(ArchiveCommands, EggInfoKeepsEachFieldOnItsLine)
{
    const QString egg = file(
        "hostile.egg", HandMadeEgg({'A', '\n', '\t', 0x1B}, {0xFF, 0xFE, 0x80, 0x81},
                                   Ascii("Bred\nfather\tFAKE\ngenomes\t9\x1B[2J\x1B]0;x\x07\\")));
    const auto run = RunTool({QStringLiteral("egg-info"), egg});
    ASSERT_EQ(run.code, 0) << run.err;
    // Control bytes print as \n, \t or \xHH, and a backslash is doubled. A byte with a
    // Windows-1252 character prints as that character (0x80 as "€"), while 0x81, which has none,
    // is escaped. The output is therefore exactly six lines, with only the tabs and newlines
    // egg-info adds itself.
    EXPECT_EQ(run.out, "sex\tmale\n"
                       "picture\t3\n"
                       "mother\tA\\n\\t\\x1B\tV2, 2 genes\n"
                       "father\t\u00ff\u00fe\u20ac\\x81\tV2, 3 genes\n"
                       "description\tBred\\nfather\\tFAKE\\ngenomes\\t9\\x1B[2J\\x1B]0;x\\x07\\\\\n"
                       "genomes\t2\n");
}

// Whatever bytes the egg holds, egg-info --json is UTF-8 that any JSON reader takes, and each
// text reads back as the bytes the egg stores (Windows-1252).
TEST_F(ArchiveCommands, EggInfoJsonIsUtf8AndGivesBackTheStoredBytes)
{
    // All 256 byte values as the description, so every control byte and every high byte goes
    // through egg-info.
    Bytes everyByte(256);
    for (std::size_t i = 0; i < everyByte.size(); ++i)
        everyByte[i] = static_cast<std::uint8_t>(i);
    const Bytes odd = {0xFF, 0xFE, 0x80, 0x81};
    const QString egg = file("odd.egg", HandMadeEgg(odd, {'\x1B', '\n', 0x9D, '"'}, everyByte));
    const auto run = RunTool({QStringLiteral("egg-info"), QStringLiteral("--json"), egg});
    ASSERT_EQ(run.code, 0) << run.err;

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(QByteArray::fromStdString(run.out));
    EXPECT_FALSE(utf8.hasError()) << run.out;
    for (const QChar c : decoded) {
        const char16_t code = c.unicode();
        // The JSON text must escape C0 controls and DEL and C1 controls (0x7F to 0x9F), so none of
        // them appears raw; only a line break outside the strings may remain.
        EXPECT_FALSE((code < 0x20 && code != '\n') || (code >= 0x7F && code < 0xA0))
            << "raw control character " << static_cast<unsigned>(code);
    }

    const QJsonObject json = Parsed(run.out);
    const auto stored = [&](const char* key) {
        // Each string converted back to Windows-1252 must give the stored bytes, including 0x81
        // and 0x9D, which have no Windows-1252 character.
        const auto bytes = ToWindows1252(json.value(QLatin1String(key)).toString());
        EXPECT_TRUE(bytes.ok()) << key;
        return bytes.ok() ? Bytes(bytes->begin(), bytes->end()) : Bytes();
    };
    EXPECT_EQ(stored("mother"), odd);
    EXPECT_EQ(stored("father"), (Bytes{0x1B, '\n', 0x9D, '"'}));
    EXPECT_EQ(stored("description"), everyByte);
}

} // namespace
} // namespace hw::cli::test

/*
 * Runs the "set" command, which changes header fields (flags, sex, active-since, mutation rate) of
 * the chosen genes and prints one line per changed gene, and the "notes" command, whose dump turns
 * a gene-notes file into JSON and whose build turns that JSON back into the file. Input genomes
 * are built from GeneSpec values with GenomeBytes and are compared byte for byte with what the
 * tool writes. A refused run must exit with code 2, put its message on stderr and write no output
 * file. The notes tests build the binary layout by hand with PutU16 and Note, so the reader and
 * writer are checked against an independent encoding.
 */
#include "CliTestSupport.h"
#include "core/genome/GenomeFormat.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>

namespace hw::cli::test {
namespace {

using hw::test::Concat;
using hw::test::GeneSpec;
using hw::test::GenomeBytes;

// Flags bits as the cases below use them: 0x01 mutable, 0x02 duplicatable, 0x04 deletable, 0x20
// dormant, 0x10 set by "--sex female". kLobe has all three mutation bits set. kLockedLobe has none
// of them and is already dormant.
const GeneSpec kLobe{0, 0, 1, {5, 3, 8, 4}, 0, 0x07, 0x80};
const GeneSpec kLockedLobe{0, 0, 2, {5, 3, 8, 4}, 0, 0x20, 0x80};
const GeneSpec kReaction{1, 2, 0x50, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 0x03, 0x80};
const GeneSpec kPigment{2, 6, 1, {0, 0x80}, 2, 0x01, 0x80};

// Takes the gene by value, so the shared constant is left untouched.
GeneSpec WithFlags(GeneSpec gene, std::uint8_t flags)
{
    gene.flags = flags;
    return gene;
}

using SetCommand = CliTest;

// Each run starts from the same genome; the result must be exactly the expected genome, and the
// listing must name exactly the genes whose bytes changed.
TEST_F(SetCommand, ChangesTheChosenGenesAndListsThoseThatChanged)
{
    // Every case runs against this same four-gene input file. The listed numbers are 1-based
    // positions in this list.
    const std::vector<GeneSpec> genes = {kLobe, kLockedLobe, kReaction, kPigment};
    const QString in = file("in.gen", GenomeBytes(kGenomeV2, genes));
    GeneSpec staged = kPigment;
    staged.activeSince = 5;
    GeneSpec rated = kReaction;
    rated.mutationRate = 0x10;
    // Each case gives the options after "set in -o out", the full gene list the output must hold,
    // and the gene numbers that must appear as "changed N".
    const struct {
        const char* name;
        std::vector<const char*> options;
        std::vector<GeneSpec> expected;
        std::vector<int> listed;
    } cases[] = {
        {"lock the lobes",
         {"--gene", "0/0", "--clear", "mutable,duplicatable,deletable"},
         {WithFlags(kLobe, 0), kLockedLobe, kReaction, kPigment},
         {1}},
        {"every gene",
         {"--set", "dormant"},
         {WithFlags(kLobe, 0x27), kLockedLobe, WithFlags(kReaction, 0x23),
          WithFlags(kPigment, 0x21)},
         {1, 3, 4}},
        {"by type, two selectors, set and clear",
         {"--gene", "1", "--gene", "2/6/1", "--set", "deletable", "--clear", "mutable"},
         {kLobe, kLockedLobe, WithFlags(kReaction, 0x06), WithFlags(kPigment, 0x04)},
         {3, 4}},
        {"sex",
         {"--gene", "0/0/2", "--sex", "female"},
         {kLobe, WithFlags(kLockedLobe, 0x30), kReaction, kPigment},
         {2}},
        {"active since",
         {"--gene", "2", "--active-since", "5"},
         {kLobe, kLockedLobe, kReaction, staged},
         {4}},
        {"mutation rate in hex",
         {"--gene", "01/02/50", "--mutation-rate", "0x10"},
         {kLobe, kLockedLobe, rated, kPigment},
         {3}},
        {"nothing to change", {"--gene", "0/0/2", "--clear", "mutable"}, genes, {}},
    };
    // Each case writes over out.gen, so every check reads that case's own output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList arguments{QStringLiteral("set"), in, QStringLiteral("-o"), path("out.gen")};
        for (const char* option : c.options)
            arguments << QString::fromLatin1(option);
        const auto run = RunTool(arguments);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(ReadBytes(path("out.gen")), GenomeBytes(kGenomeV2, c.expected));
        std::string listing;
        // Builds the expected listing, for example {1, 3, 4} gives "changed 1\tchanged 3\tchanged
        // 4\t". Without --gene every gene is chosen, but kLockedLobe is already dormant, so it is
        // neither changed nor listed. Selectors are hex: "01/02/50" is type 1, subtype 2, id 0x50.
        for (const int number : c.listed)
            listing += "changed " + std::to_string(number) + '\t';
        std::string shown;
        // Keeps each output line up to and including its first tab and drops the header text after
        // it. For example, "changed 3\tgene ..." contributes "changed 3\t". Every line must hold a
        // tab.
        for (std::size_t at = 0; at < run.out.size();) {
            const auto tab = run.out.find('\t', at);
            const auto end = run.out.find('\n', at);
            ASSERT_NE(tab, std::string::npos);
            shown += run.out.substr(at, tab - at + 1);
            at = end + 1;
        }
        EXPECT_EQ(shown, listing) << run.out;
    }
    // The line shows the header as it now is.
    const auto lock = RunTool({QStringLiteral("set"), in, QStringLiteral("-o"), path("out.gen"),
                               QStringLiteral("--gene"), QStringLiteral("0/0/1"),
                               QStringLiteral("--clear"), QStringLiteral("mutable")});
    // Clearing mutable (0x01) from flags 0x07 leaves 06 in the printed header. Searching for a tab
    // from position 10 skips the tab right after "changed 1" and cuts at the tab that ends the
    // header.
    EXPECT_EQ(lock.out.substr(0, lock.out.find('\t', 10)), "changed 1\tgene 00 00 01 00 00 06 80");
}

// Every case must exit with code 2, name the problem on stderr and leave no out.gen. Bad flag
// names, a flag both set and cleared, malformed selectors, an empty change, out-of-range values, a
// selector matching no gene, and a V2-only field on a V1 genome are all refused before writing.
TEST_F(SetCommand, RefusesWrongOptionsAndWritesNothing)
{
    const QString v2 = file("v2.gen", GenomeBytes(kGenomeV2, {kLobe, kReaction}));
    const QString v1 = file("v1.gen", GenomeBytes(kGenomeV1, {kLobe}));
    const struct {
        QString in;
        std::vector<const char*> options;
        std::string message;
    } cases[] = {
        {v2, {"--set", "mutable,sticky"}, "sticky is not a flag"},
        {v2, {"--set", "mutable", "--clear", "mutable"}, "A flag cannot be both set and cleared."},
        {v2, {"--gene", "1/2/3/4", "--set", "mutable"}, "--gene 1/2/3/4 is not T, T/S or T/S/N"},
        {v2, {"--gene", "G", "--set", "mutable"}, "--gene G is not T, T/S or T/S/N"},
        {v2, {"--gene", "0"}, "Give what to change"},
        {v2, {"--active-since", "256"}, "--active-since 256 is not a number from 0 to 255."},
        {v2, {"--sex", "neither"}, "--sex neither is not none, male, female or both."},
        {v2, {"--gene", "2", "--set", "mutable"}, ": no gene 02\n"},
        {v1, {"--mutation-rate", "3"}, ": V1 genes have no mutation rate.\n"},
    };
    for (const auto& c : cases) {
        QStringList arguments{QStringLiteral("set"), c.in, QStringLiteral("-o"), path("out.gen")};
        for (const char* option : c.options)
            arguments << QString::fromLatin1(option);
        const auto run = RunTool(arguments);
        EXPECT_EQ(run.code, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A refused run must never create out.gen, so each case also checks that no earlier case
        // left one behind.
        EXPECT_FALSE(QFile::exists(path("out.gen"))) << c.message;
    }
}

// Locking every brain lobe gene of the real genomes changes exactly the flag bytes of the lobe
// genes that were not locked, and lists exactly those genes.
TEST_F(SetCommand, LocksTheLobeGenesOfRealGenomes)
{
    // Skipped where no folder of real genomes is set up.
    const std::string dir = hw::test::RealGenomesDir();
    if (dir.empty())
        GTEST_SKIP() << "no real genomes in this workplace";
    const QDir folder(QString::fromStdString(dir));
    const QStringList names = folder.entryList({QStringLiteral("*.gen")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString in = folder.filePath(name);
        const auto run =
            RunTool({QStringLiteral("set"), in, QStringLiteral("-o"), path("out.gen"),
                     QStringLiteral("--gene"), QStringLiteral("0/0"), QStringLiteral("--clear"),
                     QStringLiteral("mutable,duplicatable,deletable")});
        // Only refusal (code 2) fails here. The test sees a run that succeeds with nothing to
        // change only through its empty listing.
        ASSERT_NE(run.code, 2) << run.err;
        // The genome as the tool writes it unchanged: a file may hold bytes after its end marker.
        ASSERT_EQ(
            RunTool({QStringLiteral("copy"), in, QStringLiteral("-o"), path("base.gen")}).code, 0);
        const Bytes before = ReadBytes(path("base.gen"));
        const Bytes after = ReadBytes(path("out.gen"));
        ASSERT_EQ(before.size(), after.size());
        auto genome = ParseGenomeBytes(before);
        ASSERT_TRUE(genome.ok());
        // The file offset of each gene's flags byte: genes follow each other with no gaps.
        const Genome& original = *genome.value();
        const std::size_t headerSize = GeneHeaderSize(original.version());
        // In V2 the first gene starts 4 bytes into the file; in V1 it starts at byte 0.
        std::size_t offset = original.version() == kGenomeV2 ? 4 : 0;
        std::set<std::size_t> expectedOffsets;
        std::string expectedListing;
        for (std::size_t index = 0; index < original.geneCount(); ++index) {
            const GeneRecord& gene = original.gene(index);
            // Only lobe genes with at least one of the three mutation bits change. Their new flags
            // byte is the old one with the low three bits cleared, for example 0x27 becomes 0x20.
            if (gene.type() == 0 && gene.subtype() == 0 && (gene.flags() & 0x07) != 0) {
                expectedOffsets.insert(offset + kFlagsByte);
                EXPECT_EQ(after[offset + kFlagsByte], gene.flags() & ~0x07);
                expectedListing += "changed " + std::to_string(index + 1) + '\t';
            }
            // Genes follow each other with no gaps, so the next gene starts after this header and
            // its data.
            offset += headerSize + gene.dataLength();
        }
        // Each real genome must have at least one unlocked lobe gene, so every file checks a
        // change.
        ASSERT_FALSE(expectedOffsets.empty());
        std::set<std::size_t> changedOffsets;
        // Every byte that differs is recorded, so a change anywhere outside the expected flags
        // bytes fails the set comparison.
        for (std::size_t at = 0; at < before.size(); ++at) {
            if (before[at] != after[at])
                changedOffsets.insert(at);
        }
        EXPECT_EQ(changedOffsets, expectedOffsets);
        std::string listed;
        for (std::size_t at = 0; at < run.out.size();) {
            // Same line-prefix reduction as above. Each line must hold a tab and end in a newline.
            listed += run.out.substr(at, run.out.find('\t', at) - at + 1);
            at = run.out.find('\n', at) + 1;
        }
        EXPECT_EQ(listed, expectedListing);
    }
}

// The file layout of gene notes, typed out.
void PutU16(Bytes& out, std::size_t value)
{
    // Little endian, low byte first: 0x1C gives 1C 00. Bits above 16 are dropped by the shift and
    // cast.
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// One note as the file stores it: type, subtype, the 32-bit id as two 16-bit halves (low half
// first), then caption and comment, each as a 16-bit length followed by its raw bytes with no
// terminator.
Bytes Note(std::uint16_t type, std::uint16_t subtype, std::uint32_t id, std::string_view caption,
           std::string_view comment)
{
    Bytes out;
    PutU16(out, type);
    PutU16(out, subtype);
    PutU16(out, id & 0xFFFF);
    PutU16(out, id >> 16);
    PutU16(out, caption.size());
    out.insert(out.end(), caption.begin(), caption.end());
    PutU16(out, comment.size());
    out.insert(out.end(), comment.begin(), comment.end());
    return out;
}

// An RTF comment with \'e9 escapes. These are plain text bytes here, and dump and build must keep
// them unchanged.
constexpr std::string_view kRich =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Keeps \\'e9t\\'e9\\par\r\n}";

// Several notes, a repeated identity, rich text, Windows-1252 text (é, en dash, euro sign, and
// 0x81, which Windows-1252 leaves undefined) and zero padding.
Bytes HandMadeNotes()
{
    // The file starts with the 16-bit header value 2 and a note count of 4, then holds four notes,
    // where notes two and three share one identity. The fourth note's id 0x00010001 needs both
    // halves. Five zero bytes of padding follow, which dump reports as "padding".
    return Concat({Bytes{2, 0, 4, 0}, Note(0, 0, 1, "Perception lobe", "Line one\r\nLine two"),
                   Note(1, 2, 0x1C, "Caf\xE9 \x96 5 \x80\x81", kRich),
                   Note(1, 2, 0x1C, "again", ""), Note(2, 1, 0x00010001, "", ""), Bytes(5, 0)});
}

using NotesCommand = CliTest;

TEST_F(NotesCommand, DumpsJsonThatBuildsTheSameBytes)
{
    const QString gno = file("norn.gno", HandMadeNotes());
    const auto dump = RunTool({QStringLiteral("notes"), QStringLiteral("dump"), gno});
    ASSERT_EQ(dump.code, 0) << dump.err;
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(dump.out)).object();
    EXPECT_EQ(root.value(QStringLiteral("header")).toInt(), 2);
    EXPECT_EQ(root.value(QStringLiteral("padding")).toInt(), 5);
    const QJsonArray entries = root.value(QStringLiteral("entries")).toArray();
    ASSERT_EQ(entries.size(), 4);
    const QJsonObject second = entries.at(1).toObject();
    EXPECT_EQ(second.value(QStringLiteral("type")).toInt(), 1);
    EXPECT_EQ(second.value(QStringLiteral("subtype")).toInt(), 2);
    EXPECT_EQ(second.value(QStringLiteral("id")).toInt(), 0x1C);
    // The caption is read as Windows-1252 and turned into Unicode, with the undefined 0x81 kept as
    // U+0081 so build can write the same byte back.
    EXPECT_EQ(second.value(QStringLiteral("caption")).toString(),
              QStringLiteral(u"Caf\u00E9 \u2013 5 \u20AC\u0081"));
    EXPECT_EQ(second.value(QStringLiteral("comment")).toString().toStdString(), kRich);
    EXPECT_EQ(entries.at(0).toObject().value(QStringLiteral("comment")).toString(),
              QStringLiteral("Line one\r\nLine two"));
    // The two 16-bit halves come back as one id, 0x10001.
    EXPECT_EQ(entries.at(3).toObject().value(QStringLiteral("id")).toInt(), 0x10001);

    // Building from the dumped JSON must give back the original bytes, including the repeated
    // identity, the empty note and the padding.
    WriteBytes(path("norn.json"), Bytes(dump.out.begin(), dump.out.end()));
    const auto build = RunTool({QStringLiteral("notes"), QStringLiteral("build"), path("norn.json"),
                                QStringLiteral("-o"), path("copy.gno")});
    ASSERT_EQ(build.code, 0) << build.err;
    EXPECT_EQ(ReadBytes(path("copy.gno")), HandMadeNotes());

    // Through pipes, as the built program.
    const auto piped = RunProgram({QStringLiteral("notes"), QStringLiteral("build"),
                                   QStringLiteral("-"), QStringLiteral("-o"), QStringLiteral("-")},
                                  QByteArray::fromStdString(dump.out));
    EXPECT_EQ(piped.code, 0) << piped.err;
    EXPECT_EQ(Bytes(piped.out.begin(), piped.out.end()), HandMadeNotes());
}

// What dump prints, build takes back byte for byte, at every size the reader takes: zero bytes
// after the notes up to the largest file read, and every byte in a caption. Notes that would make
// a file too large to be read again are refused, and nothing is written.
TEST_F(NotesCommand, DumpAndBuildRoundTripAtAnySizeTheReaderTakes)
{
    constexpr std::size_t kMiB = 1024 * 1024;
    // A caption holding each byte value from 0 to 255 once, NUL and control bytes included.
    std::string everyByte(256, '\0');
    for (std::size_t i = 0; i < everyByte.size(); ++i)
        everyByte[i] = static_cast<char>(i);
    const Bytes note = Note(1, 2, 3, everyByte, "{\\rtf1 \x1B[2J}\r\n");
    // The padding that makes the 4-byte file head, the note and the padding total exactly 64 MiB,
    // the most the reader takes.
    const std::size_t largest = 64 * kMiB - 4 - note.size();
    for (const std::size_t padding : {std::size_t{0}, kMiB, kMiB + 1, 3 * kMiB, largest}) {
        SCOPED_TRACE(padding);
        const Bytes bytes = Concat({Bytes{2, 0, 1, 0}, note, Bytes(padding, 0)});
        const QString gno = file("big.gno", bytes);
        const auto dump = RunTool({QStringLiteral("notes"), QStringLiteral("dump"), gno});
        ASSERT_EQ(dump.code, 0) << dump.err;
        WriteBytes(path("big.json"), Bytes(dump.out.begin(), dump.out.end()));
        const auto build = RunTool({QStringLiteral("notes"), QStringLiteral("build"),
                                    path("big.json"), QStringLiteral("-o"), path("copy.gno")});
        ASSERT_EQ(build.code, 0) << build.err;
        // Using == inside EXPECT_TRUE keeps a failure from printing buffers of many megabytes.
        EXPECT_TRUE(ReadBytes(path("copy.gno")) == bytes);
    }

    // The most padding a file can hold, but after a note.
    const QString tooLarge = file(
        "too-large.json",
        hw::test::Ascii("{\"header\": 2, \"entries\": [{\"type\": 1, \"subtype\": 2, \"id\": 3, "
                        "\"caption\": \"\", \"comment\": \"\"}], \"padding\": " +
                        std::to_string(64 * kMiB - 4) + "}"));
    // The 4-byte head plus 64 MiB - 4 of padding already fills the limit, so the one note pushes
    // the file over it.
    const auto refused = RunTool({QStringLiteral("notes"), QStringLiteral("build"), tooLarge,
                                  QStringLiteral("-o"), path("out.gno")});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.err, path("out.gno").toStdString() +
                               ": The notes would make a file of over 64 MiB, which could not be "
                               "read again.\n");
    EXPECT_FALSE(QFile::exists(path("out.gno")));
}

TEST_F(NotesCommand, RefusesMalformedNotesAndJson)
{
    // The file claims two notes but holds one, so the reader runs out of bytes inside note 2.
    const QString bad = file("bad.gno", Concat({Bytes{2, 0, 2, 0}, Note(1, 2, 3, "a", "b")}));
    const auto dump = RunTool({QStringLiteral("notes"), QStringLiteral("dump"), bad});
    EXPECT_EQ(dump.code, 2);
    EXPECT_EQ(dump.err, bad.toStdString() + ": The notes file ends inside note 2 of 2.\n");
    // A failed dump prints nothing on stdout.
    EXPECT_TRUE(dump.out.empty());

    const struct {
        const char* json;
        std::string message;
    } cases[] = {
        {"{\"header\": 2, \"entries\": [", "line 1, column 27: "},
        {"[]", "$: expected an object"},
        {"{\"entries\": []}", "$.header: missing"},
        {"{\"header\": 2, \"entries\": [], \"notes\": 1}", "$.notes: unknown key"},
        {"{\"header\": 2, \"entries\": [{\"type\": 1, \"subtype\": 2, \"id\": 2.5, \"caption\": "
         "\"\", \"comment\": \"\"}]}",
         "$.entries[0].id: expected a whole number from 0 to 4294967295"},
        {"{\"header\": 2, \"entries\": [{\"type\": 70000, \"subtype\": 2, \"id\": 1, "
         "\"caption\": \"\", \"comment\": \"\"}]}",
         "$.entries[0].type: expected a whole number from 0 to 65535"},
        {"{\"header\": 2, \"entries\": [{\"type\": 1, \"subtype\": 2, \"id\": 1, \"caption\": "
         "\"\\u4e2d\", \"comment\": \"\"}]}",
         "$.entries[0].caption: The text holds characters that a notes file cannot store."},
        {"{\"header\": 2, \"entries\": [{\"type\": 1, \"subtype\": 2, \"id\": 1, \"caption\": "
         "\"\"}]}",
         "$.entries[0].comment: missing"},
        // A key named twice: the JSON reader would keep the last and hide the first.
        {"{\"header\": 2, \"entries\": [], \"header\": 3}",
         "line 1, column 30: duplicate key \"header\""},
        {"{\"header\": 2, \"entries\": [{\"type\": 1, \"subtype\": 2, \"id\": 1, \"caption\": "
         "\"a\",\n\"comment\": \"\", \"c\\u0061ption\": \"b\"}]}",
         "line 2, column 16: duplicate key \"caption\""},
        {"{\"header\": 2, \"entries\": [], \"\\u001b[2J\": 1}", "$.\\x1B[2J: unknown key"},
    };
    for (const auto& c : cases) {
        const QString json = file("notes.json", hw::test::Ascii(c.json));
        const auto run = RunTool({QStringLiteral("notes"), QStringLiteral("build"), json,
                                  QStringLiteral("-o"), path("out.gno")});
        EXPECT_EQ(run.code, 2) << c.json;
        // Only the start of stderr is compared: the JSON path, ": " and the message. Parse errors
        // may add text after it.
        EXPECT_EQ(run.err.substr(0, json.size() + 2 + c.message.size()),
                  json.toStdString() + ": " + c.message)
            << run.err;
        EXPECT_FALSE(QFile::exists(path("out.gno")));
    }
    // An unknown notes subcommand is refused with code 2.
    const auto unknown = RunTool({QStringLiteral("notes"), QStringLiteral("show"), bad});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_NE(unknown.err.find("show is not dump or build."), std::string::npos);
}

} // namespace
} // namespace hw::cli::test

/*
 * Runs list, info, check and diff with --json on small genomes built from the GeneSpec constants,
 * parses what each command printed, and checks values, nesting and key sets. Each command test
 * passes its parsed object to expectDocumented, which gathers every key at any depth through
 * CollectKeys and looks for each one, in backticks, in the markdown file under HW_DOCS_DIR. A
 * separate test drives AppendJsonString directly, first with named byte cases and then with all
 * 65,536 two-byte inputs, so the escaping rules also hold for input that is not UTF-8. Parsed is
 * the shared way to read a command's standard output.
 */
#include "CliTestSupport.h"
#include "cli/JsonWriter.h"
#include "core/genome/GenomeFormat.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

// --json of list, info, check and diff: one JSON document with the keys docs/cli-json.md
// documents.
namespace hw::cli::test {
namespace {

using hw::test::GeneSpec;
using hw::test::GenomeBytes;

// Genes shared by the tests below. The three numbers after the data become the last three header
// bytes, so kPigment lists as "gene 02 06 01 00 00 03 80", with 03 as flags and 80 as the V2
// mutation rate. kLobe's 196 data bytes and kHalfLives' 256 give the diff test offsets that have
// field names.
const GeneSpec kLobe{0, 0, 1, Bytes(196, 0x01), 0, 0x01, 0x80};
const GeneSpec kHalfLives{1, 3, 0, Bytes(256, 0x48), 0, 0x03, 0x80};
const GeneSpec kPigment{2, 6, 1, {0, 0x80}, 0, 0x03, 0x80};
// Type 04 has no name. info labels it "04 unknown" and check reports it as kind-unknown.
const GeneSpec kUnknown{4, 9, 0, {1, 2}, 0, 0x03, 0x80};
// A genus gene. check needs one before it calls a genome clean, and without it check reports
// genus-missing.
const GeneSpec kGenus{2, 1, 1, Bytes(9, 0), 0, 0x03, 0x80};

// The document the command printed, after checking that it is exactly one JSON object.
QJsonObject Parsed(const ToolRun& run)
{
    // fromJson fills error. On failure the message and the raw output are printed, so the failing
    // command's text is visible.
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    // EXPECT rather than ASSERT lets the function return anyway. On bad output document.object()
    // is empty, and the caller's lookups then fail on their own.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n"
                                                     << run.out;
    EXPECT_TRUE(document.isObject());
    return document.object();
}

// Every key of the document and of the objects in it.
void CollectKeys(const QJsonValue& value, QSet<QString>& keys)
{
    // Recursion goes into objects nested in objects and in arrays, so the keys of each gene,
    // finding or change are collected too. Scalars add nothing, and a key seen many times is
    // stored once in the QSet.
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            keys.insert(it.key());
            CollectKeys(it.value(), keys);
        }
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            CollectKeys(item, keys);
    }
}

QStringList Keys(const QJsonObject& object)
{
    return object.keys();
}

// Sorting makes the key comparisons independent of the order in which keys() returns them.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

// Adds the documentation check to CliTest's temporary-file helpers.
class JsonOutput : public CliTest {
protected:
    // Every key printed is documented in docs/cli-json.md.
    void expectDocumented(const QJsonObject& document)
    {
        QSet<QString> keys;
        CollectKeys(document, keys);
        // HW_DOCS_DIR is a string literal pasted in front of the file name at compile time.
        QFile docs(QStringLiteral(HW_DOCS_DIR "/cli-json.md"));
        // An ASSERT inside a void helper ends only this helper; the calling test goes on.
        ASSERT_TRUE(docs.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(docs.readAll());
        for (const QString& key : keys) {
            // The key must appear between backticks. A key that occurs only as a plain word in the
            // prose does not count.
            EXPECT_TRUE(text.contains(QLatin1Char('`') + key + QLatin1Char('`')))
                << "undocumented key " << key.toStdString();
        }
    }
};

// The JSON writer is given file bytes and texts of any kind; what it writes is always valid UTF-8
// without a raw control character, and reads back as the text the bytes stand for.
TEST(JsonStrings, AreUtf8WithoutControlCharactersWhateverTheBytes)
{
    // Each case holds the input bytes, the exact bytes written (surrounding quotes included), and
    // the QString that a JSON parser reads back.
    struct Case {
        const char* name;
        std::string bytes;
        std::string written;
        QString read;
    };
    const Case cases[] = {
        {"text", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA5\x9A",
         "\"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA5\x9A\"",
         QStringLiteral(u"Caf\u00e9 \u20ac \U0001F95A")},
        {"quotes, backslashes and line breaks", "\"a\\b\"\r\n\t", R"("\"a\\b\"\r\n\t")",
         QStringLiteral("\"a\\b\"\r\n\t")},
        {"ESC, DEL and a zero byte", std::string("\x1B[2J\x7F\0", 6), R"("\u001b[2J\u007f\u0000")",
         QStringLiteral("\x1b[2J\x7f") + QChar(0)},
        {"C1 controls", "\xC2\x81\xC2\x9B", R"("\u0081\u009b")", QStringLiteral(u"\u0081\u009b")},
        {"a moniker's bytes that are no UTF-8", "\xFF\xFE\x80\x81", R"("\u00ff\u00fe\u20ac\u0081")",
         QStringLiteral(u"\u00ff\u00fe\u20ac\u0081")},
        {"a sequence cut short", "\xE2\x82", R"("\u00e2\u201a")", QStringLiteral(u"\u00e2\u201a")},
        {"a surrogate and an overlong form", "\xED\xA0\x80\xC0\xAF",
         R"("\u00ed\u00a0\u20ac\u00c0\u00af")", QStringLiteral(u"\u00ed\u00a0\u20ac\u00c0\u00af")},
    };
    // SCOPED_TRACE adds the case name to every failure in this iteration.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string written;
        AppendJsonString(written, c.bytes);
        EXPECT_EQ(written, c.written);
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString("[" + written + "]"));
        EXPECT_EQ(document.array().at(0).toString(), c.read);
    }

    // Every byte, and every pair of bytes, alone.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // 256 × 256 = 65,536 inputs: every lead byte followed by every possible second byte, so every
    // cut-off or broken two-byte sequence is tried.
    for (unsigned first = 0; first < 256; ++first) {
        for (unsigned second = 0; second < 256; ++second) {
            const char pair[] = {static_cast<char>(first), static_cast<char>(second)};
            std::string written;
            AppendJsonString(written, std::string_view(pair, 2));
            // The decoder is stateless, so each call starts fresh and an error from one pair
            // cannot carry into the next. hasError then tells whether this output alone is valid
            // UTF-8.
            const QString text = utf8(QByteArray::fromStdString(written));
            ASSERT_FALSE(utf8.hasError()) << first << " " << second;
            for (const QChar c : text) {
                ASSERT_FALSE(c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
                    << first << " " << second;
            }
        }
    }
}

TEST_F(JsonOutput, ListHasTheVersionAndOneObjectPerGene)
{
    // kPigment then kUnknown. The genes array keeps file order, with 1-based numbers 1 and 2.
    const QString genome = file("g.gen", GenomeBytes(kGenomeV2, {kPigment, kUnknown}));
    const auto run = RunTool({QStringLiteral("list"), QStringLiteral("--json"), genome});
    EXPECT_EQ(run.code, 0);
    const QJsonObject list = Parsed(run);
    // The top level holds exactly genes and version and nothing else.
    EXPECT_EQ(Sorted(Keys(list)),
              (QStringList{QStringLiteral("genes"), QStringLiteral("version")}));
    EXPECT_EQ(list.value(QStringLiteral("version")).toInt(), 2);
    const QJsonArray genes = list.value(QStringLiteral("genes")).toArray();
    ASSERT_EQ(genes.size(), 2);
    const QJsonObject pigment = genes.at(0).toObject();
    EXPECT_EQ(pigment.value(QStringLiteral("number")).toInt(), 1);
    // header and description are the strings list prints as text. The other fields split the
    // header into two-digit hex strings, and data is space-separated hex.
    EXPECT_EQ(pigment.value(QStringLiteral("header")).toString(),
              QStringLiteral("gene 02 06 01 00 00 03 80"));
    EXPECT_EQ(pigment.value(QStringLiteral("description")).toString(),
              QStringLiteral("02 creature / 06 pigments / 01 redness at birth"));
    EXPECT_EQ(pigment.value(QStringLiteral("type")).toString(), QStringLiteral("02"));
    EXPECT_EQ(pigment.value(QStringLiteral("subtype")).toString(), QStringLiteral("06"));
    EXPECT_EQ(pigment.value(QStringLiteral("id")).toString(), QStringLiteral("01"));
    EXPECT_EQ(pigment.value(QStringLiteral("activeSince")).toString(), QStringLiteral("00"));
    EXPECT_EQ(pigment.value(QStringLiteral("flags")).toString(), QStringLiteral("03"));
    EXPECT_EQ(pigment.value(QStringLiteral("mutationRate")).toString(), QStringLiteral("80"));
    EXPECT_EQ(pigment.value(QStringLiteral("data")).toString(), QStringLiteral("00 80"));
    EXPECT_EQ(genes.at(1).toObject().value(QStringLiteral("number")).toInt(), 2);
    expectDocumented(list);

    // V1 genes have no mutation rate; an empty genome is an empty list.
    const auto v1 = RunTool({QStringLiteral("list"), QStringLiteral("--json"),
                             file("v1.gen", GenomeBytes(kGenomeV1, {kPigment}))});
    const QJsonObject v1Gene = Parsed(v1).value(QStringLiteral("genes")).toArray().at(0).toObject();
    // In V1 the key is left out, not set to null.
    EXPECT_FALSE(v1Gene.contains(QStringLiteral("mutationRate")));
    const auto empty = RunTool({QStringLiteral("list"), QStringLiteral("--json"),
                                file("empty.gen", GenomeBytes(kGenomeV2, {}))});
    // An empty genome still has a genes key, holding an empty array.
    EXPECT_TRUE(Parsed(empty).value(QStringLiteral("genes")).toArray().isEmpty());
}

TEST_F(JsonOutput, InfoCountsTheGenesPerTypeAndSubtype)
{
    // Four genes in three types: 01 (half lives), 02 (two pigments) and 04 (unknown).
    const QString genome =
        file("g.gen", GenomeBytes(kGenomeV2, {kPigment, kHalfLives, kPigment, kUnknown}));
    const auto run = RunTool({QStringLiteral("info"), QStringLiteral("--json"), genome});
    EXPECT_EQ(run.code, 0);
    const QJsonObject info = Parsed(run);
    EXPECT_EQ(info.value(QStringLiteral("version")).toInt(), 2);
    EXPECT_EQ(info.value(QStringLiteral("genes")).toInt(), 4);
    const QJsonArray types = info.value(QStringLiteral("types")).toArray();
    // Types are ordered by code, so 02 is at index 1 even though a pigment gene comes first in the
    // file.
    ASSERT_EQ(types.size(), 3);
    const QJsonObject creature = types.at(1).toObject();
    EXPECT_EQ(creature.value(QStringLiteral("type")).toString(), QStringLiteral("02"));
    EXPECT_EQ(creature.value(QStringLiteral("label")).toString(), QStringLiteral("02 creature"));
    // Counts include repeats: kPigment appears twice, giving 2 for both the type and the subtype.
    EXPECT_EQ(creature.value(QStringLiteral("genes")).toInt(), 2);
    const QJsonObject pigments =
        creature.value(QStringLiteral("subtypes")).toArray().at(0).toObject();
    EXPECT_EQ(pigments.value(QStringLiteral("subtype")).toString(), QStringLiteral("06"));
    EXPECT_EQ(pigments.value(QStringLiteral("label")).toString(), QStringLiteral("06 pigments"));
    EXPECT_EQ(pigments.value(QStringLiteral("genes")).toInt(), 2);
    EXPECT_EQ(types.at(2).toObject().value(QStringLiteral("label")).toString(),
              QStringLiteral("04 unknown"));
    expectDocumented(info);
}

TEST_F(JsonOutput, CheckListsTheFindingsWithTheirGenes)
{
    // A clean genome gives exit 0, clean true and an empty findings array.
    const auto clean = RunTool({QStringLiteral("check"), QStringLiteral("--json"),
                                file("clean.gen", GenomeBytes(kGenomeV2, {kGenus, kPigment}))});
    EXPECT_EQ(clean.code, 0);
    EXPECT_TRUE(Parsed(clean).value(QStringLiteral("clean")).toBool());
    EXPECT_TRUE(Parsed(clean).value(QStringLiteral("findings")).toArray().isEmpty());

    const auto run = RunTool({QStringLiteral("check"), QStringLiteral("--json"),
                              file("odd.gen", GenomeBytes(kGenomeV2, {kPigment, kUnknown}))});
    // Findings give exit 1, and standard output is still one valid JSON object.
    EXPECT_EQ(run.code, 1);
    const QJsonObject check = Parsed(run);
    EXPECT_EQ(check.value(QStringLiteral("version")).toInt(), 2);
    EXPECT_FALSE(check.value(QStringLiteral("clean")).toBool());
    const QJsonArray findings = check.value(QStringLiteral("findings")).toArray();
    ASSERT_EQ(findings.size(), 2);
    // About the genome as a whole: no gene.
    const QJsonObject genome = findings.at(0).toObject();
    // A finding about the whole genome comes first. Its number and index are present as JSON null,
    // not left out.
    EXPECT_TRUE(genome.value(QStringLiteral("number")).isNull());
    EXPECT_TRUE(genome.value(QStringLiteral("index")).isNull());
    EXPECT_EQ(genome.value(QStringLiteral("code")).toString(), QStringLiteral("genus-missing"));
    EXPECT_EQ(genome.value(QStringLiteral("message")).toString(),
              QStringLiteral("The genome has no genus gene."));
    const QJsonObject finding = findings.at(1).toObject();
    // The same gene has a 1-based number (2) and a 0-based index (1).
    EXPECT_EQ(finding.value(QStringLiteral("number")).toInt(), 2);
    EXPECT_EQ(finding.value(QStringLiteral("index")).toInt(), 1);
    EXPECT_EQ(finding.value(QStringLiteral("type")).toString(), QStringLiteral("04"));
    EXPECT_EQ(finding.value(QStringLiteral("code")).toString(), QStringLiteral("kind-unknown"));
    EXPECT_EQ(finding.value(QStringLiteral("message")).toString(),
              QStringLiteral("Gene description not found!"));
    expectDocumented(check);
}

TEST_F(JsonOutput, DiffNamesTheFieldOfEachChangedByte)
{
    // Changes: in halfLives, byte 0xAA = 170 goes from 48 to 27 and the flags from 03 to 07. In
    // lobe, byte 23 goes from 01 to 02, and one byte is appended, giving 197 bytes. kPigment in a
    // is replaced by kUnknown in b.
    GeneSpec halfLives = kHalfLives;
    halfLives.data[0xAA] = 0x27;
    halfLives.flags = 0x07;
    GeneSpec lobe = kLobe;
    lobe.data[23] = 0x02;
    lobe.data.push_back(0x05);
    const QString a = file("a.gen", GenomeBytes(kGenomeV2, {kLobe, kHalfLives, kPigment}));
    const QString b = file("b.gen", GenomeBytes(kGenomeV2, {lobe, halfLives, kUnknown}));

    // The text names the field after the offset.
    const auto text = RunTool({QStringLiteral("diff"), a, b});
    EXPECT_EQ(text.code, 1);
    // The text form names the field after the offset. The appended byte has no field, and "--"
    // marks its missing before value.
    EXPECT_NE(text.out.find("\n  data[170] half-life of AA alcohol: 48 -> 27\n"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\n  data[23] D0 Minimum #: 01 -> 02\n"), std::string::npos);
    EXPECT_NE(text.out.find("\n  data[196]: -- -> 05\n"), std::string::npos);

    const auto run = RunTool({QStringLiteral("diff"), QStringLiteral("--json"), a, b});
    EXPECT_EQ(run.code, 1);
    const QJsonObject diff = Parsed(run);
    EXPECT_FALSE(diff.value(QStringLiteral("equal")).toBool());
    // version is an object holding a before value rather than a single number.
    EXPECT_EQ(
        diff.value(QStringLiteral("version")).toObject().value(QStringLiteral("before")).toInt(),
        2);
    // The pigment (gene 3 of a) matches nothing in b, so it counts as removed and kUnknown as
    // added, not as one changed gene.
    const QJsonArray removed = diff.value(QStringLiteral("removed")).toArray();
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.at(0).toObject().value(QStringLiteral("number")).toInt(), 3);
    EXPECT_EQ(removed.at(0).toObject().value(QStringLiteral("subtype")).toString(),
              QStringLiteral("06"));
    const QJsonArray added = diff.value(QStringLiteral("added")).toArray();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.at(0).toObject().value(QStringLiteral("type")).toString(),
              QStringLiteral("04"));

    const QJsonArray changed = diff.value(QStringLiteral("changed")).toArray();
    // Only the lobe and the half-lives genes are matched. before and after are gene numbers in
    // each file, and moved is false because the lobe keeps position 1.
    ASSERT_EQ(changed.size(), 2);
    const QJsonObject lobeChange = changed.at(0).toObject();
    EXPECT_EQ(lobeChange.value(QStringLiteral("before")).toInt(), 1);
    EXPECT_EQ(lobeChange.value(QStringLiteral("after")).toInt(), 1);
    EXPECT_FALSE(lobeChange.value(QStringLiteral("moved")).toBool());
    // 196 data bytes plus the appended one give 197.
    EXPECT_EQ(lobeChange.value(QStringLiteral("dataLength"))
                  .toObject()
                  .value(QStringLiteral("after"))
                  .toInt(),
              197);
    const QJsonArray lobeBytes = lobeChange.value(QStringLiteral("data")).toArray();
    ASSERT_EQ(lobeBytes.size(), 2);
    EXPECT_EQ(lobeBytes.at(0).toObject().value(QStringLiteral("field")).toString(),
              QStringLiteral("D0 Minimum #"));
    // For the appended byte, field and before are null and after is "05".
    EXPECT_TRUE(lobeBytes.at(1).toObject().value(QStringLiteral("field")).isNull());
    EXPECT_TRUE(lobeBytes.at(1).toObject().value(QStringLiteral("before")).isNull());
    EXPECT_EQ(lobeBytes.at(1).toObject().value(QStringLiteral("after")).toString(),
              QStringLiteral("05"));

    const QJsonObject halfLifeChange = changed.at(1).toObject();
    // Only the first 29 characters of the description are compared.
    EXPECT_EQ(halfLifeChange.value(QStringLiteral("description")).toString().left(29),
              QStringLiteral("01 biochemistry / 03 half liv"));
    const QJsonObject flags =
        halfLifeChange.value(QStringLiteral("headerFields")).toArray().at(0).toObject();
    EXPECT_EQ(flags.value(QStringLiteral("field")).toString(), QStringLiteral("flags"));
    EXPECT_EQ(flags.value(QStringLiteral("after")).toString(), QStringLiteral("07"));
    const QJsonObject byte =
        halfLifeChange.value(QStringLiteral("data")).toArray().at(0).toObject();
    // The offset is decimal: 170 is the 0xAA set above.
    EXPECT_EQ(byte.value(QStringLiteral("offset")).toInt(), 170);
    EXPECT_EQ(byte.value(QStringLiteral("field")).toString(),
              QStringLiteral("half-life of AA alcohol"));
    EXPECT_EQ(byte.value(QStringLiteral("before")).toString(), QStringLiteral("48"));
    EXPECT_EQ(byte.value(QStringLiteral("after")).toString(), QStringLiteral("27"));
    expectDocumented(diff);

    // A file diffed with itself gives exit 0, equal true and an empty changed array.
    const auto same = RunTool({QStringLiteral("diff"), QStringLiteral("--json"), a, a});
    EXPECT_EQ(same.code, 0);
    EXPECT_TRUE(Parsed(same).value(QStringLiteral("equal")).toBool());
    EXPECT_TRUE(Parsed(same).value(QStringLiteral("changed")).toArray().isEmpty());
}

} // namespace
} // namespace hw::cli::test

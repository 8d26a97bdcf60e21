#include "CliTestSupport.h"
#include "genome/GenomeFormat.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

// --json of list, info, check and diff: one JSON document with the keys docs/cli-json.md
// documents.
namespace hw::cli::test {
namespace {

using hw::test::GeneSpec;
using hw::test::GenomeBytes;

const GeneSpec kLobe{0, 0, 1, Bytes(196, 0x01), 0, 0x01, 0x80};
const GeneSpec kHalfLives{1, 3, 0, Bytes(256, 0x48), 0, 0x03, 0x80};
const GeneSpec kPigment{2, 6, 1, {0, 0x80}, 0, 0x03, 0x80};
const GeneSpec kUnknown{4, 9, 0, {1, 2}, 0, 0x03, 0x80};
const GeneSpec kGenus{2, 1, 1, Bytes(9, 0), 0, 0x03, 0x80};

// The document the command printed, after checking that it is exactly one JSON object.
QJsonObject Parsed(const ToolRun& run)
{
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n"
                                                     << run.out;
    EXPECT_TRUE(document.isObject());
    return document.object();
}

// Every key of the document and of the objects in it.
void CollectKeys(const QJsonValue& value, QSet<QString>& keys)
{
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

QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

class JsonOutput : public CliTest {
protected:
    // Every key printed is documented in docs/cli-json.md.
    void expectDocumented(const QJsonObject& document)
    {
        QSet<QString> keys;
        CollectKeys(document, keys);
        QFile docs(QStringLiteral(HW_DOCS_DIR "/cli-json.md"));
        ASSERT_TRUE(docs.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(docs.readAll());
        for (const QString& key : keys) {
            EXPECT_TRUE(text.contains(QLatin1Char('`') + key + QLatin1Char('`')))
                << "undocumented key " << key.toStdString();
        }
    }
};

TEST_F(JsonOutput, ListHasTheVersionAndOneObjectPerGene)
{
    const QString genome = file("g.gen", GenomeBytes(kGenomeV2, {kPigment, kUnknown}));
    const auto run = RunTool({QStringLiteral("list"), QStringLiteral("--json"), genome});
    EXPECT_EQ(run.code, 0);
    const QJsonObject list = Parsed(run);
    EXPECT_EQ(Sorted(Keys(list)),
              (QStringList{QStringLiteral("genes"), QStringLiteral("version")}));
    EXPECT_EQ(list.value(QStringLiteral("version")).toInt(), 2);
    const QJsonArray genes = list.value(QStringLiteral("genes")).toArray();
    ASSERT_EQ(genes.size(), 2);
    const QJsonObject pigment = genes.at(0).toObject();
    EXPECT_EQ(pigment.value(QStringLiteral("number")).toInt(), 1);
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
    EXPECT_FALSE(v1Gene.contains(QStringLiteral("mutationRate")));
    const auto empty = RunTool({QStringLiteral("list"), QStringLiteral("--json"),
                                file("empty.gen", GenomeBytes(kGenomeV2, {}))});
    EXPECT_TRUE(Parsed(empty).value(QStringLiteral("genes")).toArray().isEmpty());
}

TEST_F(JsonOutput, InfoCountsTheGenesPerTypeAndSubtype)
{
    const QString genome =
        file("g.gen", GenomeBytes(kGenomeV2, {kPigment, kHalfLives, kPigment, kUnknown}));
    const auto run = RunTool({QStringLiteral("info"), QStringLiteral("--json"), genome});
    EXPECT_EQ(run.code, 0);
    const QJsonObject info = Parsed(run);
    EXPECT_EQ(info.value(QStringLiteral("version")).toInt(), 2);
    EXPECT_EQ(info.value(QStringLiteral("genes")).toInt(), 4);
    const QJsonArray types = info.value(QStringLiteral("types")).toArray();
    ASSERT_EQ(types.size(), 3);
    const QJsonObject creature = types.at(1).toObject();
    EXPECT_EQ(creature.value(QStringLiteral("type")).toString(), QStringLiteral("02"));
    EXPECT_EQ(creature.value(QStringLiteral("label")).toString(), QStringLiteral("02 creature"));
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
    const auto clean = RunTool({QStringLiteral("check"), QStringLiteral("--json"),
                                file("clean.gen", GenomeBytes(kGenomeV2, {kGenus, kPigment}))});
    EXPECT_EQ(clean.code, 0);
    EXPECT_TRUE(Parsed(clean).value(QStringLiteral("clean")).toBool());
    EXPECT_TRUE(Parsed(clean).value(QStringLiteral("findings")).toArray().isEmpty());

    const auto run = RunTool({QStringLiteral("check"), QStringLiteral("--json"),
                              file("odd.gen", GenomeBytes(kGenomeV2, {kPigment, kUnknown}))});
    EXPECT_EQ(run.code, 1);
    const QJsonObject check = Parsed(run);
    EXPECT_EQ(check.value(QStringLiteral("version")).toInt(), 2);
    EXPECT_FALSE(check.value(QStringLiteral("clean")).toBool());
    const QJsonArray findings = check.value(QStringLiteral("findings")).toArray();
    ASSERT_EQ(findings.size(), 2);
    // About the genome as a whole: no gene.
    const QJsonObject genome = findings.at(0).toObject();
    EXPECT_TRUE(genome.value(QStringLiteral("number")).isNull());
    EXPECT_TRUE(genome.value(QStringLiteral("index")).isNull());
    EXPECT_EQ(genome.value(QStringLiteral("code")).toString(), QStringLiteral("genus-missing"));
    EXPECT_EQ(genome.value(QStringLiteral("message")).toString(),
              QStringLiteral("The genome has no genus gene."));
    const QJsonObject finding = findings.at(1).toObject();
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
    EXPECT_NE(text.out.find("\n  data[170] half-life of AA alcohol: 48 -> 27\n"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\n  data[23] D0 Minimum #: 01 -> 02\n"), std::string::npos);
    EXPECT_NE(text.out.find("\n  data[196]: -- -> 05\n"), std::string::npos);

    const auto run = RunTool({QStringLiteral("diff"), QStringLiteral("--json"), a, b});
    EXPECT_EQ(run.code, 1);
    const QJsonObject diff = Parsed(run);
    EXPECT_FALSE(diff.value(QStringLiteral("equal")).toBool());
    EXPECT_EQ(
        diff.value(QStringLiteral("version")).toObject().value(QStringLiteral("before")).toInt(),
        2);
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
    ASSERT_EQ(changed.size(), 2);
    const QJsonObject lobeChange = changed.at(0).toObject();
    EXPECT_EQ(lobeChange.value(QStringLiteral("before")).toInt(), 1);
    EXPECT_EQ(lobeChange.value(QStringLiteral("after")).toInt(), 1);
    EXPECT_FALSE(lobeChange.value(QStringLiteral("moved")).toBool());
    EXPECT_EQ(lobeChange.value(QStringLiteral("dataLength"))
                  .toObject()
                  .value(QStringLiteral("after"))
                  .toInt(),
              197);
    const QJsonArray lobeBytes = lobeChange.value(QStringLiteral("data")).toArray();
    ASSERT_EQ(lobeBytes.size(), 2);
    EXPECT_EQ(lobeBytes.at(0).toObject().value(QStringLiteral("field")).toString(),
              QStringLiteral("D0 Minimum #"));
    EXPECT_TRUE(lobeBytes.at(1).toObject().value(QStringLiteral("field")).isNull());
    EXPECT_TRUE(lobeBytes.at(1).toObject().value(QStringLiteral("before")).isNull());
    EXPECT_EQ(lobeBytes.at(1).toObject().value(QStringLiteral("after")).toString(),
              QStringLiteral("05"));

    const QJsonObject halfLifeChange = changed.at(1).toObject();
    EXPECT_EQ(halfLifeChange.value(QStringLiteral("description")).toString().left(29),
              QStringLiteral("01 biochemistry / 03 half liv"));
    const QJsonObject flags =
        halfLifeChange.value(QStringLiteral("headerFields")).toArray().at(0).toObject();
    EXPECT_EQ(flags.value(QStringLiteral("field")).toString(), QStringLiteral("flags"));
    EXPECT_EQ(flags.value(QStringLiteral("after")).toString(), QStringLiteral("07"));
    const QJsonObject byte =
        halfLifeChange.value(QStringLiteral("data")).toArray().at(0).toObject();
    EXPECT_EQ(byte.value(QStringLiteral("offset")).toInt(), 170);
    EXPECT_EQ(byte.value(QStringLiteral("field")).toString(),
              QStringLiteral("half-life of AA alcohol"));
    EXPECT_EQ(byte.value(QStringLiteral("before")).toString(), QStringLiteral("48"));
    EXPECT_EQ(byte.value(QStringLiteral("after")).toString(), QStringLiteral("27"));
    expectDocumented(diff);

    const auto same = RunTool({QStringLiteral("diff"), QStringLiteral("--json"), a, a});
    EXPECT_EQ(same.code, 0);
    EXPECT_TRUE(Parsed(same).value(QStringLiteral("equal")).toBool());
    EXPECT_TRUE(Parsed(same).value(QStringLiteral("changed")).toArray().isEmpty());
}

} // namespace
} // namespace hw::cli::test

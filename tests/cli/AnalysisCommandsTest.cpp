/*
 * Runs the command-line tool through the CliTest fixture on genomes built byte for byte from
 * GeneSpec lists, then checks each command's JSON keys and values, its plain-text lines and its
 * exit code. JSON answers are read through Parsed, SortedKeys, Ints and Str, which turn a missing
 * or mistyped value into an empty result, so a wrong shape fails an EXPECT instead of crashing.
 * ExpectDocumented then ties every key to the JSON reference file. Exit code 0 means success and 2
 * a refused input; for patch, 1 means conflicts were found but the result was still written. The
 * RealGenomes case runs only when real V2 genomes are present.
 */
#include "CliTestSupport.h"
#include "core/genome/GenomeFormat.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// organs, chemicals, parents and patch: their JSON, their text and their exit statuses.
namespace hw::cli::test {
namespace {

using hw::test::GeneSpec;
using hw::test::GenomeBytes;

// Passed before the file arguments, this switches a command from tab-separated text to one JSON
// object on standard output.
const QString kJson = QStringLiteral("--json");

// Parses the tool's standard output. A parse error or a non-object top level fails the test with
// the raw text attached, and the caller then gets an empty object, so later key checks fail rather
// than crash.
QJsonObject Parsed(const std::string& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    EXPECT_TRUE(document.isObject());
    return document.object();
}

// Sorting lets a test compare an object's whole key set as one list, so an extra or a missing key
// shows up as a mismatch.
QStringList SortedKeys(const QJsonObject& object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

// Reads a JSON array of gene indices. A value that is not an array gives an empty list, and an
// item that is not a number reads as 0.
QList<int> Ints(const QJsonValue& value)
{
    QList<int> ints;
    for (const QJsonValue& item : value.toArray())
        ints.append(item.toInt());
    return ints;
}

// Every key of the document and of the objects in it is documented in docs/cli-json.md.
void ExpectDocumented(const QJsonValue& value)
{
    // Loaded on the first call only. If the file cannot be opened, the EXPECT fails once and docs
    // stays empty, so every key checked afterwards is reported as undocumented.
    static const QString docs = [] {
        QFile file(QStringLiteral(HW_DOCS_DIR "/cli-json.md"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }();
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // A key counts as documented only when it appears wrapped in backticks, e.g.
            // `half_life`; only names are checked, never values.
            EXPECT_TRUE(docs.contains(QLatin1Char('`') + it.key() + QLatin1Char('`')))
                << "undocumented key " << it.key().toStdString();
            // Recursing checks the keys of nested objects too, such as each organ, change or
            // conflict.
            ExpectDocumented(it.value());
        }
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            ExpectDocumented(item);
    }
}

// A missing key or a non-string value gives an empty string, which tests use to check that a field
// is present.
QString Str(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

// Genes shared by the tests, given as type, subtype, id and data; the data is only a count of zero
// bytes.
const GeneSpec kGenus{2, 1, 1, Bytes(9, 0)};
const GeneSpec kBrainOrgan{0, 1, 1, Bytes(5, 0)};
const GeneSpec kBodyOrgan{3, 0, 7, Bytes(5, 0)};
const GeneSpec kLobe{0, 0, 1, Bytes(196, 0)};

// A concentration gene (1/4) by its id and one data byte.
GeneSpec G(std::uint8_t id, std::uint8_t value, std::uint8_t flags = 0)
{
    // With flags 1, as the father's gene 4 in the parents test has, a gene differs from a same-id
    // gene in more than its data byte.
    return {.type = 1, .subtype = 4, .id = id, .data = {value}, .flags = flags};
}

using AnalysisCommands = CliTest;

// The genome holds genus, brain organ, receptor, lobe, emitter, body organ and reaction at indices
// 0 to 6. Each organ lists the receptor, emitter and reaction genes that follow it, while the lobe
// at 3 is in no list. So the brain gets {2, 4} and the body gets {6}.
TEST_F(AnalysisCommands, OrgansListEachOrganGeneWithItsBiochemistryGenes)
{
    const GeneSpec receptor{1, 0, 1, Bytes(8, 0)};
    const GeneSpec emitter{1, 1, 1, Bytes(8, 0)};
    const GeneSpec reaction{1, 2, 1, Bytes(9, 0)};
    const QString genome =
        file("g.gen", GenomeBytes(kGenomeV2, {kGenus, kBrainOrgan, receptor, kLobe, emitter,
                                              kBodyOrgan, reaction}));
    const auto run = RunTool({QStringLiteral("organs"), kJson, genome});
    EXPECT_EQ(run.code, 0) << run.err;
    const QJsonObject document = Parsed(run.out);
    EXPECT_EQ(SortedKeys(document),
              (QStringList{QStringLiteral("before_first_organ"), QStringLiteral("organs")}));
    // Only the genus gene at index 0 comes before the first organ gene at index 1.
    EXPECT_EQ(Ints(document.value(QStringLiteral("before_first_organ"))), QList<int>{0});
    const QJsonArray organs = document.value(QStringLiteral("organs")).toArray();
    ASSERT_EQ(organs.size(), 2);
    const QJsonObject brain = organs.at(0).toObject();
    EXPECT_EQ(SortedKeys(brain),
              (QStringList{QStringLiteral("genes"), QStringLiteral("id"), QStringLiteral("index"),
                           QStringLiteral("subtype"), QStringLiteral("type")}));
    EXPECT_EQ(brain.value(QStringLiteral("index")).toInt(), 1);
    // Type, subtype and id are two-digit hex strings, not numbers; type 3 reads "03".
    EXPECT_EQ(Str(brain, "type"), QStringLiteral("00"));
    EXPECT_EQ(Str(brain, "subtype"), QStringLiteral("01"));
    EXPECT_EQ(Ints(brain.value(QStringLiteral("genes"))), (QList<int>{2, 4}));
    const QJsonObject body = organs.at(1).toObject();
    EXPECT_EQ(body.value(QStringLiteral("index")).toInt(), 5);
    EXPECT_EQ(Str(body, "type"), QStringLiteral("03"));
    EXPECT_EQ(Str(body, "id"), QStringLiteral("07"));
    EXPECT_EQ(Ints(body.value(QStringLiteral("genes"))), QList<int>{6});
    ExpectDocumented(document);

    // The text: genes numbered from 1 under their organ.
    const auto text = RunTool({QStringLiteral("organs"), genome});
    EXPECT_EQ(text.code, 0);
    EXPECT_EQ(text.out.rfind("before the first organ\n  1\tgene 02 01 01", 0), 0U) << text.out;
    EXPECT_NE(text.out.find("\norgan 2\tgene 00 01 01"), std::string::npos) << text.out;
    // An organ line carries the organ gene's decoded fields, here its zero clock and repair rates.
    EXPECT_NE(text.out.find("\tClock rate 00, Repair rate 00,"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\norgan 6\tgene 03 00 07"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\n  7\tgene 01 02 01"), std::string::npos) << text.out;

    // Organs are a V2 matter.
    for (const QStringList& form : {QStringList{}, QStringList{kJson}}) {
        // Both the text and the JSON form must refuse a V1 genome with code 2 and print nothing on
        // standard output.
        const auto v1 = RunTool(QStringList{QStringLiteral("organs")} + form +
                                QStringList{file("v1.gen", GenomeBytes(kGenomeV1, {kGenus}))});
        EXPECT_EQ(v1.code, 2);
        EXPECT_TRUE(v1.out.empty());
        EXPECT_NE(v1.err.find("Organs exist in V2 genomes only."), std::string::npos) << v1.err;
    }
}

// Gene 1 gives glucose an initial concentration of 100, reported as hex "64". The emitter and the
// receptor name their chemical in data byte 3, and the reaction names both chemicals. The result
// is two chemicals, glucose first and glycogen second.
TEST_F(AnalysisCommands, ChemicalsGatherTheGenesOfEachChemical)
{
    constexpr std::uint8_t kGlucose = 0x46;
    constexpr std::uint8_t kGlycogen = 0x48;
    const std::vector<GeneSpec> genes = {
        kGenus,                                                // 0
        {1, 4, 1, {kGlucose, 100}},                            // 1 initial concentration
        {1, 1, 1, {0, 0, 0, kGlucose, 0, 0, 0, 0}},            // 2 emitter
        {1, 2, 1, {1, kGlucose, 0, 0, 1, kGlycogen, 0, 0, 9}}, // 3 reaction
        {1, 0, 1, {0, 0, 0, kGlycogen, 0, 0, 0, 0}},           // 4 receptor
    };
    // One byte per chemical code; only glucose's entry is set, to 0x30, which reads back as "30".
    Bytes halfLives(256, 0);
    halfLives[kGlucose] = 0x30;
    // The same genes plus the half-lives gene at index 5; the plain genome further down lacks it.
    std::vector<GeneSpec> withHalfLives = genes;
    withHalfLives.push_back({1, 3, 1, halfLives});

    const auto run = RunTool(
        {QStringLiteral("chemicals"), kJson, file("g.gen", GenomeBytes(kGenomeV2, withHalfLives))});
    EXPECT_EQ(run.code, 0) << run.err;
    const QJsonObject document = Parsed(run.out);
    EXPECT_EQ(SortedKeys(document), QStringList{QStringLiteral("chemicals")});
    const QJsonArray chemicals = document.value(QStringLiteral("chemicals")).toArray();
    ASSERT_EQ(chemicals.size(), 2);
    const QJsonObject glucose = chemicals.at(0).toObject();
    EXPECT_EQ(SortedKeys(glucose),
              (QStringList{QStringLiteral("code"), QStringLiteral("emitters"),
                           QStringLiteral("half_life"), QStringLiteral("initial"),
                           QStringLiteral("instincts"), QStringLiteral("name"),
                           QStringLiteral("reactions"), QStringLiteral("receptors"),
                           QStringLiteral("stimuli")}));
    EXPECT_EQ(Str(glucose, "code"), QStringLiteral("46"));
    EXPECT_EQ(Str(glucose, "name"), QStringLiteral("46 glucose"));
    EXPECT_EQ(Str(glucose, "half_life"), QStringLiteral("30"));
    EXPECT_EQ(Str(glucose, "initial"), QStringLiteral("64"));
    EXPECT_EQ(Ints(glucose.value(QStringLiteral("emitters"))), QList<int>{2});
    EXPECT_EQ(Ints(glucose.value(QStringLiteral("reactions"))), QList<int>{3});
    // No receptor reads glucose, so its list is an empty array rather than a missing key.
    EXPECT_TRUE(glucose.value(QStringLiteral("receptors")).toArray().isEmpty());
    const QJsonObject glycogen = chemicals.at(1).toObject();
    EXPECT_EQ(Str(glycogen, "code"), QStringLiteral("48"));
    // No initial-concentration gene names glycogen, so "initial" is JSON null rather than "00".
    EXPECT_TRUE(glycogen.value(QStringLiteral("initial")).isNull());
    EXPECT_EQ(Ints(glycogen.value(QStringLiteral("receptors"))), QList<int>{4});
    ExpectDocumented(document);

    // Without a half-lives gene the genome says nothing of half-lives: null, "--" in the text.
    const QString plain = file("plain.gen", GenomeBytes(kGenomeV2, genes));
    const auto none = RunTool({QStringLiteral("chemicals"), kJson, plain});
    const QJsonArray noHalfLives = Parsed(none.out).value(QStringLiteral("chemicals")).toArray();
    ASSERT_EQ(noHalfLives.size(), 2);
    EXPECT_TRUE(noHalfLives.at(0).toObject().value(QStringLiteral("half_life")).isNull());
    const auto text = RunTool({QStringLiteral("chemicals"), plain});
    EXPECT_EQ(text.code, 0);
    // Text lists hold gene numbers from 1, so the emitter at index 2 shows as 3. A list with
    // nothing in it ends right after its colon.
    EXPECT_EQ(text.out, "46 glucose\thalf-life --\tinitial 64\temitters: 3\treceptors:\t"
                        "reactions: 4\tinstincts:\tstimuli:\n"
                        "48 glycogen\thalf-life --\tinitial --\temitters:\treceptors: 5\t"
                        "reactions: 4\tinstincts:\tstimuli:\n");
}

// A child of every origin but duplicate: 0 both, 1 mother, 2 father, 3 mutated (nearer to the
// mother), 4 new; the mother's gene 4 is missing; one crossover from mother to father.
TEST_F(AnalysisCommands, ParentsNameTheOriginOfEachGene)
{
    // Each child gene shares its id with a parental gene, and its data byte decides the origin: 10
    // is in both parents, 20 only in the mother, 31 only in the father, and 45 in neither but one
    // byte from the mother's 40. Id 5 is in no parent.
    const QString child = file(
        "child.gen", GenomeBytes(kGenomeV2, {G(1, 10), G(2, 20), G(3, 31), G(4, 45), G(5, 50)}));
    const QString mother = file(
        "mother.gen", GenomeBytes(kGenomeV2, {G(1, 10), G(2, 20), G(3, 30), G(4, 40), G(6, 60)}));
    // The father's gene 4 differs from the child's in both its data byte and its flags.
    const QString father =
        file("father.gen", GenomeBytes(kGenomeV2, {G(1, 10), G(2, 21), G(3, 31), G(4, 99, 1)}));

    const auto run = RunTool({QStringLiteral("parents"), kJson, child, mother, father});
    EXPECT_EQ(run.code, 0) << run.err;
    const QJsonObject document = Parsed(run.out);
    EXPECT_EQ(SortedKeys(document),
              (QStringList{QStringLiteral("counts"), QStringLiteral("crossovers"),
                           QStringLiteral("genes"), QStringLiteral("missing")}));
    const QJsonArray genes = document.value(QStringLiteral("genes")).toArray();
    ASSERT_EQ(genes.size(), 5);
    const QStringList origins = {QStringLiteral("both"), QStringLiteral("mother"),
                                 QStringLiteral("father"), QStringLiteral("mutated"),
                                 QStringLiteral("new")};
    for (qsizetype index = 0; index < genes.size(); ++index) {
        const QJsonObject gene = genes.at(index).toObject();
        // Genes are reported in child order with indices from 0, so they match the origins list
        // one to one.
        EXPECT_EQ(gene.value(QStringLiteral("index")).toInt(), index);
        EXPECT_EQ(Str(gene, "origin"), origins.at(index));
        EXPECT_EQ(Str(gene, "type"), QStringLiteral("01"));
        EXPECT_EQ(Str(gene, "subtype"), QStringLiteral("04"));
    }
    // A gene found in both parents names no parent at all.
    EXPECT_FALSE(genes.at(0).toObject().contains(QStringLiteral("parent")));
    EXPECT_EQ(Str(genes.at(1).toObject(), "parent"), QStringLiteral("mother"));
    EXPECT_EQ(Str(genes.at(2).toObject(), "parent"), QStringLiteral("father"));
    const QJsonObject mutated = genes.at(3).toObject();
    EXPECT_EQ(Str(mutated, "parent"), QStringLiteral("mother"));
    const QJsonArray changes = mutated.value(QStringLiteral("changes")).toArray();
    ASSERT_EQ(changes.size(), 1);
    const QJsonObject change = changes.at(0).toObject();
    EXPECT_EQ(SortedKeys(change), (QStringList{QStringLiteral("field"), QStringLiteral("from"),
                                               QStringLiteral("offset"), QStringLiteral("part"),
                                               QStringLiteral("to")}));
    EXPECT_EQ(Str(change, "part"), QStringLiteral("data"));
    EXPECT_EQ(change.value(QStringLiteral("offset")).toInt(), 0);
    // From and to are hex bytes: the mother's 40 is "28" and the child's 45 is "2D", at data
    // offset 0.
    EXPECT_EQ(Str(change, "from"), QStringLiteral("28"));
    EXPECT_EQ(Str(change, "to"), QStringLiteral("2D"));
    EXPECT_FALSE(Str(change, "field").isEmpty());

    const QJsonArray missing = document.value(QStringLiteral("missing")).toArray();
    ASSERT_EQ(missing.size(), 1);
    const QJsonObject lost = missing.at(0).toObject();
    EXPECT_EQ(Str(lost, "parent"), QStringLiteral("mother"));
    // The index counts within the mother's genome, where id 6 is the fifth gene, index 4.
    EXPECT_EQ(lost.value(QStringLiteral("index")).toInt(), 4);
    EXPECT_EQ(Str(lost, "id"), QStringLiteral("06"));
    EXPECT_EQ(document.value(QStringLiteral("crossovers")).toInt(), 1);
    const QJsonObject counts = document.value(QStringLiteral("counts")).toObject();
    EXPECT_EQ(counts.value(QStringLiteral("mutated")).toInt(), 1);
    EXPECT_EQ(counts.value(QStringLiteral("duplicate")).toInt(), 0);
    EXPECT_EQ(counts.value(QStringLiteral("missing")).toInt(), 1);
    ExpectDocumented(document);

    // The text: one line per gene, the mutated bytes in hex, then the missing genes and counts.
    const auto text = RunTool({QStringLiteral("parents"), child, mother, father});
    EXPECT_EQ(text.code, 0);
    // The text uses numbers from 1, so the mutated child gene at index 3 reads "mutated from
    // mother 4", and an indented line with its changed byte follows.
    EXPECT_NE(text.out.find("\tmutated from mother 4\n  "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find(": 28 -> 2D\n"), std::string::npos) << text.out;
    // Missing genes carry the parent's number from 1, so the mother's index 4 shows as 5.
    EXPECT_NE(text.out.find("\nmissing from mother 5\tgene 01 04 06"), std::string::npos);
    EXPECT_NE(text.out.find("\nboth: 1\nmother: 1\nfather: 1\nmutated: 1\nduplicate: 0\nnew: 1\n"
                            "missing: 1\ncrossovers: 1\n"),
              std::string::npos)
        << text.out;

    // Parents of another version are an error.
    const auto mixed = RunTool({QStringLiteral("parents"), child, mother,
                                file("v1.gen", GenomeBytes(kGenomeV1, {G(1, 10)}))});
    // A V1 father beside V2 genomes is refused with code 2 and nothing on standard output.
    EXPECT_EQ(mixed.code, 2);
    EXPECT_TRUE(mixed.out.empty());
    EXPECT_NE(mixed.err.find("The child and its parents must be genomes of the same version."),
              std::string::npos)
        << mixed.err;
}

// BASE -> CHANGED: gene 1 changed, gene 3 removed, gene 4 added after gene 2.
TEST_F(AnalysisCommands, PatchWritesTheResultAndExitsOneOnConflicts)
{
    const QString base = file("base.gen", GenomeBytes(kGenomeV2, {G(1, 10), G(2, 20), G(3, 30)}));
    const QString changed =
        file("changed.gen", GenomeBytes(kGenomeV2, {G(1, 11), G(2, 20), G(4, 40)}));
    // Each case gives a target genome, the genome expected in OUT, the exit code, the number of
    // applied steps and the conflict kinds in report order.
    struct Case {
        const char* name;
        std::vector<GeneSpec> target;
        std::vector<GeneSpec> expected;
        int code;
        int applied;
        QStringList conflicts;
    };
    // The clean target takes all three steps. In the second case the target's gene 1 is 15, not
    // 10, so its replacement conflicts and 2 steps apply. In the third case gene 3 is 33, not 30,
    // and gene 4 already exists as 44, not 40, so only gene 1's replacement applies.
    const std::vector<Case> cases = {
        {"clean", {G(1, 10), G(2, 20), G(3, 30)}, {G(1, 11), G(2, 20), G(4, 40)}, 0, 3, {}},
        {"changed gene differs",
         {G(1, 15), G(2, 20), G(3, 30)},
         {G(1, 15), G(2, 20), G(4, 40)},
         1,
         2,
         {QStringLiteral("changed-differs")}},
        {"removed gene differs and added gene differs",
         {G(1, 10), G(2, 20), G(3, 33), G(4, 44)},
         {G(1, 11), G(2, 20), G(3, 33), G(4, 44)},
         1,
         1,
         {QStringLiteral("added-differs"), QStringLiteral("removed-differs")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = file("target.gen", GenomeBytes(kGenomeV2, c.target));
        const QString out = path("out.gen");
        // Removing the previous case's file means the byte check below sees only what this run
        // wrote.
        QFile::remove(out);
        const auto run = RunTool(
            {QStringLiteral("patch"), kJson, base, changed, target, QStringLiteral("-o"), out});
        EXPECT_EQ(run.code, c.code) << run.err;
        // Even with conflicts (code 1) OUT is written, with each conflicting gene left as the
        // target has it.
        EXPECT_EQ(ReadBytes(out), GenomeBytes(kGenomeV2, c.expected));
        const QJsonObject document = Parsed(run.out);
        EXPECT_EQ(SortedKeys(document),
                  (QStringList{QStringLiteral("applied"), QStringLiteral("conflicts")}));
        const QJsonArray applied = document.value(QStringLiteral("applied")).toArray();
        EXPECT_EQ(applied.size(), c.applied);
        // Every applied step carries the same eight keys, whatever its action.
        for (const QJsonValue& step : applied) {
            EXPECT_EQ(SortedKeys(step.toObject()),
                      (QStringList{QStringLiteral("action"), QStringLiteral("base"),
                                   QStringLiteral("changed"), QStringLiteral("id"),
                                   QStringLiteral("result"), QStringLiteral("subtype"),
                                   QStringLiteral("target"), QStringLiteral("type")}));
        }
        QStringList kinds;
        for (const QJsonValue& conflict : document.value(QStringLiteral("conflicts")).toArray()) {
            kinds.append(Str(conflict.toObject(), "kind"));
            // Each conflict has a kind and a non-empty message for a person to read.
            EXPECT_FALSE(Str(conflict.toObject(), "message").isEmpty());
        }
        EXPECT_EQ(kinds, c.conflicts);
        ExpectDocumented(document);
    }

    // The text of the clean case, gene numbers from 1.
    const QString target =
        file("target.gen", GenomeBytes(kGenomeV2, {G(1, 10), G(2, 20), G(3, 30)}));
    const auto text = RunTool(
        {QStringLiteral("patch"), base, changed, target, QStringLiteral("-o"), path("t.gen")});
    EXPECT_EQ(text.code, 0) << text.err;
    // Each report line gives a step with gene numbers from 1 in every genome it touches: a
    // replacement names all four genomes, an insertion only CHANGED and OUT, and a removal only
    // BASE and TARGET.
    EXPECT_EQ(text.out.rfind("replaced BASE 1 CHANGED 1 TARGET 1 OUT 1\tgene 01 04 01", 0), 0U)
        << text.out;
    EXPECT_NE(text.out.find("\ninserted CHANGED 3 OUT 3\tgene 01 04 04"), std::string::npos);
    EXPECT_NE(text.out.find("\nremoved BASE 3 TARGET 3\tgene 01 04 03"), std::string::npos);

    // -o - writes the genome to standard output and the report to standard error.
    const auto piped = RunTool({QStringLiteral("patch"), base, changed, target,
                                QStringLiteral("-o"), QStringLiteral("-")});
    EXPECT_EQ(piped.code, 0);
    EXPECT_EQ(Bytes(piped.out.begin(), piped.out.end()),
              GenomeBytes(kGenomeV2, {G(1, 11), G(2, 20), G(4, 40)}));
    // With -o -, the report moves to standard error unchanged, so it equals the text run's
    // standard output.
    EXPECT_EQ(piped.err, text.out);

    // Errors: no OUT, genomes of two versions.
    EXPECT_EQ(RunTool({QStringLiteral("patch"), base, changed, target}).code, 2);
    const auto mixed = RunTool({QStringLiteral("patch"), base, changed,
                                file("v1.gen", GenomeBytes(kGenomeV1, {G(1, 10)})),
                                QStringLiteral("-o"), path("never.gen")});
    EXPECT_EQ(mixed.code, 2);
    EXPECT_NE(mixed.err.find("BASE, CHANGED and TARGET must be genomes of the same version."),
              std::string::npos)
        << mixed.err;
    // The version mismatch is caught before any output file is created.
    EXPECT_FALSE(QFile::exists(path("never.gen")));
}

// The real V2 genomes: 21 organ genes after the genus gene; a genome is its own parents'
// child through and through, and patching with no change leaves the target as it is.
TEST_F(AnalysisCommands, RealGenomes)
{
    // Real genomes are optional; without them this test is skipped rather than failed.
    const std::string dir = hw::test::RealGenomesDir();
    if (dir.empty())
        GTEST_SKIP() << "no real genomes in this workplace";
    const QDir folder(QString::fromStdString(dir));
    const QStringList v2 = folder.entryList({QStringLiteral("v2-*.gen")}, QDir::Files);
    ASSERT_FALSE(v2.isEmpty());
    for (const QString& name : v2) {
        SCOPED_TRACE(name.toStdString());
        const QString genome = folder.filePath(name);
        const auto organs = RunTool({QStringLiteral("organs"), kJson, genome});
        EXPECT_EQ(organs.code, 0) << organs.err;
        const QJsonObject map = Parsed(organs.out);
        // Each real V2 genome has 21 organ genes, and only the genus gene at index 0 comes before
        // the first.
        EXPECT_EQ(map.value(QStringLiteral("organs")).toArray().size(), 21);
        EXPECT_EQ(Ints(map.value(QStringLiteral("before_first_organ"))), QList<int>{0});

        const auto chemicals = RunTool({QStringLiteral("chemicals"), kJson, genome});
        EXPECT_EQ(chemicals.code, 0);
        EXPECT_FALSE(Parsed(chemicals.out).value(QStringLiteral("chemicals")).toArray().isEmpty());

        // A genome given as its own mother and father: every gene comes from both, so no crossover
        // can be counted.
        const auto parents = RunTool({QStringLiteral("parents"), kJson, genome, genome, genome});
        EXPECT_EQ(parents.code, 0);
        const QJsonObject comparison = Parsed(parents.out);
        for (const QJsonValue& gene : comparison.value(QStringLiteral("genes")).toArray())
            EXPECT_EQ(Str(gene.toObject(), "origin"), QStringLiteral("both"));
        EXPECT_EQ(comparison.value(QStringLiteral("crossovers")).toInt(), 0);
    }
    const QString target = folder.filePath(v2.last());
    // BASE and CHANGED are the same file, so nothing is applied. OUT equals the target byte for
    // byte, and the text report is empty.
    const auto patch =
        RunTool({QStringLiteral("patch"), folder.filePath(v2.first()), folder.filePath(v2.first()),
                 target, QStringLiteral("-o"), path("out.gen")});
    EXPECT_EQ(patch.code, 0) << patch.err;
    EXPECT_TRUE(patch.out.empty());
    EXPECT_EQ(ReadBytes(path("out.gen")), ReadBytes(target));
}

} // namespace
} // namespace hw::cli::test

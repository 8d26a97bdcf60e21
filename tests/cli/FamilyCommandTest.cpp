/*
 * Runs the family command on the folder built by FamilyCommand::SetUp and checks the JSON report,
 * the tab-separated text, the escaping of names taken from files, and the errors for a folder that
 * cannot be read. Parsed and SortedKeys turn the JSON output into objects whose key sets are
 * compared whole, so an added or dropped key fails a test. Each test also pins the exit status: 1
 * when a file is unreadable or a moniker is repeated, 0 for the clean folder, 2 when the folder
 * itself cannot be read.
 */
#include "CliTestSupport.h"
#include "core/genome/GenomeFormat.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>

// family: a folder of genomes as a pedigree, its JSON, its text and its exit statuses.
namespace hw::cli::test {
namespace {

using hw::test::ConcentrationSpec;
using hw::test::GeneSpec;
using hw::test::GenomeBytes;
using hw::test::GenusSpec;
using hw::test::WithReplacementCharacter;

QJsonObject Parsed(const std::string& text)
{
    // Invalid JSON is recorded as a test failure; object() then returns an empty object, as it
    // does for any document that is not an object.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document.object();
}

QStringList SortedKeys(const QJsonObject& object)
{
    // Sorting makes the comparison independent of the order keys() returns.
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

class FamilyCommand : public CliTest {
protected:
    // MAMA and PAPA; KIDS their child (gene 1 from the mother, gene 2 from the father, gene 3
    // mutated); LONE's father is not in the folder; ZAPD's file came through a transfer that
    // replaced a byte of two of its genes; BROK.gen is no genome; deep/PAPA.gen repeats a moniker
    // one folder down.
    void SetUp() override
    {
        // deep must exist before deep/PAPA.gen is written into it.
        QDir(m_dir.path()).mkdir(QStringLiteral("deep"));
        // Each genome starts with its genus gene, empty for parents; the concentration genes'
        // second argument tells the mother's copies (1) from the father's (2).
        file("MAMA.gen",
             GenomeBytes(kGenomeV2, {GenusSpec("", ""), ConcentrationSpec(1, 1),
                                     ConcentrationSpec(2, 1), ConcentrationSpec(3, 1)}));
        file("PAPA.gen",
             GenomeBytes(kGenomeV2, {GenusSpec("", ""), ConcentrationSpec(1, 2),
                                     ConcentrationSpec(2, 2), ConcentrationSpec(3, 2)}));
        file("KIDS.gen",
             GenomeBytes(kGenomeV2, {GenusSpec("MAMA", "PAPA"), ConcentrationSpec(1, 1),
                                     ConcentrationSpec(2, 2), ConcentrationSpec(3, 9)}));
        file("LONE.gen",
             GenomeBytes(kGenomeV2, {GenusSpec("MAMA", "XXXX"), ConcentrationSpec(1, 1)}));
        file("ZAPD.gen",
             GenomeBytes(kGenomeV2, {GenusSpec("", ""),
                                     {1, 4, 1, WithReplacementCharacter({0x90, 1}, 0)},
                                     {1, 4, 2, WithReplacementCharacter({0x90, 2}, 0)}}));
        file("BROK.gen", Bytes{'o', 'o', 'p', 's'});
        file("deep/PAPA.gen", GenomeBytes(kGenomeV2, {GenusSpec("", "")}));
    }
};

// Walks the recursive JSON report of the fixture folder, creature by creature, then its unreadable
// and repeated entries, its standard error, and the documentation of its keys.
TEST_F(FamilyCommand, JsonListsCreaturesUnreadableFilesAndRepeatedMonikers)
{
    const auto run = RunTool({QStringLiteral("family"), QStringLiteral("--json"),
                              QStringLiteral("--recursive"), m_dir.path()});
    EXPECT_EQ(run.code, 1) << run.err; // the unreadable file and the repeated moniker
    const QJsonObject document = Parsed(run.out);
    EXPECT_EQ(SortedKeys(document),
              (QStringList{QStringLiteral("creatures"), QStringLiteral("repeated"),
                           QStringLiteral("unreadable")}));
    const QJsonArray creatures = document.value(QStringLiteral("creatures")).toArray();
    // BROK.gen is listed only as unreadable, and --recursive brings in deep/PAPA.gen, which makes
    // six creatures.
    ASSERT_EQ(creatures.size(), 6);
    // Every creature carries all of these keys, using null where a value does not apply; they are
    // written in sorted order so they compare directly with SortedKeys.
    const QStringList keys = {
        QStringLiteral("crossovers"), QStringLiteral("damaged_genes"), QStringLiteral("duplicate"),
        QStringLiteral("father"),     QStringLiteral("file"),          QStringLiteral("generation"),
        QStringLiteral("missing"),    QStringLiteral("moniker"),       QStringLiteral("mother"),
        QStringLiteral("mutated"),    QStringLiteral("new"),
    };
    // In path order: KIDS, LONE, MAMA, PAPA, ZAPD, deep/PAPA.
    const QJsonObject kids = creatures.at(0).toObject();
    EXPECT_EQ(SortedKeys(kids), keys);
    EXPECT_EQ(kids.value(QStringLiteral("moniker")).toString(), QStringLiteral("KIDS"));
    EXPECT_EQ(kids.value(QStringLiteral("file")).toString(), QStringLiteral("KIDS.gen"));
    EXPECT_EQ(kids.value(QStringLiteral("mother")).toString(), QStringLiteral("MAMA"));
    EXPECT_EQ(kids.value(QStringLiteral("father")).toString(), QStringLiteral("PAPA"));
    EXPECT_EQ(kids.value(QStringLiteral("generation")).toInt(), 1);
    // The genus gene and gene 3 are mutated; one switch from mother to father.
    EXPECT_EQ(kids.value(QStringLiteral("mutated")).toInt(-1), 2);
    EXPECT_EQ(kids.value(QStringLiteral("new")).toInt(-1), 0);
    EXPECT_EQ(kids.value(QStringLiteral("duplicate")).toInt(-1), 0);
    EXPECT_EQ(kids.value(QStringLiteral("missing")).toInt(-1), 0);
    EXPECT_EQ(kids.value(QStringLiteral("crossovers")).toInt(-1), 1);
    EXPECT_EQ(kids.value(QStringLiteral("damaged_genes")).toInt(-1), 0);

    const QJsonObject lone = creatures.at(1).toObject();
    EXPECT_EQ(SortedKeys(lone), keys);
    EXPECT_EQ(lone.value(QStringLiteral("father")).toString(), QStringLiteral("XXXX"));
    EXPECT_EQ(lone.value(QStringLiteral("generation")).toInt(), 1);
    // LONE's father XXXX is not in the folder, so every count is null, though the generation is
    // still 1.
    for (const char* count : {"mutated", "new", "duplicate", "missing", "crossovers"})
        EXPECT_TRUE(lone.value(QLatin1String(count)).isNull()) << count;

    const QJsonObject mama = creatures.at(2).toObject();
    // A creature with empty genus names has null parents and generation 0.
    EXPECT_TRUE(mama.value(QStringLiteral("mother")).isNull());
    EXPECT_TRUE(mama.value(QStringLiteral("father")).isNull());
    EXPECT_EQ(mama.value(QStringLiteral("generation")).toInt(-1), 0);
    const QJsonObject zapd = creatures.at(4).toObject();
    EXPECT_EQ(zapd.value(QStringLiteral("moniker")).toString(), QStringLiteral("ZAPD"));
    // ZAPD has no parents, yet its two damaged genes are still counted.
    EXPECT_EQ(zapd.value(QStringLiteral("damaged_genes")).toInt(-1), 2);
    EXPECT_EQ(creatures.at(5).toObject().value(QStringLiteral("file")).toString(),
              QStringLiteral("deep/PAPA.gen"));

    const QJsonArray unreadable = document.value(QStringLiteral("unreadable")).toArray();
    ASSERT_EQ(unreadable.size(), 1);
    // The unreadable file is named by its path relative to the folder, together with the reader's
    // message.
    EXPECT_EQ(unreadable.at(0).toObject(),
              (QJsonObject{{QStringLiteral("file"), QStringLiteral("BROK.gen")},
                           {QStringLiteral("message"), QStringLiteral("illegal file format.")}}));
    const QJsonArray repeated = document.value(QStringLiteral("repeated")).toArray();
    ASSERT_EQ(repeated.size(), 1);
    // The repeated moniker's files are listed in the same order as on standard error, where the
    // first is taken as the parent.
    EXPECT_EQ(
        repeated.at(0).toObject(),
        (QJsonObject{{QStringLiteral("moniker"), QStringLiteral("PAPA")},
                     {QStringLiteral("files"),
                      QJsonArray{QStringLiteral("PAPA.gen"), QStringLiteral("deep/PAPA.gen")}}}));
    EXPECT_EQ(run.err, "BROK.gen: illegal file format.\n"
                       "The moniker PAPA is carried by more than one file: PAPA.gen, "
                       "deep/PAPA.gen. The first is taken as the parent.\n");

    // Every key is documented.
    QFile docs(QStringLiteral(HW_DOCS_DIR "/cli-json.md"));
    ASSERT_TRUE(docs.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(docs.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("## family")));
    // Each key must appear in backticks in the JSON documentation, including the top-level keys
    // and the keys of the unreadable and repeated entries.
    for (const QString& key : keys + SortedKeys(document) +
                                  QStringList{QStringLiteral("message"), QStringLiteral("files")})
        EXPECT_TRUE(text.contains(QLatin1Char('`') + key + QLatin1Char('`'))) << key.toStdString();
}

TEST_F(FamilyCommand, TextHasARowPerGenome)
{
    // Removing BROK.gen leaves no unreadable file, so nothing is written to standard error.
    QFile::remove(m_dir.filePath(QStringLiteral("BROK.gen")));
    const auto run = RunTool({QStringLiteral("family"), m_dir.path()});
    EXPECT_EQ(run.code, 0) << run.err; // without --recursive deep/PAPA.gen is not read
    EXPECT_EQ(run.err, "");
    // The columns follow the JSON values without their names: moniker, file, mother, father,
    // generation, mutated, new, duplicate, missing, crossovers and damaged genes, with - for null.
    EXPECT_EQ(run.out, "KIDS\tKIDS.gen\tMAMA\tPAPA\t1\t2\t0\t0\t0\t1\t0\n"
                       "LONE\tLONE.gen\tMAMA\tXXXX\t1\t-\t-\t-\t-\t-\t0\n"
                       "MAMA\tMAMA.gen\t-\t-\t0\t-\t-\t-\t-\t-\t0\n"
                       "PAPA\tPAPA.gen\t-\t-\t0\t-\t-\t-\t-\t-\t0\n"
                       "ZAPD\tZAPD.gen\t-\t-\t0\t-\t-\t-\t-\t-\t2\n");
}

// File names found in the folder and monikers read from genus genes may hold tabs, line breaks
// and terminal sequences: each stays one field of its creature's one line, on standard output
// and standard error alike.
TEST_F(FamilyCommand, NamesAndMonikersFromTheFilesStayInTheirFields)
{
    // A separate temporary folder keeps the fixture's genomes out of this run.
    QTemporaryDir folder;
    // The file name holds a tab, and the genus names hold an escape sequence and a single byte
    // above 0x7F.
    WriteBytes(folder.filePath(QStringLiteral("EV\tL.gen")),
               GenomeBytes(kGenomeV2, {GenusSpec("\x1B[2J", "\x9D"), ConcentrationSpec(1, 1)}));
    WriteBytes(folder.filePath(QStringLiteral("BAD\nX.gen")), Bytes{'o', 'o', 'p', 's'});
    const auto run = RunTool({QStringLiteral("family"), folder.path()});
    EXPECT_EQ(run.code, 1);
    // Control and high bytes are printed as backslash escapes, so the row keeps its eleven
    // tab-separated fields; the moniker field is escaped just like the file name.
    EXPECT_EQ(run.out, "EV\\tL\tEV\\tL.gen\t\\x1B[2J\t\\x9D\t0\t-\t-\t-\t-\t-\t0\n");
    EXPECT_EQ(run.err.rfind("BAD\\nX.gen: ", 0), 0U) << run.err;
    // The line break in BAD\nX.gen is escaped, so the unreadable file's report stays exactly one
    // line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST_F(FamilyCommand, AFolderThatCannotBeReadIsAnError)
{
    // A path that does not exist and a path that is a file both fail, in text and JSON form alike,
    // with nothing on standard output.
    for (const QString& folder :
         {m_dir.filePath(QStringLiteral("nowhere")), m_dir.filePath(QStringLiteral("MAMA.gen"))}) {
        for (const QStringList& form : {QStringList{}, QStringList{QStringLiteral("--json")}}) {
            const auto run =
                RunTool(QStringList{QStringLiteral("family")} + form + QStringList{folder});
            EXPECT_EQ(run.code, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err,
                      folder.toStdString() + ": The folder does not exist or cannot be read.\n");
        }
    }
    // family with no folder is a usage error.
    const auto none = RunTool({QStringLiteral("family")});
    EXPECT_EQ(none.code, 2);
}

} // namespace
} // namespace hw::cli::test

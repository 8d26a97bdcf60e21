/*
 * Builds a sound V1 genome and two damaged copies of it. One has its line-feed bytes dropped; in
 * the other, byte 0x90 is replaced by EF BF BD, the UTF-8 form of U+FFFD. repair runs on them with
 * the sound genome as reference. The tests check the repaired file byte for byte, the per-gene
 * report in text and JSON, exit 0 when everything was restored and 1 when bytes were guessed, and
 * that refused runs exit 2 without touching the damaged file or writing output.
 */
#include "CliTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace hw::cli::test {
namespace {

using hw::test::GeneSpec;
using hw::test::GenomeBytes;

// A genome whose receptors hold line feeds and a byte above 127, and what transfers made of it.
const GeneSpec kGenus{2, 1, 1, {0, 'n', 'o', 'r', 'n', 0, 0, 0, 0}};
// kReceptor has 0x0A at data index 3. kHighReceptor has 0x0A at index 1 and 0x90 at index 3.
const GeneSpec kReceptor{1, 0, 3, {0, 0, 0, 0x0A, 0, 0, 0, 0}};
const GeneSpec kHighReceptor{1, 0, 4, {0, 0x0A, 0, 0x90, 0, 0, 0, 0}};

// Sound receptors after the genes the tests damage, enough to make the genome as large as the
// game's smallest: in a few hundred bytes without a line feed, a short gene is no sign of a
// transfer.
Bytes WithBallast(std::vector<GeneSpec> genes)
{
    // Adds 80 receptor genes, ids 0x20 to 0x6F, each with eight bytes of 0x11: no line feed and no
    // byte above 127. The vector is taken by value, so the caller's list is not changed.
    for (std::uint8_t id = 0x20; id < 0x70; ++id)
        genes.push_back({1, 0, id, Bytes(8, 0x11)});
    return GenomeBytes(kGenomeV1, genes);
}

Bytes Sound()
{
    return WithBallast({kGenus, kReceptor, kHighReceptor});
}

Bytes WithoutLineFeeds()
{
    // The same genes with their 0x0A bytes dropped: seven data bytes instead of eight.
    return WithBallast(
        {kGenus, {1, 0, 3, {0, 0, 0, 0, 0, 0, 0}}, {1, 0, 4, {0, 0, 0x90, 0, 0, 0, 0}}});
}

Bytes HighByteReplaced()
{
    // 0x90 becomes the three bytes EF BF BD. The line feed is kept, so replacement is the only
    // damage found.
    return WithBallast({kGenus, kReceptor, {1, 0, 4, {0, 0x0A, 0, 0xEF, 0xBF, 0xBD, 0, 0, 0, 0}}});
}

using RepairCommand = CliTest;

TEST_F(RepairCommand, RestoresWhatTheTransferRemovedAndSaysWhatItDid)
{
    const QString damaged = file("damaged.gen", WithoutLineFeeds());
    const QString reference = file("stock.gen", Sound());
    const auto run = RunTool({QStringLiteral("repair"), damaged, QStringLiteral("--reference"),
                              reference, QStringLiteral("-o"), path("repaired.gen")});
    EXPECT_EQ(run.code, 0) << run.err;
    // The repaired file equals the sound genome, and the damaged input is left as it was.
    EXPECT_EQ(ReadBytes(path("repaired.gen")), Sound());
    EXPECT_EQ(ReadBytes(damaged), WithoutLineFeeds());
    // The columns are number, header, description, status, damage kind, action and a final "-".
    // The offsets 9 and 7 are the data indices 3 and 1 plus six, the same shift in both genes.
    EXPECT_EQ(run.out,
              "2\tgene 01 00 03 00 00 00\t01 biochemistry / 00 receptors / 03 drive - hunger\t"
              "restored\tline-feeds-removed\t0A put back at 9\t-\n"
              "3\tgene 01 00 04 00 00 00\t01 biochemistry / 00 receptors / 04 drive - coldness\t"
              "restored\tline-feeds-removed\t0A put back at 7\t-\n");
    // The first line of standard error names the file, the kind of damage and how many genes it
    // hit; the summary line comes later.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              damaged.toStdString() +
                  ": This genome looks damaged by a text-mode transfer: line feeds were removed. 2 "
                  "genes are affected.");
    EXPECT_NE(run.err.find("2 restored, 0 guessed, 0 unrepaired."), std::string::npos);
}

TEST_F(RepairCommand, BytesTakenFromTheReferenceAreAGuessInJsonToo)
{
    const QString damaged = file("damaged.gen", HighByteReplaced());
    const QString reference = file("stock.gen", Sound());
    const auto run =
        RunTool({QStringLiteral("repair"), damaged, QStringLiteral("--reference"), reference,
                 QStringLiteral("-o"), path("repaired.gen"), QStringLiteral("--json")});
    // A byte filled from the reference counts as guessed. That gives exit 1 and complete false
    // even though the output equals the sound genome.
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_EQ(ReadBytes(path("repaired.gen")), Sound());
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    EXPECT_TRUE(json[QStringLiteral("damaged")].toBool());
    EXPECT_FALSE(json[QStringLiteral("complete")].toBool());
    EXPECT_EQ(json[QStringLiteral("guessed")].toInt(), 1);
    const QJsonArray kinds = json[QStringLiteral("damage")].toArray();
    ASSERT_EQ(kinds.size(), 1);
    EXPECT_EQ(kinds[0][QStringLiteral("kind")].toString(),
              QStringLiteral("replacement-characters"));
    EXPECT_EQ(kinds[0][QStringLiteral("count")].toInt(), 1);
    const QJsonObject gene = json[QStringLiteral("genes")].toArray().at(0).toObject();
    // index 2 is the third gene (number 3 in the text). reference_index is the matching gene's
    // position in the reference.
    EXPECT_EQ(gene[QStringLiteral("index")].toInt(), 2);
    EXPECT_EQ(gene[QStringLiteral("id")].toString(), QStringLiteral("04"));
    EXPECT_EQ(gene[QStringLiteral("status")].toString(), QStringLiteral("guessed"));
    EXPECT_EQ(gene[QStringLiteral("reference_index")].toInt(), 2);
    const QJsonObject step = gene[QStringLiteral("changes")].toArray().at(0).toObject();
    EXPECT_EQ(step[QStringLiteral("kind")].toString(), QStringLiteral("replacement-filled"));
    EXPECT_EQ(step[QStringLiteral("bytes")].toString(), QStringLiteral("90"));
    // The filled byte 90 is at offset 9: data index 3 plus six, as in the text report.
    EXPECT_EQ(step[QStringLiteral("offset")].toInt(), 9);
}

TEST_F(RepairCommand, RefusesToOverwriteTheDamagedFileOrFollowADamagedReference)
{
    const QString damaged = file("damaged.gen", WithoutLineFeeds());
    const QString reference = file("stock.gen", Sound());
    struct Case {
        const char* name;
        QStringList arguments;
        std::string err;
    };
    // The cases are: -o names the damaged file itself; the roles are swapped so the reference is
    // the damaged one; and --reference is missing, which prints the usage text.
    const Case cases[] = {
        {"the output is the damaged file",
         {QStringLiteral("repair"), damaged, QStringLiteral("--reference"), reference,
          QStringLiteral("-o"), damaged},
         damaged.toStdString() + ": the repaired genome is never written over the damaged "
                                 "file: name another file with -o.\n"},
        {"the reference is damaged",
         {QStringLiteral("repair"), reference, QStringLiteral("--reference"), damaged,
          QStringLiteral("-o"), path("out.gen")},
         damaged.toStdString() + ": The reference genome is itself damaged. Choose a sound "
                                 "genome of the same version: a stock genome or a relative.\n"},
        {"no reference",
         {QStringLiteral("repair"), damaged, QStringLiteral("-o"), path("out.gen")},
         "helixwright-cli repair: --reference REF.gen is required.\n"
         "Usage: helixwright-cli repair [--json] DAMAGED.gen --reference REF.gen -o OUT.gen\n"
         "Run 'helixwright-cli repair --help' for more.\n"},
    };
    for (const Case& c : cases) {
        const auto run = RunTool(c.arguments);
        // Every case exits 2 with exactly the expected standard error.
        EXPECT_EQ(run.code, 2) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
        EXPECT_EQ(ReadBytes(damaged), WithoutLineFeeds()) << c.name;
        // No case writes out.gen.
        EXPECT_FALSE(QFile::exists(path("out.gen"))) << c.name;
    }
}

TEST_F(RepairCommand, ToStandardOutputTheGenomeGoesOutAndTheReportToStandardError)
{
    const QString damaged = file("damaged.gen", WithoutLineFeeds());
    const QString reference = file("stock.gen", Sound());
    // With -o - the genome bytes go to standard output and the report moves to standard error, so
    // the two never mix.
    const auto run = RunTool({QStringLiteral("repair"), damaged, QStringLiteral("--reference"),
                              reference, QStringLiteral("-o"), QStringLiteral("-")});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Bytes(run.out.begin(), run.out.end()), Sound());
    EXPECT_NE(run.err.find("restored\tline-feeds-removed"), std::string::npos);
}

} // namespace
} // namespace hw::cli::test

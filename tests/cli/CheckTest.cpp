/*
 * Tests the genome check at two levels: CheckGenomeRules on genomes built in memory, and the check
 * command run through RunTool on gene files written to each test's temporary folder. The core
 * tests compare only the findings under the kind, length and read-back codes, each as gene index,
 * code and message, so the other rules cannot disturb them. The command tests read the
 * tab-separated lines, the exit status (0 passed, 1 failed by its findings, 2 stopped by a file it
 * cannot use or a wrong option) and the JSON form. A last test ties the documented severity table
 * to FindingSeverities.
 */
#include "CliTestSupport.h"
#include "core/check/FindingCodes.h"
#include "core/check/FindingSeverity.h"
#include "core/check/GenomeCheck.h"
#include "core/genome/ReadBackCheck.h"
#include "core/notes/GeneNotesFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <set>
#include <sstream>

namespace hw::cli::test {
namespace {

using hw::test::Ascii;
using hw::test::GeneSpec;
using hw::test::GenomeBytes;
using hw::test::MakeGenome;

// A receptor (type 1, subtype 0) with the 8 data bytes the check expects of a receptor, so it
// draws no kind or length finding.
const GeneSpec kGoodReceptor{1, 0, 3, Bytes(8, 0x01)};
// The same kind with 6 bytes, which draws the data-length finding "Expected 8 ... found 6".
const GeneSpec kShortReceptor{1, 0, 4, Bytes(6, 0x01)};
// In a V1 genome this organ gene draws kind-not-in-version; in V2 it draws no kind or length
// finding.
const GeneSpec kBodyOrgan{3, 0, 2, Bytes(5, 0x80)}; // a V2 kind
// Type 2 subtype 7 behaves like the organ: refused in V1, accepted with its 2 bytes in V2.
const GeneSpec kPigmentBleed{2, 7, 1, Bytes(2, 0x80)};
// Type 4 here, and subtype 8 of type 2 below, have no description, so each draws kind-unknown;
// their empty data adds no length finding.
const GeneSpec kUnknownType{4, 0, 0, {}};
const GeneSpec kUnknownSubtype{2, 8, 0, {}};
// The genus gene with 9 zero bytes; a genome without it draws the genome-wide genus-missing error.
const GeneSpec kGenus{2, 1, 1, Bytes(9, 0)};

// The findings the check has always made, and still makes in the same words: genes the editor
// asks about before editing them, and genes that would not read back.
struct KindFinding {
    // Empty for findings about the genome as a whole, such as the one an empty V1 genome draws.
    std::optional<std::size_t> gene;
    std::string code;
    std::string message;
    // Defaulted equality lets a whole expected list, order included, be compared with one
    // EXPECT_EQ.
    bool operator==(const KindFinding&) const = default;
};

// Runs every rule of the check and keeps, in the order CheckGenomeRules gives them, only the
// findings under these four codes, copying each code into a std::string so the lists compare by
// value.
std::vector<KindFinding> KindFindings(const Genome& genome)
{
    const std::set<std::string_view> codes = {finding::kKindUnknown, finding::kKindNotInVersion,
                                              finding::kDataLength, finding::kReadBack};
    std::vector<KindFinding> found;
    for (const GenomeFinding& finding : CheckGenomeRules(genome)) {
        if (codes.count(finding.code) != 0)
            found.push_back({finding.gene, std::string(finding.code), finding.message});
    }
    return found;
}

// Eight genes, one case each; the first receptor is well formed, and the last differs from it only
// in its marker, so its one finding comes from that.
TEST(GenomeCheck, ReportsKindsLengthsAndGenesThatWouldNotReadBack)
{
    auto genome = MakeGenome(kGenomeV1, {kGoodReceptor,
                                         kShortReceptor,
                                         kBodyOrgan,
                                         kUnknownType,
                                         kPigmentBleed,
                                         kUnknownSubtype,
                                         {1, 2, 5, Ascii("xxgendxxx")},
                                         kGoodReceptor});
    // Changing the first byte of the header's marker leaves kind and data alone, so gene 7 draws
    // only the read-back finding.
    genome->gene(7).header[0] = 'G';

    using namespace finding;
    // Findings come in gene order; gene 6's nine bytes hold "gend" at offset 2, which the
    // read-back rule reports.
    const std::vector<KindFinding> expected = {
        {1, kDataLength, "Expected 8 bytes gene data; found 6 bytes."},
        {2, kKindNotInVersion, "Genes of this kind should not appear in V1!"},
        {3, kKindUnknown, "Gene description not found!"},
        {4, kKindNotInVersion, "Genes of this kind should not appear in V1!"},
        {5, kKindUnknown, "Gene description not found!"},
        {6, kReadBack,
         "will not read back: its data holds \"gend\" at offset 2, where the genome would end"},
        {7, kReadBack, "will not read back: its marker is not \"gene\""},
    };
    EXPECT_EQ(KindFindings(*genome), expected);
}

TEST(GenomeCheck, JudgesEachGeneByTheGenomesVersion)
{
    // The organ and pigment-bleed genes refused in V1 pass here, while kind 2/2/1 is held to 3
    // bytes in V2, so its 2-byte copy at index 3 is the one finding.
    auto v2 = MakeGenome(kGenomeV2, {kGoodReceptor,
                                     kBodyOrgan,
                                     kPigmentBleed,
                                     {2, 2, 1, Bytes(2, 0x00)}}); // appearance: 3 bytes in V2
    const std::vector<KindFinding> expected = {
        {3, finding::kDataLength, "Expected 3 bytes gene data; found 2 bytes."}};
    EXPECT_EQ(KindFindings(*v2), expected);
}

TEST(GenomeCheck, AGeneCanHaveTwoFindings)
{
    // A 4-byte gene of kind 1/2/5 in V2 is both too short (9 expected) and holds the marker at
    // offset 0; the length finding comes before the read-back one.
    auto genome = MakeGenome(kGenomeV2, {{1, 2, 5, Ascii("gene")}});
    const auto findings = KindFindings(*genome);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].message, "Expected 9 bytes gene data; found 4 bytes.");
    EXPECT_EQ(findings[1].message, "will not read back: its data holds \"gene\" at offset 0, "
                                   "where another gene would begin");
}

TEST(GenomeCheck, AnEmptyV1GenomeCannotBeReadBack)
{
    // A V1 genome with no genes draws one genome-wide read-back finding; an empty V2 genome draws
    // none of the four codes.
    Genome v1(kGenomeV1);
    const std::vector<KindFinding> expected = {
        {std::nullopt, finding::kReadBack, UnreadableEmptyV1Text()}};
    EXPECT_EQ(KindFindings(v1), expected);
    EXPECT_TRUE(KindFindings(Genome(kGenomeV2)).empty());
}

using CheckCommand = CliTest;

// Each line has six tab-separated fields: the gene's 1-based position, its header bytes, its kind
// as number and name at each level, severity, code and message; genome-wide findings put "-" in
// the first three. Here the missing genus comes first, then gene 2, the short receptor, and gene
// 3, the organ refused in V1; the well-formed receptor draws nothing, and the errors make the
// status 1.
TEST_F(CheckCommand, PrintsOneLinePerFindingWithItsSeverity)
{
    const GeneSpec receptor{1, 0, 3, {0, 0, 0, 0x3A, 0, 0, 0, 0}};
    const GeneSpec shortReceptor{1, 0, 4, {0, 0, 0, 0x3A, 0, 0}};
    const QString genome =
        file("v1.gen", GenomeBytes(kGenomeV1, {receptor, shortReceptor, kBodyOrgan}));
    const auto run = RunTool({QStringLiteral("check"), genome});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "-\t-\t-\terror\tgenus-missing\tThe genome has no genus gene.\n"
                       "2\tgene 01 00 04 00 00 00\t01 biochemistry / 00 receptors / 04 drive - "
                       "coldness\terror\tdata-length\tExpected 8 bytes gene data; found 6 "
                       "bytes.\n"
                       "3\tgene 03 00 02 00 00 00\t03 unknown / 00 unknown / 02 unknown\terror\t"
                       "kind-not-in-version\tGenes of this kind should not appear in V1!\n");
}

TEST_F(CheckCommand, ACleanGenomePrintsNothingAndExitsZero)
{
    const GeneSpec receptor{1, 0, 3, {0, 0, 0, 0x46, 0, 0, 0, 0}};
    // A genus, then an organ, then a receptor after it draw no finding, so the command prints
    // nothing on either stream and exits 0.
    const QString genome =
        file("v2.gen", GenomeBytes(kGenomeV2, {kGenus, {3, 0, 2, Bytes(5, 0)}, receptor}));
    const auto run = RunTool({QStringLiteral("check"), genome});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

// Each rule of the genome check reaches the command line under its code.
TEST_F(CheckCommand, ReportsTheGenomeChecksCodes)
{
    const GeneSpec receptor{1, 0, 3, {0, 0, 0, 0x46, 0, 0, 0, 0}};
    GeneSpec staged = receptor;
    staged.id = 5;
    staged.activeSince = 7;
    // A receptor before any organ, the genus second, a copy with id 5 and stage 7, and a second
    // organ last; the expected codes are listed in the order the lines print them.
    const QString genome = file(
        "v2.gen",
        GenomeBytes(kGenomeV2,
                    {receptor, kGenus, {3, 0, 2, Bytes(5, 0)}, staged, {3, 0, 3, Bytes(5, 0)}}));
    const auto run = RunTool({QStringLiteral("check"), genome});
    EXPECT_EQ(run.code, 1);
    std::vector<std::string> codes;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        const auto fields = QString::fromStdString(line).split(QLatin1Char('\t'));
        // The code is the next-to-last field, just before the message.
        codes.push_back(fields.at(fields.size() - 2).toStdString());
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"before-first-organ", "genus-not-first",
                                               "life-stage", "organ-empty"}))
        << run.out;
}

// The notes beside a genome, or those --notes names, are checked with it: notes of genes the
// genome does not hold come with the findings about the genome as a whole, before the genes'.
TEST_F(CheckCommand, ChecksTheNotesBesideTheGenomeOrThoseNamed)
{
    const GeneSpec shortReceptor{1, 0, 4, {0, 0, 0, 0x3A, 0, 0}};
    // Naming the genome norn.gen puts norn.gno, written next, beside it, where the command picks
    // it up without --notes.
    const QString genome =
        file("norn.gen", GenomeBytes(kGenomeV2, {kGenus, {3, 0, 2, Bytes(5, 0)}, shortReceptor}));
    GeneNotes notes;
    // The first note is about the short receptor the genome holds; the second, 01/00/09, matches
    // no gene and is reported as Note 2.
    notes.entries = {{1, 0, 4, "held", ""}, {1, 0, 9, "not held", ""}};
    ASSERT_TRUE(SaveGeneNotesFile(path("norn.gno"), notes));
    GeneNotes otherNotes;
    // These notes name only the genus, which the genome holds, so naming them leaves no orphan
    // line.
    otherNotes.entries = {{2, 1, 1, "genus", ""}};
    ASSERT_TRUE(SaveGeneNotesFile(path("other.gno"), otherNotes));
    // An orphaned note is a genome-wide finding: "-" in the first three fields, severity note.
    const std::string orphaned = "-\t-\t-\tnote\tnotes-orphaned\tNote 2 is about gene "
                                 "01/00/09, which the genome does not hold.\n";
    // The short receptor is the third gene, and its V2 header shows one byte more than the V1
    // headers printed in the test above.
    const std::string shortLine = "3\tgene 01 00 04 00 00 00 00\t01 biochemistry / 00 "
                                  "receptors / 04 drive - coldness\terror\tdata-length\t"
                                  "Expected 8 bytes gene data; found 6 bytes.\n";

    struct Case {
        const char* name;
        QStringList arguments;
        std::string out;
    };
    // Naming notes replaces those beside the genome, so only the beside case prints the orphan
    // line; in both the data-length error makes the status 1.
    for (const Case& c : {
             Case{"beside", {QStringLiteral("check"), genome}, orphaned + shortLine},
             Case{"named",
                  {QStringLiteral("check"), QStringLiteral("--notes"), path("other.gno"), genome},
                  shortLine},
         }) {
        const auto run = RunTool(c.arguments);
        EXPECT_EQ(run.code, 1) << c.name;
        EXPECT_EQ(run.out, c.out) << c.name;
        EXPECT_EQ(run.err, "") << c.name;
    }

    // Notes that cannot be read stop the check as a genome that cannot be read does.
    const QString broken = file("broken.gno", Bytes{2, 0});
    const auto run = RunTool({QStringLiteral("check"), QStringLiteral("--notes"), broken, genome});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(QString::fromStdString(run.err).startsWith(broken + QStringLiteral(": ")))
        << run.err;
}

// The exit status follows the most severe finding and --fail-on; every line has the same
// fields whatever the finding is about.
TEST_F(CheckCommand, ExitsByTheSeverityOfWhatItFinds)
{
    // A note: a receptor of a chemical V2 leaves unnamed, as the game's own genomes have.
    const GeneSpec unnamed{1, 0, 3, {0, 0, 0, 0xC8, 0, 0, 0, 0}};
    GeneSpec staged{1, 0, 5, {0, 0, 0, 0x46, 0, 0, 0, 0}};
    staged.activeSince = 7; // a warning: a life stage beyond 6
    // notes.gen draws only the note on the unnamed receptor; warnings.gen adds the staged gene's
    // warning; errors.gen has no genus and holds the staged gene.
    const QString notes = file("notes.gen", GenomeBytes(kGenomeV2, {kGenus, kBodyOrgan, unnamed}));
    const QString warnings =
        file("warnings.gen", GenomeBytes(kGenomeV2, {kGenus, kBodyOrgan, unnamed, staged}));
    const QString errors = file("errors.gen", GenomeBytes(kGenomeV2, {kBodyOrgan, staged}));
    struct Case {
        const char* name;
        QString genome;
        const char* failOn; // nullptr: the default
        int code;
    };
    // The default threshold fails on warnings and passes on notes: a note fails only with
    // --fail-on note, and a warning passes with --fail-on error.
    for (const Case& c : {
             Case{"notes pass by default", notes, nullptr, 0},
             Case{"notes fail on note", notes, "note", 1},
             Case{"a warning fails by default", warnings, nullptr, 1},
             Case{"a warning passes on error", warnings, "error", 0},
             Case{"an error fails on error", errors, "error", 1},
         }) {
        QStringList arguments{QStringLiteral("check")};
        if (c.failOn != nullptr)
            arguments << QStringLiteral("--fail-on") << QString::fromLatin1(c.failOn);
        const auto run = RunTool(arguments << c.genome);
        EXPECT_EQ(run.code, c.code) << c.name;
        EXPECT_EQ(run.err, "") << c.name;
        std::istringstream lines(run.out);
        std::size_t count = 0;
        // Every line must hold five tabs, whatever its finding; the count makes sure each genome
        // printed at least one line.
        for (std::string line; std::getline(lines, line); ++count)
            EXPECT_EQ(QString::fromStdString(line).count(QLatin1Char('\t')), 5) << line;
        EXPECT_GT(count, 0u) << c.name;
    }
    // Collects the severity, the fourth field, of each line of a default run.
    const auto severities = [&](const QString& genome) {
        std::vector<std::string> found;
        std::istringstream lines(RunTool({QStringLiteral("check"), genome}).out);
        for (std::string line; std::getline(lines, line);)
            found.push_back(
                QString::fromStdString(line).split(QLatin1Char('\t')).at(3).toStdString());
        return found;
    };
    EXPECT_EQ(severities(warnings), (std::vector<std::string>{"note", "warning"}));
    EXPECT_EQ(severities(errors),
              (std::vector<std::string>{"error", "warning"})); // no genus; the stage

    // An unknown --fail-on value gives status 2, and the error names the three accepted values and
    // the one given.
    const auto wrong = RunTool(
        {QStringLiteral("check"), QStringLiteral("--fail-on"), QStringLiteral("fatal"), notes});
    EXPECT_EQ(wrong.code, 2);
    EXPECT_NE(wrong.err.find("--fail-on takes error, warning or note, not \"fatal\"."),
              std::string::npos)
        << wrong.err;
}

// --baseline: what the child has that its parents do not, by gene identity and code.
TEST_F(CheckCommand, ABaselineLeavesOnlyWhatTheGenomeAdded)
{
    const GeneSpec receptor{1, 0, 3, {0, 0, 0, 0x46, 0, 0, 0, 0}};
    GeneSpec staged = receptor;
    staged.activeSince = 7;
    // A second staged receptor, id 6, which neither parent carries.
    GeneSpec otherStaged{1, 0, 6, {0, 0, 0, 0x46, 0, 0, 0, 0}};
    otherStaged.activeSince = 7;
    // The mother carries the staged receptor already; the child adds a second staged gene.
    const QString mother = file("mother.gen", GenomeBytes(kGenomeV2, {kGenus, kBodyOrgan, staged}));
    const QString father =
        file("father.gen", GenomeBytes(kGenomeV2, {kGenus, kBodyOrgan, receptor}));
    const QString child =
        file("child.gen", GenomeBytes(kGenomeV2, {kGenus, kBodyOrgan, staged, otherStaged}));
    const auto plain = RunTool({QStringLiteral("check"), child});
    // Without a baseline, the child's two staged genes give two life-stage lines.
    EXPECT_EQ(std::count(plain.out.begin(), plain.out.end(), '\n'), 2) << plain.out;

    const auto withFather =
        RunTool({QStringLiteral("check"), QStringLiteral("--baseline"), father, child});
    // The father's receptor has no stage and so no finding, which takes nothing away: two lines
    // remain.
    EXPECT_EQ(std::count(withFather.out.begin(), withFather.out.end(), '\n'), 2) << withFather.out;
    const auto withParents = RunTool({QStringLiteral("check"), QStringLiteral("--baseline"), mother,
                                      QStringLiteral("--baseline"), father, child});
    // With both parents, the mother's identical staged gene cancels the child's; the fourth gene's
    // warning is left and still fails by the default threshold.
    EXPECT_EQ(withParents.code, 1);
    EXPECT_EQ(withParents.out.rfind("4\t", 0), 0u) << withParents.out; // only the added gene
    EXPECT_EQ(std::count(withParents.out.begin(), withParents.out.end(), '\n'), 1);
    // Against itself, nothing is new: the check passes.
    const auto itself =
        RunTool({QStringLiteral("check"), QStringLiteral("--baseline"), child, child});
    EXPECT_EQ(itself.code, 0);
    EXPECT_EQ(itself.out, "");

    // A baseline of another version, or one that cannot be read, stops the check.
    const QString v1 = file("v1.gen", GenomeBytes(kGenomeV1, {receptor}));
    // A V1 baseline for a V2 child gives status 2 and an error naming the baseline file.
    const auto other = RunTool({QStringLiteral("check"), QStringLiteral("--baseline"), v1, child});
    EXPECT_EQ(other.code, 2);
    EXPECT_NE(other.err.find("v1.gen: the baseline is of another version"), std::string::npos)
        << other.err;
    const auto missing =
        RunTool({QStringLiteral("check"), QStringLiteral("--baseline"), path("absent.gen"), child});
    // A baseline path with no file behind it also gives status 2 and names the path.
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("absent.gen"), std::string::npos) << missing.err;
}

// The JSON form carries each finding's severity, the threshold and whether the check passed.
TEST_F(CheckCommand, JsonCarriesSeverities)
{
    GeneSpec staged{1, 0, 3, {0, 0, 0, 0x46, 0, 0, 0, 0}};
    staged.activeSince = 7;
    // One warning only: with --fail-on error the check passes, status 0, yet is not clean, and the
    // JSON keeps these apart as "passed" and "clean".
    const QString genome = file("v2.gen", GenomeBytes(kGenomeV2, {kGenus, kBodyOrgan, staged}));
    const auto run = RunTool({QStringLiteral("check"), QStringLiteral("--json"),
                              QStringLiteral("--fail-on"), QStringLiteral("error"), genome});
    EXPECT_EQ(run.code, 0);
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    EXPECT_EQ(root.value(QStringLiteral("fail_on")).toString(), QStringLiteral("error"));
    EXPECT_TRUE(root.value(QStringLiteral("passed")).toBool());
    EXPECT_FALSE(root.value(QStringLiteral("clean")).toBool());
    const QJsonArray findings = root.value(QStringLiteral("findings")).toArray();
    ASSERT_EQ(findings.size(), 1);
    const QJsonObject finding = findings.at(0).toObject();
    // JSON indexes count from 0: the staged third gene, printed as 3 in the text lines, is index 2
    // here.
    EXPECT_EQ(finding.value(QStringLiteral("index")).toInt(), 2);
    EXPECT_EQ(finding.value(QStringLiteral("code")).toString(), QStringLiteral("life-stage"));
    EXPECT_EQ(finding.value(QStringLiteral("severity")).toString(), QStringLiteral("warning"));
    EXPECT_TRUE(finding.contains(QStringLiteral("message")));
}

// docs/cli-json.md gives every code its severity as the core's table does.
TEST(CheckDocumentation, GivesEachCodeItsSeverity)
{
    // HW_DOCS_DIR is supplied to the build; the file must open or the test stops.
    QFile docs(QStringLiteral(HW_DOCS_DIR "/cli-json.md"));
    ASSERT_TRUE(docs.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(docs.readAll());
    // Each code of the core's table must appear in the docs as the exact row "| `code` | severity
    // |", so a renamed code or changed severity fails here; the code is built from its data and
    // size.
    for (const CodeSeverity& entry : FindingSeverities()) {
        const QString row = QStringLiteral("| `%1` | %2 |")
                                .arg(QString::fromUtf8(entry.code.data(),
                                                       static_cast<qsizetype>(entry.code.size())),
                                     QString::fromUtf8(SeverityName(entry.severity).data()));
        EXPECT_TRUE(text.contains(row)) << row.toStdString();
    }
}

} // namespace
} // namespace hw::cli::test

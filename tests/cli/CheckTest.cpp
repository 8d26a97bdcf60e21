#include "CliTestSupport.h"
#include "core/check/FindingCodes.h"
#include "core/check/GenomeCheck.h"
#include "core/genome/ReadBackCheck.h"
#include "core/notes/GeneNotesFile.h"

#include <set>
#include <sstream>

namespace hw::cli::test {
namespace {

using hw::test::Ascii;
using hw::test::GeneSpec;
using hw::test::GenomeBytes;
using hw::test::MakeGenome;

const GeneSpec kGoodReceptor{1, 0, 3, Bytes(8, 0x01)};
const GeneSpec kShortReceptor{1, 0, 4, Bytes(6, 0x01)};
const GeneSpec kBodyOrgan{3, 0, 2, Bytes(5, 0x80)}; // a V2 kind
const GeneSpec kPigmentBleed{2, 7, 1, Bytes(2, 0x80)};
const GeneSpec kUnknownType{4, 0, 0, {}};
const GeneSpec kUnknownSubtype{2, 8, 0, {}};
const GeneSpec kGenus{2, 1, 1, Bytes(9, 0)};

// The findings the check has always made, and still makes in the same words: genes the editor
// asks about before editing them, and genes that would not read back.
struct KindFinding {
    std::optional<std::size_t> gene;
    std::string code;
    std::string message;
    bool operator==(const KindFinding&) const = default;
};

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
    genome->gene(7).header[0] = 'G';

    using namespace finding;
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
    auto genome = MakeGenome(kGenomeV2, {{1, 2, 5, Ascii("gene")}});
    const auto findings = KindFindings(*genome);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].message, "Expected 9 bytes gene data; found 4 bytes.");
    EXPECT_EQ(findings[1].message, "will not read back: its data holds \"gene\" at offset 0, "
                                   "where another gene would begin");
}

TEST(GenomeCheck, AnEmptyV1GenomeCannotBeReadBack)
{
    Genome v1(kGenomeV1);
    const std::vector<KindFinding> expected = {
        {std::nullopt, finding::kReadBack, UnreadableEmptyV1Text()}};
    EXPECT_EQ(KindFindings(v1), expected);
    EXPECT_TRUE(KindFindings(Genome(kGenomeV2)).empty());
}

using CheckCommand = CliTest;

TEST_F(CheckCommand, PrintsOneLinePerFindingAndExitsOneWhenThereAreAny)
{
    const GeneSpec receptor{1, 0, 3, {0, 0, 0, 0x3A, 0, 0, 0, 0}};
    const GeneSpec shortReceptor{1, 0, 4, {0, 0, 0, 0x3A, 0, 0}};
    const QString genome =
        file("v1.gen", GenomeBytes(kGenomeV1, {receptor, shortReceptor, kBodyOrgan}));
    const auto run = RunTool({QStringLiteral("check"), genome});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "genus-missing\tThe genome has no genus gene.\n"
                       "2\tgene 01 00 04 00 00 00\t01 biochemistry / 00 receptors / 04 drive - "
                       "coldness\tdata-length\tExpected 8 bytes gene data; found 6 bytes.\n"
                       "3\tgene 03 00 02 00 00 00\t03 unknown / 00 unknown / 02 unknown\t"
                       "kind-not-in-version\tGenes of this kind should not appear in V1!\n");
}

TEST_F(CheckCommand, ACleanGenomePrintsNothingAndExitsZero)
{
    const GeneSpec receptor{1, 0, 3, {0, 0, 0, 0x46, 0, 0, 0, 0}};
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
    const QString genome =
        file("norn.gen", GenomeBytes(kGenomeV2, {kGenus, {3, 0, 2, Bytes(5, 0)}, shortReceptor}));
    GeneNotes notes;
    notes.entries = {{1, 0, 4, "held", ""}, {1, 0, 9, "not held", ""}};
    ASSERT_TRUE(SaveGeneNotesFile(path("norn.gno"), notes));
    GeneNotes otherNotes;
    otherNotes.entries = {{2, 1, 1, "genus", ""}};
    ASSERT_TRUE(SaveGeneNotesFile(path("other.gno"), otherNotes));
    const std::string orphaned = "notes-orphaned\tNote 2 is about gene 01/00/09, which the "
                                 "genome does not hold.\n";
    const std::string shortLine = "3\tgene 01 00 04 00 00 00 00\t01 biochemistry / 00 "
                                  "receptors / 04 drive - coldness\tdata-length\tExpected 8 "
                                  "bytes gene data; found 6 bytes.\n";

    struct Case {
        const char* name;
        QStringList arguments;
        std::string out;
    };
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

} // namespace
} // namespace hw::cli::test

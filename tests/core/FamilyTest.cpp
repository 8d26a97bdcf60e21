/*
 * Checks how a breeder's folder of genome files is read into a family. Each readable genome
 * becomes a member carrying its parents' monikers from the first genus gene, links to the parents
 * found in the folder, a generation, comparison counts against those parents and a count of
 * damaged genes. Files that fail to parse go to unreadable, and monikers held by more than one
 * file go to repeated. Most tests read the three-generation fixture with ReadFamily, varying
 * recursion, threads, progress and cancellation; the last tests call ReadGenusMonikers and
 * AssignGenerations directly on genomes and members built in place.
 */
#include "core/family/Family.h"

#include "FamilyFolder.h"
#include "TestGenomes.h"
#include "core/family/FamilyMessages.h"
#include "core/family/GenusMonikers.h"
#include "core/genome/GenomeFile.h"
#include "core/genome/GenomeMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// A breeder's folder read as a family (the folder: FamilyFolder.h).
namespace hw {
namespace {

using test::Concentration;
using test::Founder;
using test::Genus;
using test::kGenusSubtype;
using test::kGenusType;
using FamilyFolder = test::ThreeGenerationFolder;

// One expected member, in the order of the FamilyMember fields ExpectRows checks; in these tables
// counts is empty for founders and for children with a parent outside the folder.
struct Row {
    const char* file;
    const char* moniker;
    std::optional<std::string> mother;
    std::optional<std::string> father;
    std::optional<std::string> motherFile; // the parent found in the folder
    std::optional<std::string> fatherFile;
    int generation;
    std::optional<FamilyCounts> counts; // mutated, new, duplicate, missing, crossovers
    std::size_t genes;
};

// Turns an optional QString into an optional std::string so gtest can compare and print it beside
// a Row; an empty optional stays empty.
std::optional<std::string> Str(const std::optional<QString>& text)
{
    return text ? std::optional<std::string>(text->toStdString()) : std::nullopt;
}

// Compares members with rows index by index, so the rows must follow the order in which ReadFamily
// returns the members.
void ExpectRows(const Family& family, const std::vector<Row>& rows)
{
    // Asserting the size first ends the check before the loop could index past either vector.
    ASSERT_EQ(family.members.size(), rows.size());
    // Maps a parent's member index to that member's file path, or to none when no parent member
    // was linked; at() throws on an index outside members.
    auto fileOf = [&](std::optional<std::size_t> member) -> std::optional<std::string> {
        if (!member)
            return std::nullopt;
        return family.members.at(*member).file.toStdString();
    };
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const FamilyMember& got = family.members[index];
        const Row& want = rows[index];
        SCOPED_TRACE(want.file);
        EXPECT_EQ(got.file.toStdString(), want.file);
        EXPECT_EQ(got.moniker.toStdString(), want.moniker);
        EXPECT_EQ(Str(got.mother), want.mother);
        EXPECT_EQ(Str(got.father), want.father);
        EXPECT_EQ(fileOf(got.motherMember), want.motherFile);
        EXPECT_EQ(fileOf(got.fatherMember), want.fatherFile);
        EXPECT_EQ(got.generation, want.generation);
        EXPECT_EQ(got.counts, want.counts);
        EXPECT_EQ(got.geneCount, want.genes);
        // Every member must carry an empty comparisonFailure, founders included.
        EXPECT_EQ(got.comparisonFailure, "");
    }
}

// The genus gene of every child differs from its parents' (it names them), so it counts as
// mutated once in each child.
TEST_F(FamilyFolder, ReadsThreeGenerationsWithTheirParentsAndOrigins)
{
    // Recursive reading takes in sub1 and sub2, so IVAN is found twice and JANE's father can be
    // linked.
    const auto family = ReadFamily(m_dir.path(), {.recursive = true});
    ASSERT_TRUE(family.ok()) << family.error();
    const std::nullopt_t none = std::nullopt;
    // FRED's gene count is derived: the 9 genes less the lost gene 6, plus the copy of gene 0 and
    // the new gene, make 10; EMMA's two mutated genes are its genus gene and gene 6. HUGO has no
    // counts since ZZZZ is not in the folder, and JANE's father resolves to sub1/IVAN.gen, the
    // first of the two IVAN files.
    ExpectRows(family.value(),
               {
                   {"ANNA.gen", "ANNA", none, none, none, none, 0, none, 9},
                   {"BERT.gen", "BERT", none, none, none, none, 0, none, 9},
                   {"CARL.gen", "CARL", none, none, none, none, 0, none, 9},
                   {"DORA.gen", "DORA", none, none, none, none, 0, none, 9},
                   {"EMMA.gen", "EMMA", "ANNA", "BERT", "ANNA.gen", "BERT.gen", 1,
                    FamilyCounts{2, 0, 0, 0, 1}, 9},
                   {"FRED.gen", "FRED", "CARL", "DORA", "CARL.gen", "DORA.gen", 1,
                    FamilyCounts{1, 1, 1, 2, 3}, 10},
                   {"GINA.gen", "GINA", "EMMA", "FRED", "EMMA.gen", "FRED.gen", 2,
                    FamilyCounts{1, 0, 0, 2, 1}, 9},
                   {"HUGO.gen", "HUGO", "EMMA", "ZZZZ", "EMMA.gen", none, 2, none, 9},
                   {"JANE.gen", "JANE", "DORA", "IVAN", "DORA.gen", "sub1/IVAN.gen", 1,
                    FamilyCounts{1, 0, 0, 0, 0}, 9},
                   {"sub1/IVAN.gen", "IVAN", none, none, none, none, 0, none, 9},
                   {"sub2/IVAN.gen", "IVAN", none, none, none, none, 0, none, 10},
               });
    // Member 2 is CARL, built as a founder of species 1; the rows table does not check species.
    EXPECT_EQ(family->members[2].species, std::optional<std::uint8_t>(1)); // CARL

    // Only BAD1.gen is unreadable: the text file and the folder named like a genome show up
    // neither here nor among the eleven members.
    ASSERT_EQ(family->unreadable.size(), 1u);
    EXPECT_EQ(family->unreadable[0].file, QStringLiteral("BAD1.gen"));
    EXPECT_EQ(family->unreadable[0].failure.message, msg::kIllegalFileFormat);

    // The two IVAN files share a moniker, so they form one repeated entry listing member indices 9
    // and 10.
    ASSERT_EQ(family->repeated.size(), 1u);
    EXPECT_EQ(family->repeated[0].moniker, QStringLiteral("IVAN"));
    EXPECT_EQ(family->repeated[0].members, (std::vector<std::size_t>{9, 10}));
}

TEST_F(FamilyFolder, WithoutSubfoldersTheirParentsAreOutside)
{
    // Without the recursive option only the nine top-level genomes are read, so JANE, last at
    // index 8, names IVAN but links no father, is still generation 1 through DORA alone, and gets
    // no counts.
    const auto family = ReadFamily(m_dir.path());
    ASSERT_TRUE(family.ok()) << family.error();
    ASSERT_EQ(family->members.size(), 9u);
    const FamilyMember& jane = family->members[8];
    EXPECT_EQ(jane.moniker, QStringLiteral("JANE"));
    EXPECT_EQ(Str(jane.father), std::optional<std::string>("IVAN"));
    EXPECT_FALSE(jane.fatherMember.has_value());
    EXPECT_EQ(jane.generation, 1);
    EXPECT_FALSE(jane.counts.has_value());
    // With the subfolders unread no moniker repeats, while BAD1.gen stays the one unreadable file.
    EXPECT_TRUE(family->repeated.empty());
    EXPECT_EQ(family->unreadable.size(), 1u);
}

TEST_F(FamilyFolder, OneThreadAndManyGiveTheSameFamily)
{
    // Reads the same folder with one thread and with eight; members must match index by index in
    // file, generation and counts, so neither order nor results may depend on the thread count.
    const auto one = ReadFamily(m_dir.path(), {.recursive = true, .threads = 1});
    const auto many = ReadFamily(m_dir.path(), {.recursive = true, .threads = 8});
    ASSERT_TRUE(one.ok() && many.ok());
    ASSERT_EQ(one->members.size(), many->members.size());
    for (std::size_t index = 0; index < one->members.size(); ++index) {
        EXPECT_EQ(one->members[index].file, many->members[index].file);
        EXPECT_EQ(one->members[index].generation, many->members[index].generation);
        EXPECT_EQ(one->members[index].counts, many->members[index].counts);
    }
}

// Two steps a file (loading, comparing), counted up one at a time to the total, which is known
// from the first report.
TEST_F(FamilyFolder, ReportsProgressUpToTheTotal)
{
    // Each callback call is recorded as its step number and the total it announced.
    std::vector<std::size_t> done;
    std::vector<std::size_t> totals;
    const auto family =
        ReadFamily(m_dir.path(), {.recursive = true}, [&](std::size_t step, std::size_t total) {
            done.push_back(step);
            totals.push_back(total);
        });
    ASSERT_TRUE(family.ok());
    // Twelve files at two steps each give 24 reports, numbered 1 through 24, every one announcing
    // a total of 24.
    constexpr std::size_t kFiles = 12; // eleven genomes and BAD1.gen
    ASSERT_EQ(done.size(), 2 * kFiles);
    for (std::size_t index = 0; index < done.size(); ++index) {
        EXPECT_EQ(done[index], index + 1);
        EXPECT_EQ(totals[index], 2 * kFiles);
    }
}

TEST_F(FamilyFolder, CancelledReadEndsWithItsMessage)
{
    // The first progress report sets cancel while two threads read, and the read must then fail
    // with the cancellation message rather than return a family.
    FamilyCancel cancel{false};
    std::size_t reports = 0;
    const auto family = ReadFamily(
        m_dir.path(), {.recursive = true, .threads = 2},
        [&](std::size_t, std::size_t) {
            ++reports;
            cancel = true;
        },
        &cancel);
    ASSERT_FALSE(family.ok());
    EXPECT_EQ(family.error(), msg::kFamilyCancelled);
    // Each file's loading is accounted for (most of them skipped); the comparisons never start.
    EXPECT_EQ(reports, 12u);
}

TEST(Family, AFolderThatIsNotThereIsAFailure)
{
    // Both a path with nothing there and a path to a regular file must be refused as not a folder.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file.gen"));
    // Opening for writing creates file.gen empty, so the second case is an existing file rather
    // than a missing one.
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    for (const QString& name : {dir.filePath(QStringLiteral("missing")), file}) {
        const auto family = ReadFamily(name);
        ASSERT_FALSE(family.ok()) << name.toStdString();
        EXPECT_EQ(family.error(), msg::kFamilyNotAFolder);
    }
}

TEST(Family, EmptyFolderIsAnEmptyFamily)
{
    QTemporaryDir dir;
    // An empty folder is a success with no members and no unreadable files, not an error.
    const auto family = ReadFamily(dir.path());
    ASSERT_TRUE(family.ok());
    EXPECT_TRUE(family->members.empty());
    EXPECT_TRUE(family->unreadable.empty());
}

// Each member counts the genes a text-mode transfer damaged in its own file; a damaged file is
// still a member, its genes read as they stand.
TEST(Family, CountsTheGenesATransferDamagedInEachFile)
{
    using test::ConcentrationSpec;
    using test::GenusSpec;
    using test::WithReplacementCharacter;
    QTemporaryDir dir;
    // Writes a three-gene V2 genome as raw bytes after damaging the data of genes 1 through
    // damaged; gene 0, the genus gene, stays whole, and damaged must stay below the gene count of
    // 3.
    auto write = [&](const char* name, std::vector<test::GeneSpec> genes, std::size_t damaged) {
        for (std::size_t gene = 1; gene <= damaged; ++gene)
            genes[gene].data = WithReplacementCharacter(genes[gene].data, 0);
        const test::Bytes bytes = test::GenomeBytes(kGenomeV2, genes);
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    };
    const std::vector<test::GeneSpec> genes = {GenusSpec("", ""), ConcentrationSpec(1, 0x90),
                                               ConcentrationSpec(2, 0x90)};
    write("ONE.gen", genes, 1);
    write("SOUND.gen", genes, 0);
    write("TWO.gen", genes, 2);

    const auto family = ReadFamily(dir.path());
    ASSERT_TRUE(family.ok()) << family.error();
    // Damage does not make a file unreadable; each damaged file is still a member.
    EXPECT_TRUE(family->unreadable.empty());
    std::vector<std::pair<std::string, std::size_t>> damaged;
    for (const FamilyMember& member : family->members)
        damaged.emplace_back(member.moniker.toStdString(), member.damagedGenes);
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"ONE", 1}, {"SOUND", 0}, {"TWO", 2}};
    // Members come out as ONE, SOUND, TWO with 1, 0 and 2 damaged genes, matching the numbers
    // passed to write.
    EXPECT_EQ(damaged, expected);
}

TEST(GenusMonikers, ReadsTheFirstGenusGene)
{
    struct Case {
        std::vector<std::uint8_t> data;
        std::optional<std::string> mother;
        std::optional<std::string> father;
    };
    // Each data vector is the genus gene's bytes: a leading byte, then four bytes of mother
    // moniker and four of father. A zero first moniker byte gives no parent, a moniker ends at its
    // first zero, missing bytes shorten it, and 0xC9 reads as Latin-1 É, compared here in UTF-8.
    const Case cases[] = {
        {{0, 'A', 'B', 'C', 'D', 'W', 'X', 'Y', 'Z'}, "ABCD", "WXYZ"},
        {{0, 0, 0, 0, 0, 'W', 'X', 'Y', 'Z'}, std::nullopt, "WXYZ"},      // one parent
        {{0, 'A', 0, 'C', 'D', 0, 0, 0, 0}, "A", std::nullopt},           // the text ends at a zero
        {{0, 'A', 'B'}, "AB", std::nullopt},                              // a short gene
        {{0, 0xC9, 'V', 'A', 0, 0, 0, 0, 0}, "\xC3\x89VA", std::nullopt}, // Latin-1
    };
    for (const Case& c : cases) {
        auto genome = CreateGenome(kGenomeV2);
        // A concentration gene goes first so the genus gene is not gene 0 and must be found by its
        // type, not its place.
        AppendGene(*genome, Concentration(0, 1));
        auto genus = GeneRecord::make(kGenusType, kGenusSubtype, 0, c.data.size());
        genus->data = c.data;
        AppendGene(*genome, std::move(genus));
        AppendGene(*genome, Genus(1, "LATE", "LATE")); // a second genus gene does not count
        const GenusMonikers monikers = ReadGenusMonikers(*genome);
        EXPECT_EQ(Str(monikers.mother), c.mother);
        EXPECT_EQ(Str(monikers.father), c.father);
        EXPECT_EQ(monikers.species, std::optional<std::uint8_t>(0));
    }
    // A founder whose first gene, its genus gene, is taken away has no genus gene left, so mother,
    // father and species all come back empty.
    const auto withoutGenus = Founder(1);
    withoutGenus->take(0);
    const GenusMonikers none = ReadGenusMonikers(*withoutGenus);
    EXPECT_FALSE(none.mother || none.father || none.species);
}

// Generations from parent links: a line deeper than any call stack, and loops that only edited
// genus genes make.
TEST(Family, AssignsGenerationsThroughLongLinesAndLoops)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::optional<std::size_t>, std::optional<std::size_t>>> parents;
        std::vector<int> generations;
    };
    const std::nullopt_t none = std::nullopt;
    // A generation is one more than the higher parent's: in the first case member 3 has parents at
    // generations 2 and 0, giving 3, and parentless members are 0. The other cases require the
    // same whether parents come after their children or links form a loop.
    std::vector<Case> cases = {
        {"higher parent counts", {{none, none}, {0, none}, {1, 0}, {2, 0}}, {0, 1, 2, 3}},
        {"parents after children", {{1, 2}, {2, none}, {none, none}}, {2, 1, 0}},
        {"own mother", {{0, none}, {0, 0}}, {0, 1}},
        {"two in a loop", {{1, none}, {0, none}, {0, 1}}, {1, 0, 2}},
    };
    // Member i's mother is member i+1 and the last has none, so generations run down from 99999 to
    // 0 and each member's generation depends on every member after it.
    Case line{"a line of 100000", {}, {}};
    constexpr std::size_t kLine = 100000;
    for (std::size_t index = 0; index < kLine; ++index) {
        line.parents.push_back(
            {index + 1 < kLine ? std::optional<std::size_t>(index + 1) : none, none});
        line.generations.push_back(static_cast<int>(kLine - 1 - index));
    }
    cases.push_back(std::move(line));
    for (const Case& c : cases) {
        // Members are default-built with only their parent indices set; AssignGenerations fills in
        // generation from those links alone.
        std::vector<FamilyMember> members(c.parents.size());
        for (std::size_t index = 0; index < members.size(); ++index) {
            members[index].motherMember = c.parents[index].first;
            members[index].fatherMember = c.parents[index].second;
        }
        AssignGenerations(members);
        std::vector<int> generations;
        for (const FamilyMember& member : members)
            generations.push_back(member.generation);
        EXPECT_EQ(generations, c.generations) << c.name;
    }
}

} // namespace
} // namespace hw

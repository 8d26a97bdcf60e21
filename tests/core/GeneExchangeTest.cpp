/*
 * Tests exporting a genome's selected genes to a file and importing such a file back into a
 * genome. The fixture gives each test a fresh temporary directory, a file reader and a V2 genome
 * with two genes selected; the tests then compare file bytes and before-and-after snapshots. An
 * export writes the selected genes, in chain order, in the same byte form as a genome holding only
 * those genes. An import replaces matching genes in place and marks them injected and selected,
 * and each refused import or failed file leaves the genome's snapshot as it was.
 */
#include "core/genome/GeneExchange.h"

#include "TestGenomes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hw {
namespace {

using test::Ascii;
using test::Bytes;
using test::GeneSpec;
using test::MakeGenome;
using test::Snapshot;

// The two genes that get exported also set their three trailing header values, the emitter with
// values other than the brain's and organ's, so a round trip that lost header bytes would show.
const GeneSpec kBrain{0, 0, 1, {1, 2}};
const GeneSpec kReaction{1, 2, 0x50, {3, 4, 5}, 0, 3, 0x80};
const GeneSpec kOrgan{3, 0, 5, {}};
const GeneSpec kEmitter{1, 1, 7, {6}, 2, 0x17, 0x10};

class GeneExchange : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // An unopenable file reads as empty, so a missing export fails the byte comparison instead of
    // throwing.
    static Bytes readFile(const QString& fileName)
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray all = file.readAll();
        return Bytes(all.begin(), all.end());
    }

    // A V2 genome whose second and fourth genes are selected.
    static std::unique_ptr<Genome> v2WithTwoSelected()
    {
        // Selected out of chain order, fourth then second, so that the export's order can only
        // come from the chain.
        auto genome = MakeGenome(kGenomeV2, {kBrain, kReaction, kOrgan, kEmitter});
        genome->gene(3).selected = true;
        genome->gene(1).selected = true;
        return genome;
    }

    // Created per test and removed with the fixture, so files never carry over between tests.
    QTemporaryDir m_dir;
};

TEST_F(GeneExchange, ExportWritesTheSelectedGenesInChainOrder)
{
    auto genome = v2WithTwoSelected();
    const auto before = Snapshot(*genome);
    ASSERT_TRUE(ExportSelectedGenes(path("two.gex"), *genome).ok());
    // Exporting must not alter the genome, neither its bytes nor any gene's status.
    EXPECT_EQ(readFile(path("two.gex")), test::GenomeBytes(kGenomeV2, {kReaction, kEmitter}));
    EXPECT_EQ(Snapshot(*genome), before);
}

TEST_F(GeneExchange, ImportingAnExportBackReplacesEachGeneInPlace)
{
    auto genome = v2WithTwoSelected();
    ASSERT_TRUE(ExportSelectedGenes(path("two.gex"), *genome).ok());
    const auto before = Snapshot(*genome);

    auto imported = ImportGenes(path("two.gex"), *genome);
    ASSERT_TRUE(imported.ok()) << imported.error();
    EXPECT_EQ(imported->message, "All inserted genes have been marked.");
    EXPECT_EQ(imported->steps.size(), 2u);

    const auto after = Snapshot(*genome);
    // The imported genes are identical copies, so the bytes stay the same while the replaced
    // genes' records still change and pick up the injected and selected marks; the unselected
    // genes keep record and status.
    EXPECT_EQ(after.bytes, before.bytes) << "identical copies, nothing added";
    for (std::size_t i : {1u, 3u}) {
        EXPECT_NE(after.records[i], before.records[i]) << i;
        EXPECT_TRUE(genome->gene(i).injected) << i;
        EXPECT_TRUE(genome->gene(i).selected) << i;
    }
    for (std::size_t i : {0u, 2u}) {
        EXPECT_EQ(after.records[i], before.records[i]) << i;
        EXPECT_EQ(after.status[i], before.status[i]) << i;
    }
}

// A V1 file is refused by a V2 genome before anything is changed.
TEST_F(GeneExchange, V1ExportIntoV2GenomeIsRefused)
{
    auto v1 = MakeGenome(kGenomeV1, {kBrain});
    v1->gene(0).selected = true;
    ASSERT_TRUE(ExportSelectedGenes(path("v1.gex"), *v1).ok());

    auto genome = v2WithTwoSelected();
    const auto before = Snapshot(*genome);
    auto imported = ImportGenes(path("v1.gex"), *genome);
    ASSERT_FALSE(imported.ok());
    EXPECT_EQ(imported.error(), "Import file must be V2 genome!");
    EXPECT_EQ(Snapshot(*genome), before);
}

// With nothing selected, a V1 export writes only the "gend" end marker, and importing that file
// fails as an illegal format.
TEST_F(GeneExchange, EmptyV1ExportIsTheEndMarkerAloneAndCannotBeImported)
{
    auto genome = MakeGenome(kGenomeV1, {kBrain, kOrgan});
    ASSERT_TRUE(ExportSelectedGenes(path("none.gex"), *genome).ok());
    EXPECT_EQ(readFile(path("none.gex")), Ascii("gend"));

    const auto before = Snapshot(*genome);
    auto imported = ImportGenes(path("none.gex"), *genome);
    ASSERT_FALSE(imported.ok());
    EXPECT_EQ(imported.error(), "illegal file format.");
    EXPECT_EQ(Snapshot(*genome), before);
}

// Both a missing file and a directory path fail to open for import, and exporting to the directory
// path fails with the same message.
TEST_F(GeneExchange, FileFailuresReportTheReadersAndWritersMessages)
{
    auto genome = v2WithTwoSelected();
    const auto before = Snapshot(*genome);
    for (const QString& unreadable : {path("missing.gex"), m_dir.path()}) {
        auto imported = ImportGenes(unreadable, *genome);
        ASSERT_FALSE(imported.ok()) << unreadable.toStdString();
        EXPECT_EQ(imported.error(), "Could not open the file.");
    }
    EXPECT_EQ(Snapshot(*genome), before);

    Status exported = ExportSelectedGenes(m_dir.path(), *genome);
    ASSERT_FALSE(exported.ok());
    EXPECT_EQ(exported.error(), "Could not open the file.");
}

} // namespace
} // namespace hw

/*
 * Exercises loading, saving and raw writing of genome files against a real temporary directory and
 * against in-memory and failing Qt devices. Each test gets a fresh QTemporaryDir from the fixture,
 * so file names only need to be unique within one test, and the directory listing can show what a
 * save leaves behind. Expected bytes come from SerializeGenome or the test helpers, so these tests
 * check the file layer rather than the byte format itself. FailingDevice imitates a device that
 * runs out of room, so write errors can be provoked without filling a disk.
 */
#include "core/genome/GenomeFile.h"

#include "TestGenomes.h"
#include "core/genome/GenomeMessages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hw {
namespace {

using test::Ascii;
using test::Bytes;

// Each test instance owns its own temporary directory, which QTemporaryDir removes when the
// fixture is destroyed.
class GenomeFile : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    void writeFile(const QString& fileName, const Bytes& bytes)
    {
        QFile file(fileName);
        // ASSERT_TRUE in a void helper only returns from the helper, so after a failed open the
        // calling test still goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }

    Bytes readFile(const QString& fileName)
    {
        QFile file(fileName);
        // An unreadable file yields empty bytes, which compare unequal to any nonempty expectation
        // instead of aborting the test.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QByteArray all = file.readAll();
        return Bytes(all.begin(), all.end());
    }

    // Lists regular files only, so leftover temporary files show up but subdirectories do not.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
};

TEST_F(GenomeFile, LoadRefusesWhatIsNoReadableGenome)
{
    EXPECT_EQ(LoadGenomeFile(path("missing.gen")).error(), msg::kCouldNotOpenFile);
    // Passing the directory itself must fail at opening, not later at parsing.
    EXPECT_EQ(LoadGenomeFile(m_dir.path()).error(), msg::kCouldNotOpenFile) << "a directory";

    writeFile(path("empty.gen"), {});
    EXPECT_EQ(LoadGenomeFile(path("empty.gen")).error(), msg::kIllegalFileFormat);
    writeFile(path("short.gen"), Ascii("gen"));
    EXPECT_EQ(LoadGenomeFile(path("short.gen")).error(), msg::kIllegalFileFormat);
    // One V1 gene with data but no closing gend marker: the file opens and starts like a genome,
    // so the error comes from the parser.
    writeFile(path("noend.gen"), test::GeneBytes(kGenomeV1, {1, 0, 1, {5, 6}}));
    EXPECT_EQ(LoadGenomeFile(path("noend.gen")).error(), msg::kExpectedAtLeastFourBytes);
}

TEST_F(GenomeFile, SaveThenLoadGivesTheSameBytes)
{
    // The first gene sets every field, including the trailing mutation-rate byte that V2 headers
    // carry; the second gene has no data at all.
    auto genome = test::MakeGenome(kGenomeV2, {{1, 2, 3, {1, 2, 3}, 2, 7, 0x80}, {0, 0, 1, {}}});
    ASSERT_TRUE(SaveGenomeFile(path("out.gen"), *genome, GeneSelection::All).ok());
    EXPECT_EQ(readFile(path("out.gen")), SerializeGenome(*genome, GeneSelection::All));

    auto loaded = LoadGenomeFile(path("out.gen"));
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_EQ(SerializeGenome(*loaded.value(), GeneSelection::All),
              SerializeGenome(*genome, GeneSelection::All));
    // Only the target name may remain, so any temporary file used while saving must have been
    // renamed or removed.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("out.gen")}) << "no temporary file is left";
}

TEST_F(GenomeFile, SaveReplacesAnExistingFileWhole)
{
    // The old file is far longer than the new genome, so an exact byte match proves it was
    // truncated and not merely overwritten from the start.
    writeFile(path("old.gen"), Bytes(5000, 'x'));
    auto genome = test::MakeGenome(kGenomeV1, {{2, 1, 1, {1}}});
    ASSERT_TRUE(SaveGenomeFile(path("old.gen"), *genome, GeneSelection::All).ok());
    EXPECT_EQ(readFile(path("old.gen")), test::GenomeBytes(kGenomeV1, {{2, 1, 1, {1}}}));
}

TEST_F(GenomeFile, FailedSaveLeavesTheTargetAlone)
{
    auto genome = test::MakeGenome(kGenomeV1, {{2, 1, 1, {1}}});
    EXPECT_EQ(SaveGenomeFile(m_dir.path(), *genome, GeneSelection::All).error(),
              msg::kCouldNotOpenFile)
        << "a directory as target";
    // A target whose parent folders do not exist also fails to open, and no file is left in the
    // directory afterwards.
    EXPECT_EQ(SaveGenomeFile(path("no/such/folder/x.gen"), *genome, GeneSelection::All).error(),
              msg::kCouldNotOpenFile);
    EXPECT_TRUE(entries().isEmpty());
}

// A device that accepts a fixed number of bytes and then fails, like a disk that fills up.
class FailingDevice : public QIODevice {
public:
    // Opens itself write-only so it can be handed straight to WriteGenome.
    explicit FailingDevice(qint64 capacity) : m_capacity(capacity) { open(WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override
    {
        // A write that would cross the capacity is refused whole and counts nothing, so the device
        // never accepts part of a write; with capacity 50 and 40 bytes taken, a 20-byte write
        // returns -1 and the count stays 40.
        if (m_written + length > m_capacity)
            return -1;
        m_written += length;
        return length;
    }

private:
    qint64 m_capacity;
    qint64 m_written = 0;
};

TEST_F(GenomeFile, WriteReportsADeviceThatFails)
{
    auto genome = test::MakeGenome(kGenomeV1, {{2, 1, 1, Bytes(100, 1)}});
    // Fifty bytes are fewer than the genome's 114, so some write must fail and that failure must
    // be reported.
    FailingDevice device(50);
    EXPECT_EQ(WriteGenome(device, *genome, GeneSelection::All).error(), msg::kCouldNotWriteFile);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteGenome(buffer, *genome, GeneSelection::All).ok());
    // 114 bytes: a 10-byte V1 gene header that begins with its gene marker, 100 data bytes, and
    // the 4-byte gend end marker; V1 has no leading magic.
    EXPECT_EQ(buffer.size(), static_cast<qint64>(10 + 100 + 4));
}

// Genomes larger than a write block, with a gene larger than one, reach the device whole and
// in order; a device that fails part of the way is reported.
TEST_F(GenomeFile, WritesLargeGenomesWholeAndReportsFailuresPartOfTheWay)
{
    std::vector<test::GeneSpec> genes;
    // Data lengths cycle through 1 to 700 bytes, and ids wrap at 256 through the uint8_t cast, so
    // identities repeat.
    for (int i = 0; i < 6000; ++i)
        genes.push_back({1, 2, static_cast<std::uint8_t>(i), Bytes(1 + i % 700, 0x20 + i % 7)});
    // 3 << 20 is 3 MiB of 0x41, placed at index 1000 so ordinary genes come both before and after
    // it.
    genes.insert(genes.begin() + 1000, {1, 3, 1, Bytes(3 << 20, 0x41)});
    auto genome = test::MakeGenome(kGenomeV2, genes);
    const auto expected = SerializeGenome(*genome, GeneSelection::All);
    // Guards the premise that the whole genome exceeds 4 MiB.
    ASSERT_GT(expected.size(), 4u << 20);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteGenome(buffer, *genome, GeneSelection::All).ok());
    // Comparing the whole buffer checks order as well as that nothing is dropped or repeated.
    EXPECT_TRUE(buffer.data() == QByteArray(reinterpret_cast<const char*>(expected.data()),
                                            static_cast<qsizetype>(expected.size())));

    // The last capacity is one byte short of the whole genome, so only the final bytes are
    // refused, and even that failure must be reported.
    for (qint64 capacity :
         {qint64{1} << 20, qint64{3} << 20, static_cast<qint64>(expected.size()) - 1}) {
        FailingDevice device(capacity);
        EXPECT_EQ(WriteGenome(device, *genome, GeneSelection::All).error(), msg::kCouldNotWriteFile)
            << capacity;
    }
}

} // namespace
} // namespace hw

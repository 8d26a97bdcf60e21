/*
 * Each real .gen file is loaded and checked. Its version must match its "dna2" prefix, it must
 * have more than ten genes, and serializing it must reproduce the file's bytes up to the end of
 * the first "gend". The test is skipped when no real-genome directory is configured.
 */
#include "TestGenomes.h"
#include "core/genome/GenomeFile.h"

#include <QFile>

#include <filesystem>
#include <gtest/gtest.h>

namespace hw {
namespace {

// Reading then writing every real genome gives back its bytes up to and including the first
// "gend"; anything that stood after it is dropped.
TEST(RealGenomes, RoundTripByteForByte)
{
    const std::string dir = test::RealGenomesDir();
    if (dir.empty())
        GTEST_SKIP() << "no real genomes in this workplace (" << HW_REAL_GENOMES_DIR << ")";

    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".gen")
            continue;
        const QString name = QString::fromStdString(entry.path().string());
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();

        auto genome = LoadGenomeFile(name);
        ASSERT_TRUE(genome.ok()) << entry.path() << ": " << genome.error();
        // Files starting with "dna2" are expected to load as V2, and all others as V1.
        const bool v2 = original.startsWith("dna2");
        EXPECT_EQ(genome.value()->version(), v2 ? kGenomeV2 : kGenomeV1) << entry.path();
        EXPECT_GT(genome.value()->geneCount(), 10u) << entry.path();

        auto written = SerializeGenome(*genome.value(), GeneSelection::All);
        // For V2 files the search starts after the four-byte "dna2" prefix. If "gend" is found at
        // 1000, the expected bytes are the first 1004.
        const qsizetype end = original.indexOf("gend", v2 ? 4 : 0);
        ASSERT_GE(end, 0);
        const QByteArray expected = original.left(end + 4);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(written.data()),
                             static_cast<qsizetype>(written.size())),
                  expected)
            << entry.path();
        ++checked;
    }
    // Exactly twenty real files must have been checked. An error in an ASSERT above returns early,
    // before this count is reached.
    EXPECT_EQ(checked, 20);
}

} // namespace
} // namespace hw

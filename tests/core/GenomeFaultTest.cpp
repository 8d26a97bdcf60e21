#include "ChildProcess.h"
#include "TestGenomes.h"
#include "core/genome/GenomeFile.h"
#include "core/genome/GenomeMessages.h"

#include <QTemporaryDir>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <malloc.h>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Loading and saving when the file system or the file works against the program: a save that
// fails must leave the old file as it was and no temporary file behind; a file that is no genome
// must be refused with its message, quickly and without taking much memory.
namespace hw {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

constexpr const char* kSaved = "saved";

bool RunsAsRoot()
{
    return geteuid() == 0;
}

// Runs `work` in a child process, so that a test can lower limits (file size) or measure
// memory without the rest of the suite feeling it.
using hw::test::RunInChild;

std::string SaveMessage(const fs::path& target, const Genome& genome)
{
    const Status saved =
        SaveGenomeFile(QString::fromStdString(target.string()), genome, GeneSelection::All);
    return saved.ok() ? kSaved : saved.error();
}

// Saves in a child whose files cannot grow past `limit` bytes: writes beyond it fail as on a
// full disk (the signal that would end the process is ignored, so write reports the error).
std::string SaveMessageWithFileSizeLimit(const fs::path& target, const Genome& genome, rlim_t limit)
{
    return RunInChild([&] {
        const rlimit fileSize{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0 || std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
            return std::string("no file size limit");
        return SaveMessage(target, genome);
    });
}

Bytes ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& file, const Bytes& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Every entry under a folder with the bytes of every file: equal listings mean that nothing was
// added, removed or changed.
std::map<std::string, Bytes> Listing(const fs::path& folder)
{
    std::map<std::string, Bytes> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        entries[name] = entry.is_directory() ? test::Ascii("<folder>") : ReadFile(entry.path());
    }
    return entries;
}

std::unique_ptr<Genome> GenomeOfSize(std::size_t dataBytes)
{
    return test::MakeGenome(kGenomeV2, {{1, 2, 3, Bytes(dataBytes / 2, 0x11)},
                                        {2, 0, 1, Bytes(dataBytes - dataBytes / 2, 0x22)}});
}

const Bytes kOldGenome = test::GenomeBytes(kGenomeV1, {{0, 0, 1, {1, 2, 3}}, {1, 2, 0x1C, {4}}});

// ----- Saving -----

struct SaveFaultCase {
    const char* name;
    bool permissionsMatter; // root is not stopped by permissions: the case needs another user
    // Puts the old genome in place, arranges the fault and returns the path the user saves to.
    std::function<fs::path(const fs::path& folder)> arrange;
    rlim_t fileSizeLimit;   // 0: none
    std::size_t genomeData; // data bytes of the genome saved
    const char* message;
};

void PrintTo(const SaveFaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class SaveFault : public ::testing::TestWithParam<SaveFaultCase> {
protected:
    void TearDown() override
    {
        // Give back what a case took away, so that the folder can be removed.
        for (const auto& entry : fs::recursive_directory_iterator(m_root))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    }

    QTemporaryDir m_dir;
    fs::path m_root{m_dir.path().toStdString()};
};

TEST_P(SaveFault, LeavesTheOldFileAndNoTemporaryFile)
{
    const SaveFaultCase& c = GetParam();
    if (c.permissionsMatter && RunsAsRoot())
        GTEST_SKIP() << "running as root, whom file permissions do not stop; run the tests as "
                        "another user to check: "
                     << c.name;
    const fs::path folder = m_root / "genomes";
    fs::create_directory(folder);
    const fs::path target = c.arrange(folder);
    const auto before = Listing(m_root);
    auto genome = GenomeOfSize(c.genomeData);

    const std::string message = c.fileSizeLimit != 0
                                    ? SaveMessageWithFileSizeLimit(target, *genome, c.fileSizeLimit)
                                    : SaveMessage(target, *genome);

    EXPECT_EQ(message, c.message);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(Listing(m_root), before) << "the old file is intact and nothing else is there";
}

fs::path OldFileIn(const fs::path& folder)
{
    WriteFile(folder / "x.gen", kOldGenome);
    return folder / "x.gen";
}

// Buffered writes of a small genome fail only when the file is committed; a large genome is
// written past the buffer and fails in the write itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFault,
    ::testing::Values(SaveFaultCase{"target is a folder", false,
                                    [](const fs::path& folder) {
                                        fs::create_directory(folder / "x.gen");
                                        WriteFile(folder / "x.gen" / "inside.gen", kOldGenome);
                                        return folder / "x.gen";
                                    },
                                    0, 100, msg::kCouldNotOpenFile},
                      SaveFaultCase{"folder vanished", false,
                                    [](const fs::path& folder) {
                                        OldFileIn(folder / "gone");
                                        fs::remove_all(folder / "gone");
                                        return folder / "gone" / "x.gen";
                                    },
                                    0, 100, msg::kCouldNotOpenFile},
                      SaveFaultCase{"read-only folder", true,
                                    [](const fs::path& folder) {
                                        const fs::path old = OldFileIn(folder);
                                        fs::permissions(folder, fs::perms::owner_read |
                                                                    fs::perms::owner_exec);
                                        return old;
                                    },
                                    0, 100, msg::kCouldNotOpenFile},
                      SaveFaultCase{"read-only file", true,
                                    [](const fs::path& folder) {
                                        const fs::path old = OldFileIn(folder);
                                        fs::permissions(old, fs::perms::owner_read);
                                        return old;
                                    },
                                    0, 100, msg::kCouldNotOpenFile},
                      SaveFaultCase{"disk full, small genome", false, OldFileIn, 1000, 4000,
                                    msg::kCouldNotWriteFile},
                      SaveFaultCase{"disk full, large genome", false, OldFileIn, 50'000, 200'000,
                                    msg::kCouldNotWriteFile}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

// The limit's edge: a file that just fits is written whole, one byte less is a failed save;
// for a genome smaller than the file buffer as well as for a larger one.
TEST(SaveFaultEdge, FullDiskFailsExactlyWhenTheGenomeDoesNotFit)
{
    for (const std::size_t data : {3'000, 30'000}) {
        auto genome = GenomeOfSize(data);
        const Bytes bytes = SerializeGenome(*genome, GeneSelection::All);
        for (const rlim_t room : {bytes.size(), bytes.size() - 1}) {
            SCOPED_TRACE(testing::Message() << bytes.size() << " bytes, room for " << room);
            QTemporaryDir dir;
            const fs::path target = fs::path(dir.path().toStdString()) / "x.gen";
            WriteFile(target, kOldGenome);
            const bool fits = room == bytes.size();
            EXPECT_EQ(SaveMessageWithFileSizeLimit(target, *genome, room),
                      fits ? kSaved : msg::kCouldNotWriteFile);
            EXPECT_EQ(ReadFile(target), fits ? bytes : kOldGenome);
            EXPECT_EQ(std::distance(fs::directory_iterator(dir.path().toStdString()), {}), 1);
        }
    }
}

// A device that takes a fixed number of bytes and then no more, like a disk that fills up
// part of the way through a write.
class FillingDevice : public QIODevice {
public:
    explicit FillingDevice(qint64 capacity) : m_capacity(capacity) { open(WriteOnly); }
    const QByteArray& received() const { return m_received; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 taken = std::min(length, m_capacity - m_received.size());
        if (taken <= 0)
            return -1;
        m_received.append(data, taken);
        return taken;
    }

private:
    qint64 m_capacity;
    QByteArray m_received;
};

TEST(WriteFault, ADeviceThatFillsUpHalfWayFailsTheWrite)
{
    for (GenomeVersion version : {kGenomeV1, kGenomeV2}) {
        auto genome = test::MakeGenome(version, {{2, 1, 1, Bytes(100, 1)}, {0, 0, 3, {}}});
        const Bytes bytes = SerializeGenome(*genome, GeneSelection::All);
        const auto size = static_cast<qint64>(bytes.size());
        for (const qint64 capacity : {qint64{0}, qint64{1}, size / 2, size - 1, size}) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", room " << capacity);
            FillingDevice device(capacity);
            const Status written = WriteGenome(device, *genome, GeneSelection::All);
            if (capacity == size) {
                EXPECT_TRUE(written.ok());
            } else {
                EXPECT_EQ(written.error(), msg::kCouldNotWriteFile);
            }
            const QByteArray& received = device.received();
            EXPECT_EQ(Bytes(received.begin(), received.end()),
                      Bytes(bytes.begin(), bytes.begin() + capacity));
        }
    }
}

// ----- Loading -----

class LoadFault : public ::testing::Test {
protected:
    fs::path path(const char* name) const { return m_root / name; }

    QTemporaryDir m_dir;
    fs::path m_root{m_dir.path().toStdString()};
};

TEST_F(LoadFault, UnreadableFileIsRefused)
{
    if (RunsAsRoot())
        GTEST_SKIP() << "running as root, whom file permissions do not stop; run the tests as "
                        "another user to check an unreadable file";
    WriteFile(path("locked.gen"), kOldGenome);
    fs::permissions(path("locked.gen"), fs::perms::none);
    EXPECT_EQ(LoadGenomeFile(QString::fromStdString(path("locked.gen").string())).error(),
              msg::kCouldNotOpenFile);
    fs::permissions(path("locked.gen"), fs::perms::owner_all);
}

struct LargeFileCase {
    const char* name;
    Bytes head;          // the file's first bytes
    std::uint64_t size;  // the file's size: zeros follow the head, without taking disk space
    const char* message; // nullptr: the file loads
    long maxGrowthMiB;   // bound on the growth of the peak memory while loading
    std::uint64_t geneSize = 10; // bytes of each gene in a file that loads
};

void PrintTo(const LargeFileCase& c, std::ostream* out)
{
    *out << c.name;
}

// The process's peak resident size so far, in KiB (VmHWM), or 0 when the system does not tell.
long PeakKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

// The peak of a forked child counted from now: a child starts with its parent's heap, whose
// freed memory it would fill before taking any page of its own, and with the parent's resident
// size as its peak. Both are let go of, so that what a load takes shows in the peak.
long PeakFromHere()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return PeakKiB();
}

class LargeFile : public LoadFault, public ::testing::WithParamInterface<LargeFileCase> {};

// Loads in a child process and reports the message and how much the peak memory grew.
TEST_P(LargeFile, IsRefusedOrLoadedWithBoundedMemory)
{
    const LargeFileCase& c = GetParam();
    const fs::path file = path("large.gen");
    WriteFile(file, c.head);
    std::error_code error;
    fs::resize_file(file, c.size, error);
    if (error)
        GTEST_SKIP() << "this file system cannot hold a " << c.size << "-byte file: " << error;

    const std::string report = RunInChild([&] {
        const long before = PeakFromHere();
        auto loaded = LoadGenomeFile(QString::fromStdString(file.string()));
        const std::string outcome =
            loaded.ok() ? std::to_string(loaded.value()->geneCount()) + " genes" : loaded.error();
        return outcome + '\n' + std::to_string((PeakKiB() - before) / 1024);
    });
    const auto newline = report.find('\n');
    ASSERT_NE(newline, std::string::npos) << report;
    const std::string outcome = report.substr(0, newline);
    const long growthMiB = std::stol(report.substr(newline + 1));

    if (c.message != nullptr) {
        EXPECT_EQ(outcome, c.message);
    } else {
        EXPECT_EQ(outcome, std::to_string((c.size - 4) / c.geneSize) + " genes");
    }
#if defined(HW_SANITIZED)
    GTEST_SKIP() << "the address sanitizer adds bytes of its own to every allocation, so the peak "
                    "says little of the loader's memory here (the load itself was checked)";
#endif
    EXPECT_LT(growthMiB, c.maxGrowthMiB) << "peak memory grew by " << growthMiB << " MiB";
}

// V1 genes of 100 data bytes (no marker among them) filling a file of about `size` bytes.
Bytes OrdinaryGenes(std::uint64_t size)
{
    Bytes bytes;
    const Bytes data(100, 0x11);
    for (std::uint64_t i = 0; i < (size - 4) / 110; ++i) {
        const Bytes gene = test::GeneBytes(kGenomeV1, {static_cast<std::uint8_t>(i >> 16),
                                                       static_cast<std::uint8_t>(i >> 8),
                                                       static_cast<std::uint8_t>(i), data});
        bytes.insert(bytes.end(), gene.begin(), gene.end());
    }
    const Bytes end = test::Ascii("gend");
    bytes.insert(bytes.end(), end.begin(), end.end());
    return bytes;
}

// The smallest V1 genes (a header without data) filling a file of exactly `size` bytes.
Bytes SmallestGenes(std::uint64_t size)
{
    Bytes bytes;
    for (std::uint64_t i = 0; i < (size - 4) / 10; ++i) {
        const Bytes gene = test::GeneBytes(kGenomeV1, {static_cast<std::uint8_t>(i >> 16),
                                                       static_cast<std::uint8_t>(i >> 8),
                                                       static_cast<std::uint8_t>(i),
                                                       {}});
        bytes.insert(bytes.end(), gene.begin(), gene.end());
    }
    const Bytes end = test::Ascii("gend");
    bytes.insert(bytes.end(), end.begin(), end.end());
    return bytes;
}

constexpr std::uint64_t kGiB = 1024 * 1024 * 1024;
constexpr auto kLimit = static_cast<std::uint64_t>(kMaxGenomeFileSize);
// 4 MiB of the smallest genes: 419,430 of them.
constexpr std::uint64_t kManyGenes = 4 * 1024 * 1024 + 4;
// 16 MiB of genes of 100 data bytes: 152,520 of them.
constexpr std::uint64_t kOrdinarySize = 152520 * 110 + 4;

INSTANTIATE_TEST_SUITE_P(
    Cases, LargeFile,
    ::testing::Values(
        LargeFileCase{"zeros_1GiB", {}, kGiB, msg::kIllegalFileFormat, 32},
        LargeFileCase{"gene_then_zeros_1GiB", test::Ascii("gene"), kGiB, msg::kCouldNotAllocateLoad,
                      32},
        LargeFileCase{"one_byte_over_the_limit", SmallestGenes(1004), kLimit + 1,
                      msg::kCouldNotAllocateLoad, 32},
        // Every gene costs memory of its own, some tens of bytes beside its 10 in the file.
        LargeFileCase{"smallest_genes_4MiB", SmallestGenes(kManyGenes), kManyGenes, nullptr, 64},
        // Read block by block into the memory the genes keep: the file is never held twice, and
        // a gene costs at most 64 bytes besides its own (152,520 genes: 16 MiB + 9.3 MiB), with
        // up to 4 MiB for the last block's pages and the chain of genes growing (27 MiB measured).
        LargeFileCase{"ordinary_genes_16MiB", OrdinaryGenes(kOrdinarySize), kOrdinarySize, nullptr,
                      30, 110}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hw

#include "ChildProcess.h"
#include "TestGenomes.h"
#include "core/files/FileIdentity.h"
#include "core/files/FileMessages.h"
#include "core/files/FileNames.h"
#include "core/files/SafeFile.h"
#include "core/genome/GenomeFile.h"
#include "core/genome/GenomeMessages.h"

#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The file-system rules of reading and saving: what is replaced and what written in place, whose
// symbolic links are followed, what a new file keeps of the old one, which files are read without
// waiting, and file names that are not UTF-8.
namespace hw {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

constexpr const char* kSaved = "saved";
constexpr uid_t kNobody = 65534;

const Bytes kOld = test::GenomeBytes(kGenomeV1, {{0, 0, 1, {1, 2, 3}}});
const Bytes kNew = test::GenomeBytes(kGenomeV1, {{1, 2, 0x1C, {4, 5}}, {2, 6, 1, {0, 0x80}}});

QString Name(const fs::path& path)
{
    return DecodeFileName(QByteArray::fromStdString(path.string()));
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

std::string Save(const fs::path& target, const Bytes& bytes = kNew)
{
    auto genome = ParseGenomeBytes(bytes);
    const Status saved = SaveGenomeFile(Name(target), *genome.value(), GeneSelection::All);
    return saved.ok() ? kSaved : saved.error();
}

std::string Load(const fs::path& source, SourceKinds kinds = SourceKinds::RegularFilesOnly)
{
    auto loaded = LoadGenomeFile(Name(source), kinds);
    return loaded.ok() ? std::string("loaded ") + std::to_string(loaded.value()->geneCount())
                       : loaded.error();
}

// Runs `work` in a child process, optionally as the user nobody (with the given groups), and
// hands back what it returned. The child is ended after 20 seconds, so that a call that blocks
// fails the test instead of hanging it.
std::string InChild(const std::function<std::string()>& work, bool asNobody = false,
                    std::vector<gid_t> groups = {})
{
    return hw::test::RunInChild(work, [asNobody, groups]() mutable -> std::string {
        alarm(20);
        if (asNobody && (setgroups(groups.size(), groups.data()) != 0 ||
                         setresgid(kNobody, kNobody, kNobody) != 0 ||
                         setresuid(kNobody, kNobody, kNobody) != 0))
            return "cannot become nobody";
        return {};
    });
}

class FileSafety : public ::testing::Test {
protected:
    fs::path path(const char* name) const { return m_root / name; }

    QTemporaryDir m_dir;
    fs::path m_root{m_dir.path().toStdString()};
};

// ----- What a save replaces, writes in place or refuses -----

TEST_F(FileSafety, FifoAndCharacterDevicesAreWrittenInPlaceAndOthersRefused)
{
    // A FIFO with a reader gets the genome and stays a FIFO.
    const fs::path fifo = path("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Bytes received;
    std::thread reader([&] { received = ReadFile(fifo); });
    // The reader must have the FIFO open before the writer, which does not wait for one.
    std::string saved;
    for (int tries = 0; tries < 200 && saved != kSaved; ++tries) {
        saved = Save(fifo);
        if (saved != kSaved)
            usleep(10000);
    }
    reader.join();
    EXPECT_EQ(saved, kSaved);
    EXPECT_EQ(received, kNew);
    EXPECT_TRUE(fs::is_fifo(fifo));

    // Nobody reads: refused at once, not waited for.
    EXPECT_EQ(InChild([&] { return Save(fifo); }), msg::kCouldNotOpenFile);
    EXPECT_TRUE(fs::is_fifo(fifo));

    // The reader leaves after a few bytes: the write fails; the program is not ended by SIGPIPE.
    const std::string leftEarly = InChild([&] {
        std::thread quitter([&] {
            const int in = open(fifo.c_str(), O_RDONLY);
            char start[4];
            const ssize_t got = read(in, start, sizeof start);
            (void)got;
            close(in);
        });
        auto big = test::MakeGenome(kGenomeV2, {{1, 2, 3, Bytes(1 << 20, 0x11)}});
        std::string result;
        for (int tries = 0; tries < 200; ++tries) {
            const Status saved = SaveGenomeFile(Name(fifo), *big, GeneSelection::All);
            result = saved.ok() ? kSaved : saved.error();
            if (result != msg::kCouldNotOpenFile)
                break;
            usleep(10000);
        }
        quitter.join();
        return result;
    });
    EXPECT_EQ(leftEarly, msg::kCouldNotWriteFile);

    // Character devices: /dev/null takes the genome, /dev/full refuses its bytes; both stay.
    EXPECT_EQ(Save("/dev/null"), kSaved);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(Save("/dev/full"), msg::kCouldNotWriteFile);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));

    // A socket is neither written nor replaced.
    const fs::path socketPath = path("socket");
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const Status refused =
        SaveGenomeFile(Name(socketPath), *test::MakeGenome(kGenomeV1, {}), GeneSelection::All);
    EXPECT_EQ(refused.error(), msg::kCouldNotOpenFile);
    EXPECT_EQ(refused.detail(), msg::kNotARegularFile);
    EXPECT_TRUE(fs::is_socket(socketPath));
    close(socketFd);
}

TEST_F(FileSafety, AnotherUsersSymlinkInASharedFolderIsNotFollowed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give a link to another user";
    const fs::path shared = path("shared");
    fs::create_directory(shared);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    const fs::path victim = path("victim.gen");
    WriteFile(victim, kOld);

    // nobody's link to root's file, followed by root: refused, and nothing changes.
    const fs::path foreign = shared / "trap.gen";
    fs::create_symlink(victim, foreign);
    ASSERT_EQ(lchown(foreign.c_str(), kNobody, kNobody), 0);
    const Status refused =
        SaveGenomeFile(Name(foreign), *test::MakeGenome(kGenomeV1, {}), GeneSelection::All);
    EXPECT_EQ(refused.error(), msg::kCouldNotOpenFile);
    EXPECT_EQ(refused.detail(), msg::kForeignSymlink);
    EXPECT_EQ(ReadFile(victim), kOld);
    EXPECT_TRUE(fs::is_symlink(foreign));

    // The user's own link there, and any link in an ordinary folder: the target is written and
    // the link kept.
    const fs::path own = shared / "own.gen";
    fs::create_symlink(victim, own);
    EXPECT_EQ(Save(own), kSaved);
    EXPECT_EQ(ReadFile(victim), kNew);
    EXPECT_TRUE(fs::is_symlink(own));

    WriteFile(victim, kOld);
    const fs::path plain = path("link.gen");
    fs::create_symlink("victim.gen", plain); // relative to the link's folder
    ASSERT_EQ(lchown(plain.c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(Save(plain), kSaved);
    EXPECT_EQ(ReadFile(victim), kNew);
    EXPECT_TRUE(fs::is_symlink(plain));
}

// ----- What the new file keeps of the old -----

TEST_F(FileSafety, ASavedFileKeepsItsOwnerGroupAndMode)
{
    const fs::path file = path("kept.gen");
    WriteFile(file, kOld);
    if (geteuid() == 0) {
        // Root saving another user's private file leaves it theirs.
        ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chmod(file.c_str(), 0600), 0);
        EXPECT_EQ(Save(file), kSaved);
        struct stat after {};
        ASSERT_EQ(stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, kNobody);
        EXPECT_EQ(after.st_gid, kNobody);
        EXPECT_EQ(after.st_mode & 07777, 0600u);
    }

    // The set-group-id bit and group bits survive a save.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(file.c_str(), 0, 0), 0);
    }
    ASSERT_EQ(chmod(file.c_str(), 02750), 0);
    EXPECT_EQ(Save(file, kOld), kSaved);
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 02750u);
    EXPECT_EQ(ReadFile(file), kOld);
}

TEST_F(FileSafety, AnOrdinaryUserKeepsTheFilesGroupWhenAMemberOfIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the save as nobody with a second group";
    constexpr gid_t kTeam = 100;
    const fs::path folder = path("team");
    fs::create_directory(folder);
    ASSERT_EQ(chown(folder.c_str(), kNobody, kTeam), 0);
    ASSERT_EQ(chown(m_root.c_str(), 0, 0), 0);
    ASSERT_EQ(chmod(m_root.c_str(), 0755), 0);
    const fs::path file = folder / "shared.gen";
    WriteFile(file, kOld);
    ASSERT_EQ(chown(file.c_str(), kNobody, kTeam), 0);
    ASSERT_EQ(chmod(file.c_str(), 0660), 0);

    EXPECT_EQ(InChild([&] { return Save(file); }, true, {kTeam}), kSaved);
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_gid, kTeam) << "not nobody's own group";
    EXPECT_EQ(after.st_mode & 07777, 0660u);
    EXPECT_EQ(ReadFile(file), kNew);
}

TEST_F(FileSafety, ANewFileGetsTheUsualModeAndAHardLinkKeepsTheOldGenome)
{
    const fs::path file = path("new.gen");
    const mode_t mask = umask(022);
    EXPECT_EQ(Save(file), kSaved);
    umask(mask);
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);

    // A save makes a new file under the saved name; another name of the old file keeps the old
    // genome.
    const fs::path other = path("other-name.gen");
    WriteFile(file, kOld);
    fs::create_hard_link(file, other);
    EXPECT_EQ(Save(file), kSaved);
    EXPECT_EQ(ReadFile(file), kNew);
    EXPECT_EQ(ReadFile(other), kOld);
}

TEST_F(FileSafety, SaveFailuresSayWhichStepFailedAndWhy)
{
    const fs::path folder = path("locked");
    fs::create_directory(folder);
    const fs::path file = folder / "x.gen";
    WriteFile(file, kOld);
    ASSERT_EQ(chmod(file.c_str(), 0666), 0); // the file may be written, its folder not
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    ASSERT_EQ(chmod(m_root.c_str(), 0755), 0);
    const std::string detail = InChild(
        [&] {
            const Status saved =
                SaveGenomeFile(Name(file), *test::MakeGenome(kGenomeV1, {}), GeneSelection::All);
            return saved.error() + " | " + saved.detail();
        },
        geteuid() == 0);
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(detail, std::string(msg::kCouldNotOpenFile) + " | " + msg::kCannotCreateTemporary +
                          ": Permission denied");
    EXPECT_EQ(ReadFile(file), kOld);
}

// ----- Reading without waiting -----

TEST_F(FileSafety, AFifoIsNeverWaitedFor)
{
    const fs::path fifo = path("pipe.gen");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The editor refuses anything but a regular file; the tool reads a FIFO nobody writes as
    // empty. Neither waits for a writer.
    EXPECT_EQ(InChild([&] { return Load(fifo); }), msg::kCouldNotOpenFile);
    EXPECT_EQ(InChild([&] { return Load(fifo, SourceKinds::AlsoStreams); }),
              msg::kIllegalFileFormat);

    // A pipe with a writer is read to its end.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::thread writer([&] {
        const ssize_t written = write(ends[1], kNew.data(), kNew.size());
        (void)written;
        close(ends[1]);
    });
    const fs::path pipeName = "/dev/fd/" + std::to_string(ends[0]);
    EXPECT_EQ(Load(pipeName, SourceKinds::AlsoStreams), "loaded 2");
    writer.join();
    close(ends[0]);

    // A device that never ends is read only past the limit.
    ReadRequest request;
    request.limit = 1 << 20;
    request.tooLarge = "too large";
    request.kinds = SourceKinds::AlsoStreams;
    EXPECT_EQ(ReadWholeFile(QStringLiteral("/dev/zero"), request).error(), "too large");
    request.kinds = SourceKinds::RegularFilesOnly;
    EXPECT_EQ(ReadWholeFile(QStringLiteral("/dev/zero"), request).error(), msg::kCouldNotOpenFile);
}

// ----- A file size limit -----

TEST_F(FileSafety, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram)
{
    const fs::path file = path("big.gen");
    WriteFile(file, kOld);
    const std::string result = InChild([&] {
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        IgnoreFileSizeSignal();
        auto genome = test::MakeGenome(kGenomeV2, {{1, 2, 3, Bytes(100000, 0x11)}});
        const Status saved = SaveGenomeFile(Name(file), *genome, GeneSelection::All);
        return saved.ok() ? std::string(kSaved) : saved.error();
    });
    EXPECT_EQ(result, msg::kCouldNotWriteFile);
    EXPECT_EQ(ReadFile(file), kOld);
}

// ----- File names -----

TEST(FileNames, AnyBytesComeBackAsTheyWent)
{
    const QByteArray names[] = {
        "plain.gen",
        "caf\xc3\xa9.gen",
        "bad\xff.gen",
        "\xed\xa0\x80surrogate",
        "\xc0\xafoverlong",
        "cut\xe2\x82",
        "\xf4\x90\x80\x80"
        "beyond",
        "\xf0\x9f\x92\xa9"
        "emoji",
        "\x80\x80\x80",
    };
    for (const QByteArray& bytes : names) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(EncodeFileName(DecodeFileName(bytes)), bytes);
    }
    EXPECT_EQ(DecodeFileName("caf\xc3\xa9"), QStringLiteral(u"caf\u00e9"));
}

TEST_F(FileSafety, AFileNameThatIsNotUtf8IsSavedAndOpenedUnderItsOwnBytes)
{
    const fs::path file = m_root / std::string("bad\xff.gen");
    EXPECT_EQ(Save(file), kSaved);
    EXPECT_EQ(ReadFile(file), kNew) << "not under another name";
    EXPECT_EQ(Load(file), "loaded 2");
    EXPECT_TRUE(IdentifyFile(Name(file)).exists);
    fs::remove(file); // the temporary folder's clean-up would not find it by that name
}

TEST_F(FileSafety, IdentityChangesWhenAnotherProgramRewritesOrReplacesTheFile)
{
    const fs::path file = path("watched.gen");
    WriteFile(file, kOld);
    const FileIdentity opened = IdentifyFile(Name(file));
    EXPECT_TRUE(opened.exists);
    EXPECT_EQ(IdentifyFile(Name(file)), opened);

    WriteFile(path("replacement.gen"), kOld); // same size, same bytes, another file
    fs::rename(path("replacement.gen"), file);
    EXPECT_NE(IdentifyFile(Name(file)), opened);

    const FileIdentity replaced = IdentifyFile(Name(file));
    WriteFile(file, kNew); // rewritten in place
    EXPECT_NE(IdentifyFile(Name(file)), replaced);
    fs::remove(file);
    EXPECT_FALSE(IdentifyFile(Name(file)).exists);
}

} // namespace
} // namespace hw

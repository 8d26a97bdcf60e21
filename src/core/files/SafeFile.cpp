#include "core/files/SafeFile.h"

#include "core/files/FileIdentity.h"
#include "core/files/FileMessages.h"
#include "core/files/FileNames.h"
#include "core/genome/GenomeMessages.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <new>
#include <pthread.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace hw {
namespace {

// The kernel follows at most 40 links in one path; so does the writer.
constexpr int kMaxLinks = 40;
// A stream is read in pieces of this size.
constexpr std::size_t kStreamPiece = std::size_t{64} << 10;

std::string SystemError(int error)
{
    return std::strerror(error);
}

Failure FileFailure(const char* message, const char* detail, int error = 0)
{
    std::string text = detail;
    if (error != 0)
        text += ": " + SystemError(error);
    return Failure{message, text};
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// Reads up to `size` bytes, fewer only at the end; -1 on a read error.
ssize_t ReadFully(int fd, std::uint8_t* into, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, into + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

bool StartsWithAny(std::span<const std::uint8_t> bytes, const ReadRequest& request)
{
    if (request.magics.empty())
        return true;
    if (bytes.size() < 4)
        return false;
    for (const char* magic : request.magics) {
        if (std::memcmp(bytes.data(), magic, 4) == 0)
            return true;
    }
    return false;
}

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

// The kernel's protected-symlinks rule: in a sticky folder anyone may write to, a link is
// followed only when it belongs to the folder's owner or to the user following it.
bool IsForeignLinkInSharedFolder(const QByteArray& link, const struct stat& linkStatus)
{
    struct stat folder {};
    if (::stat(FolderOf(link).constData(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return shared && linkStatus.st_uid != folder.st_uid && linkStatus.st_uid != ::geteuid();
}

// Where a save to `path` goes: the path itself or, through symbolic links, their final target.
struct SaveTarget {
    QByteArray path;
    bool exists = false;
    struct stat status {};
};

Result<SaveTarget> ResolveSaveTarget(QByteArray path)
{
    for (int links = 0; links <= kMaxLinks; ++links) {
        SaveTarget target;
        target.path = path;
        if (::lstat(path.constData(), &target.status) != 0) {
            if (errno == ENOENT)
                return target;
            return FileFailure(msg::kCouldNotOpenFile, msg::kCannotOpenForWriting, errno);
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            return target;
        }
        if (IsForeignLinkInSharedFolder(path, target.status))
            return FileFailure(msg::kCouldNotOpenFile, msg::kForeignSymlink);
        QByteArray linked(static_cast<qsizetype>(PATH_MAX), Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), linked.data(), PATH_MAX);
        if (length < 0)
            return FileFailure(msg::kCouldNotOpenFile, msg::kCannotOpenForWriting, errno);
        linked.truncate(length);
        path = linked.startsWith('/') ? linked : FolderOf(path) + '/' + linked;
    }
    return FileFailure(msg::kCouldNotOpenFile, msg::kTooManySymlinks);
}

Status WriteThrough(int fd, const std::function<Status(QIODevice&)>& write)
{
    QFile device;
    if (!device.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::DontCloseHandle))
        return FileFailure(msg::kCouldNotOpenFile, msg::kCannotOpenForWriting);
    Status written = write(device);
    if (!written && written.detail().empty())
        return Failure{written.error(), msg::kWriteFailed};
    return written;
}

// While it lives, a reader that goes away fails the write (EPIPE) instead of ending the program
// with SIGPIPE; a SIGPIPE raised meanwhile is taken back before the old mask returns.
class PipeSignalBlocked {
public:
    PipeSignalBlocked()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
    }
    ~PipeSignalBlocked()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!m_wasPending && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            sigtimedwait(&m_pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    PipeSignalBlocked(const PipeSignalBlocked&) = delete;
    PipeSignalBlocked& operator=(const PipeSignalBlocked&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_old;
    bool m_wasPending = false;
};

// Writes a FIFO or character device in place. Opening does not wait for a reader: a FIFO nobody
// reads fails at once, and one whose reader leaves fails the write.
Status WriteInPlace(const SaveTarget& target, const std::function<Status(QIODevice&)>& write)
{
    Descriptor fd(::open(target.path.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return FileFailure(msg::kCouldNotOpenFile, msg::kCannotOpenForWriting, errno);
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0 || !(S_ISFIFO(opened.st_mode) || S_ISCHR(opened.st_mode)))
        return FileFailure(msg::kCouldNotOpenFile, msg::kNotARegularFile);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    const PipeSignalBlocked noSignal;
    return WriteThrough(fd.get(), write);
}

// Gives the new file the old one's owner, group and mode. Only root may give a file away; a user
// keeps the old group when a member of it. chown clears the set-id bits, so the mode comes last.
void KeepOwnerAndMode(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    (void)::fchmod(fd, old.st_mode & 07777);
}

// The default mode of a new file: what open(…, 0666) would give under the process's umask.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

Status ReplaceAtomically(const SaveTarget& target, const std::function<Status(QIODevice&)>& write)
{
    // A file the user may not write is not replaced, although the folder would allow it.
    if (target.exists && ::faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) != 0)
        return FileFailure(msg::kCouldNotOpenFile, msg::kReadOnlyFile);
    const QByteArray folder = FolderOf(target.path);
    const qsizetype slash = target.path.lastIndexOf('/');
    QByteArray temporary = folder + '/' + target.path.mid(slash + 1) + ".XXXXXX";
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return FileFailure(msg::kCouldNotOpenFile, msg::kCannotCreateTemporary, errno);

    auto discard = [&](Failure failure) {
        fd.reset();
        ::unlink(temporary.constData());
        return Status(std::move(failure));
    };
    if (Status written = WriteThrough(fd.get(), write); !written)
        return discard(written.failure());
    if (target.exists)
        KeepOwnerAndMode(fd.get(), target.status);
    else
        (void)::fchmod(fd.get(), NewFileMode());
    // On the disk before it takes the old file's place: after a crash the name holds either
    // genome whole, never a file whose bytes had not been written yet.
    if (::fsync(fd.get()) != 0)
        return discard(FileFailure(msg::kCouldNotWriteFile, msg::kWriteFailed, errno));
    if (::close(fd.release()) != 0)
        return discard(FileFailure(msg::kCouldNotWriteFile, msg::kWriteFailed, errno));
    if (::rename(temporary.constData(), target.path.constData()) != 0)
        return discard(FileFailure(msg::kCouldNotCloseFile, msg::kCannotReplace, errno));
    return Status::success();
}

} // namespace

FileIdentity IdentifyFile(const QString& fileName)
{
    struct stat status {};
    if (::stat(EncodeFileName(fileName).constData(), &status) != 0)
        return {};
    return FileIdentity{true,
                        static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino),
                        static_cast<std::int64_t>(status.st_size),
                        static_cast<std::int64_t>(status.st_mtim.tv_sec),
                        static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

Status ReadFileInto(const QString& fileName, const ReadRequest& request, ReadSink& sink)
{
    const QByteArray path = EncodeFileName(fileName);
    // Opened without waiting, then checked: a FIFO must not hold the program up before its type
    // is known, and what is checked is what was opened.
    Descriptor fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return FileFailure(msg::kCouldNotOpenFile, msg::kCannotOpenForReading, errno);
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        return FileFailure(msg::kCouldNotGetFileSize, msg::kCannotOpenForReading, errno);
    if (S_ISDIR(status.st_mode))
        return FileFailure(msg::kCouldNotOpenFile, msg::kIsAFolder);
    const bool regular = S_ISREG(status.st_mode);
    const bool stream = S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode);
    if (!regular && !(stream && request.kinds == SourceKinds::AlsoStreams))
        return FileFailure(msg::kCouldNotOpenFile, msg::kNotARegularFile);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

    try {
        std::uint8_t first[4];
        const ssize_t start = ReadFully(fd.get(), first, sizeof first);
        if (start < 0)
            return FileFailure(msg::kCouldNotReadFile, msg::kCannotOpenForReading, errno);
        if (!StartsWithAny(std::span(first, static_cast<std::size_t>(start)), request))
            return Failure{request.wrongStart};
        if (regular && status.st_size > request.limit)
            return Failure{request.tooLarge};
        // Exactly the size the file had when it was opened: a file cut short meanwhile fails.
        std::size_t rest = static_cast<std::size_t>(std::max<off_t>(status.st_size, start)) -
                           static_cast<std::size_t>(start);
        if (regular)
            sink.restKnown(static_cast<std::size_t>(start) + rest);
        for (std::size_t given = 0; given < static_cast<std::size_t>(start);) {
            const std::size_t left = static_cast<std::size_t>(start) - given;
            const std::span<std::uint8_t> room = sink.space(left);
            const std::size_t count = std::min(room.size(), left);
            std::memcpy(room.data(), first + given, count);
            sink.received(count);
            given += count;
        }
        if (regular) {
            while (rest > 0) {
                const std::span<std::uint8_t> room = sink.space(rest);
                const std::size_t wanted = std::min(room.size(), rest);
                const ssize_t read = ReadFully(fd.get(), room.data(), wanted);
                if (read < 0 || static_cast<std::size_t>(read) != wanted)
                    return Failure{msg::kCouldNotReadFile};
                sink.received(wanted);
                rest -= wanted;
            }
        } else {
            auto had = static_cast<std::size_t>(start);
            for (;;) {
                const std::size_t left = static_cast<std::size_t>(request.limit) + 1 - had;
                const std::span<std::uint8_t> room = sink.space(std::min(kStreamPiece, left));
                const std::size_t wanted = std::min({kStreamPiece, left, room.size()});
                const ssize_t read = ReadFully(fd.get(), room.data(), wanted);
                if (read < 0)
                    return Failure{msg::kCouldNotReadFile};
                sink.received(static_cast<std::size_t>(read));
                had += static_cast<std::size_t>(read);
                if (had > static_cast<std::size_t>(request.limit))
                    return Failure{request.tooLarge};
                if (static_cast<std::size_t>(read) < wanted)
                    break; // the writer closed its end
            }
        }
    } catch (const std::bad_alloc&) {
        return Failure{msg::kCouldNotAllocateLoad};
    }
    return Status::success();
}

Result<std::vector<std::uint8_t>> ReadWholeFile(const QString& fileName, const ReadRequest& request)
{
    // The bytes in one vector: a regular file's rest is asked for at once, so the vector is sized
    // once for it.
    class WholeSink : public ReadSink {
    public:
        std::span<std::uint8_t> space(std::size_t wanted) override
        {
            m_bytes.resize(m_used + wanted);
            return std::span(m_bytes).subspan(m_used);
        }
        void received(std::size_t count) override
        {
            m_used += count;
            m_bytes.resize(m_used);
        }
        std::vector<std::uint8_t> m_bytes;
        std::size_t m_used = 0;
    } sink;
    if (Status read = ReadFileInto(fileName, request, sink); !read)
        return read.failure();
    return std::move(sink.m_bytes);
}

Status WriteFileSafely(const QString& fileName, const std::function<Status(QIODevice&)>& write)
{
    auto target = ResolveSaveTarget(EncodeFileName(fileName));
    if (!target)
        return target.failure();
    if (!target->exists || S_ISREG(target->status.st_mode))
        return ReplaceAtomically(target.value(), write);
    if (S_ISFIFO(target->status.st_mode) || S_ISCHR(target->status.st_mode))
        return WriteInPlace(target.value(), write);
    if (S_ISDIR(target->status.st_mode))
        return FileFailure(msg::kCouldNotOpenFile, msg::kIsAFolder);
    return FileFailure(msg::kCouldNotOpenFile, msg::kNotARegularFile);
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

Status WriteBytesSafely(const QString& fileName, std::span<const std::uint8_t> bytes)
{
    return WriteFileSafely(fileName, [bytes](QIODevice& device) {
        const auto size = static_cast<qint64>(bytes.size());
        if (device.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
            return Status(Failure{msg::kCouldNotWriteFile});
        return Status::success();
    });
}

} // namespace hw

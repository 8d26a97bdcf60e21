/*
 * Runs a layout in a forked child and brings its result back over a pipe. The child limits its
 * address space, calls the layout function, serialises the Result with Writer and Put, and leaves
 * through _exit. The parent polls the pipe in short steps, checking the cancel flag and deadline
 * between them and gathering bytes until end of file. It then reaps the child and decodes the
 * bytes with Reader and Get. Put and Get must match field for field, since the stream carries no
 * tags. A short, overlong or inconsistent stream becomes the kNoResult failure.
 */
#include "core/pictures/ChildLayout.h"

#include "core/pictures/PictureMessages.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hw {
namespace {

constexpr std::uint64_t kChildMemory = std::uint64_t{4} << 30;
constexpr int kPollMilliseconds = 25;
// The detail of a failure when the child's bytes cannot be read back as a result.
constexpr const char* kNoResult = "the layout process ended without a result";

// The layout as bytes, for the pipe: both ends are the same program, so numbers go as they lie
// in memory.
class Writer {
public:
    template <class T> void put(const T& value)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        m_bytes.insert(m_bytes.end(), bytes, bytes + sizeof(T));
    }
    void put(QPointF point)
    {
        put(point.x());
        put(point.y());
    }
    void put(const std::string& text)
    {
        put(std::uint64_t{text.size()});
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    }
    std::vector<std::uint8_t>& bytes() { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}
    // Fails without moving on when fewer than sizeof(T) bytes remain. Because m_at never passes
    // the size, the subtraction cannot wrap.
    template <class T> bool get(T& value)
    {
        if (m_bytes.size() - m_at < sizeof(T))
            return false;
        std::memcpy(&value, m_bytes.data() + m_at, sizeof(T));
        m_at += sizeof(T);
        return true;
    }
    bool get(QPointF& point)
    {
        double x = 0;
        double y = 0;
        if (!get(x) || !get(y))
            return false;
        point = QPointF(x, y);
        return true;
    }
    bool get(std::string& text)
    {
        std::uint64_t size = 0;
        // The size is checked against the bytes left before copying, so a huge size from a broken
        // stream fails instead of reading past the end.
        if (!get(size) || m_bytes.size() - m_at < size)
            return false;
        text.assign(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at),
                    m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at + size));
        m_at += size;
        return true;
    }
    // A count of things of at least `least` bytes each that the bytes left can hold.
    bool getCount(std::uint64_t& count, std::size_t least)
    {
        // Bounding the count by the bytes left keeps a corrupt count from making the caller's
        // resize allocate more than the stream can fill. With 160 bytes left and 16-byte points,
        // the count can be at most 10.
        return get(count) && count <= (m_bytes.size() - m_at) / least;
    }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    // Holds a reference only, so the vector must outlive the Reader.
    const std::vector<std::uint8_t>& m_bytes;
    std::size_t m_at = 0;
};

void Put(Writer& out, const Result<GraphLayout>& result)
{
    // A leading byte of 1 marks a layout and 0 a failure; a failure is followed only by its
    // message and detail.
    out.put(std::uint8_t{result.ok()});
    if (!result) {
        out.put(result.error());
        out.put(result.detail());
        return;
    }
    const GraphLayout& layout = result.value();
    out.put(static_cast<std::uint8_t>(layout.engine));
    out.put(layout.bounds.topLeft());
    out.put(layout.bounds.bottomRight());
    out.put(std::uint64_t{layout.centres.size()});
    for (const QPointF centre : layout.centres)
        out.put(centre);
    out.put(std::uint64_t{layout.edges.size()});
    for (const PlacedEdge& edge : layout.edges) {
        out.put(std::uint64_t{edge.curve.size()});
        for (const QPointF point : edge.curve)
            out.put(point);
        // Optional points are always written, with a default point when absent. Every edge
        // therefore has a fixed-size tail after its curve, which Get reads unconditionally.
        out.put(std::uint8_t{edge.arrowTip.has_value()});
        out.put(edge.arrowTip.value_or(QPointF()));
        out.put(std::uint8_t{edge.labelCentre.has_value()});
        out.put(edge.labelCentre.value_or(QPointF()));
        out.put(QPointF(edge.labelSize.width(), edge.labelSize.height()));
    }
}

Result<GraphLayout> Get(const std::vector<std::uint8_t>& bytes)
{
    Reader in(bytes);
    const Failure broken{msg::kGraphLayoutFailed, kNoResult};
    std::uint8_t ok = 0;
    if (!in.get(ok))
        return broken;
    if (ok == 0) {
        Failure failure;
        if (!in.get(failure.message) || !in.get(failure.detail))
            return broken;
        return failure;
    }
    GraphLayout layout;
    std::uint8_t engine = 0;
    QPointF topLeft;
    QPointF bottomRight;
    std::uint64_t centres = 0;
    if (!in.get(engine) || !in.get(topLeft) || !in.get(bottomRight) ||
        !in.getCount(centres, sizeof(QPointF)))
        return broken;
    // Only 0 means Tidy; any other engine byte reads as Scaled.
    layout.engine = engine == 0 ? LayoutEngine::Tidy : LayoutEngine::Scaled;
    layout.bounds = QRectF(topLeft, bottomRight);
    // These reads cannot fail, since getCount has already checked that there are bytes for every
    // centre.
    layout.centres.resize(centres);
    for (QPointF& centre : layout.centres)
        in.get(centre);
    std::uint64_t edges = 0;
    // Each edge takes at least its eight-byte point count, which bounds the number of edges.
    if (!in.getCount(edges, sizeof(std::uint64_t)))
        return broken;
    layout.edges.resize(edges);
    for (PlacedEdge& edge : layout.edges) {
        std::uint64_t points = 0;
        if (!in.getCount(points, sizeof(QPointF)))
            return broken;
        edge.curve.resize(points);
        for (QPointF& point : edge.curve)
            in.get(point);
        std::uint8_t hasTip = 0;
        std::uint8_t hasLabel = 0;
        QPointF tip;
        QPointF centre;
        QPointF size;
        if (!in.get(hasTip) || !in.get(tip) || !in.get(hasLabel) || !in.get(centre) ||
            !in.get(size))
            return broken;
        if (hasTip != 0)
            edge.arrowTip = tip;
        if (hasLabel != 0)
            edge.labelCentre = centre;
        edge.labelSize = QSizeF(size.x(), size.y());
    }
    // Bytes left over mean the stream is not what Put wrote, so the whole result is rejected.
    if (!in.atEnd())
        return broken;
    return layout;
}

// The child's room: what this process has mapped now, and 4 GiB more.
void LimitMemory()
{
    char text[64] = {};
    const int file = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return;
    const ssize_t read = ::read(file, text, sizeof(text) - 1);
    ::close(file);
    if (read <= 0)
        return;
    // The first number in statm is the program's total size in pages; strtoull stops at the space
    // after it.
    const std::uint64_t pages = std::strtoull(text, nullptr, 10);
    const auto pageSize = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0)
        return;
    // For example, 50000 pages of 4096 bytes give about 205 MB, plus 4 GiB.
    const rlim_t wanted = pages * pageSize + kChildMemory;
    // If the hard limit is below the wanted size, nothing is changed, because the soft limit may
    // not exceed the hard one.
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted)
        return;
    limit.rlim_cur = wanted;
    ::setrlimit(RLIMIT_AS, &limit);
}

bool WriteAll(int file, const std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(file, bytes.data() + done, bytes.size() - done);
        // Interrupted writes are retried. A write of zero bytes counts as failure so the loop
        // cannot spin.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

[[noreturn]] void RunChild(const LayOutFunction& layOut, LayoutEngine engine, int file)
{
    LimitMemory();
    Writer out;
    try {
        Put(out, layOut(engine));
    } catch (const std::exception&) {
        // Any bytes written before the throw are discarded, so the stream holds only the failure.
        out.bytes().clear();
        Put(out, Failure{msg::kGraphLayoutFailed, kNoResult});
    }
    // No destructors, no handlers of the parent's: the child only hands its result over.
    ::_exit(WriteAll(file, out.bytes()) ? 0 : 1);
}

void Reap(pid_t child)
{
    // waitpid is retried after EINTR so the child is collected before this returns.
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

std::mutex& GraphvizLock()
{
    static std::mutex lock;
    return lock;
}

ChildLayout LayOutInChild(const LayOutFunction& layOut, LayoutEngine engine,
                          std::chrono::milliseconds budget, const std::atomic<bool>* cancel)
{
    int ends[2] = {-1, -1};
    // O_CLOEXEC keeps both ends out of any program another thread starts.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return {ChildLayout::Ended::Done, Failure{msg::kGraphLayoutFailed, std::strerror(errno)}};
    pid_t child = -1;
    {
        const std::lock_guard<std::mutex> graphviz(GraphvizLock());
        child = ::fork();
    }
    if (child < 0) {
        const int error = errno;
        ::close(ends[0]);
        ::close(ends[1]);
        return {ChildLayout::Ended::Done, Failure{msg::kGraphLayoutFailed, std::strerror(error)}};
    }
    // The child keeps only the write end and never returns. The parent then closes its own write
    // end, without which its read would never see end of file.
    if (child == 0) {
        ::close(ends[0]);
        RunChild(layOut, engine, ends[1]);
    }
    ::close(ends[1]);

    const auto deadline = std::chrono::steady_clock::now() + budget;
    std::vector<std::uint8_t> bytes;
    // Reads up to 64 KiB per call into this buffer on the stack.
    std::uint8_t block[65536];
    ChildLayout::Ended ended = ChildLayout::Ended::Done;
    for (;;) {
        if (cancel != nullptr && cancel->load()) {
            ended = ChildLayout::Ended::Cancelled;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ended = ChildLayout::Ended::TimedOut;
            break;
        }
        pollfd wait{ends[0], POLLIN, 0};
        // The 25 ms wait bounds how late a cancel or a spent budget is noticed.
        const int ready = ::poll(&wait, 1, kPollMilliseconds);
        // Any other poll error ends the loop as Done, and whatever bytes arrived are handed to
        // Get.
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        const ssize_t got = ::read(ends[0], block, sizeof(block));
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            break; // the child is done (or died)
        bytes.insert(bytes.end(), block, block + got);
    }
    ::close(ends[0]);
    // Only a timeout or a cancel kills the child.
    if (ended != ChildLayout::Ended::Done)
        ::kill(child, SIGKILL);
    // The child is reaped in every case, including after a kill.
    Reap(child);
    if (ended != ChildLayout::Ended::Done)
        return {ended, Failure{msg::kGraphLayoutCancelled}};
    // When Done, the bytes are decoded, so a failure the child reported keeps its own message.
    return {ended, Get(bytes)};
}

} // namespace hw

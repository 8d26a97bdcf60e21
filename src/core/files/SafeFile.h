#pragma once

#include "core/genome/Result.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QIODevice;

// The file-system rules of reading and writing the user's files, for the editor and the
// command-line tool alike.
//
// Reading never blocks on opening: a FIFO without a writer gives an empty read, not a hang.
// Writing replaces a regular file (or makes a new one) atomically: a temporary file in the same
// folder gets the bytes, then the old file's owner, group and mode, and only then takes the
// old file's place. A FIFO or character device (a pipe, /dev/null) is written in place and never
// replaced; anything else (a folder, block device, socket) is refused. Symbolic links are
// followed and their target written, except another user's link in a shared sticky folder, which
// is refused as the kernel's protected-symlinks rule refuses it.
namespace hw {

// What a reader accepts besides regular files.
enum class SourceKinds {
    RegularFilesOnly, // the editor: opening a FIFO or device would hang or never end
    AlsoStreams,      // the command-line tool: pipes and character devices, read to their end
};

// The bytes of a file, at most `limit`: more than that gives `tooLarge` as the failure (after
// reading at most limit + 1 bytes of a stream). A file that starts with other bytes than one of
// the `magics` (when any are given) fails with `wrongStart` before the rest is read. Other
// failures: "Could not open the file.", "Could not read file.", "Could not allocate memory to
// load file.".
struct ReadRequest {
    std::int64_t limit = 0;
    const char* tooLarge = nullptr;
    std::vector<const char*> magics; // four bytes each
    const char* wrongStart = nullptr;
    SourceKinds kinds = SourceKinds::RegularFilesOnly;
};
Result<std::vector<std::uint8_t>> ReadWholeFile(const QString& fileName,
                                                const ReadRequest& request);

// Where the bytes of a file go as they are read.
class ReadSink {
public:
    virtual ~ReadSink() = default;
    // The number of bytes still to come, when the reader knows it (the rest of a regular file).
    virtual void restKnown(std::size_t bytes) { (void)bytes; }
    // Room for the next bytes: at least one byte, at most `wanted` (which is the rest of a
    // regular file, or a stream's next piece). May throw std::bad_alloc.
    virtual std::span<std::uint8_t> space(std::size_t wanted) = 0;
    // `count` bytes were read into the start of the room given last.
    virtual void received(std::size_t count) = 0;
};

// Reads the file as ReadWholeFile does, with the same rules, limits and failures, handing its
// bytes to `sink` piece by piece instead of keeping them.
Status ReadFileInto(const QString& fileName, const ReadRequest& request, ReadSink& sink);

// Writes the file through `write`, which gets an unbuffered device; as described above. Failures:
// "Could not open the file." (nothing could be opened or the target is refused), the writer's
// own failure, "Could not write file.", "Could not close file." (the new file could not take the
// old one's place); each with a detail naming why. Nothing is left behind on failure, and the old
// file keeps its bytes.
Status WriteFileSafely(const QString& fileName, const std::function<Status(QIODevice&)>& write);
// The same for bytes already in memory, written in one go.
Status WriteBytesSafely(const QString& fileName, std::span<const std::uint8_t> bytes);

// A file size limit (ulimit -f) ends a process that writes past it with SIGXFSZ unless the signal
// is ignored; ignored, the write fails and is reported like a full disk. Both programs call this
// at start-up.
void IgnoreFileSizeSignal();

} // namespace hw

#include "genome/GenomeFile.h"

#include "genome/GenomeMessages.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <new>

namespace hw {
namespace {

// A file that starts with neither magic is refused before its body is read, so that opening a
// large file that is no genome costs neither time nor memory.
bool HasGenomeMagic(QFile& file)
{
    char magic[4];
    if (file.peek(magic, 4) != 4)
        return false;
    return std::memcmp(magic, kV2Magic.data(), 4) == 0 ||
           std::memcmp(magic, kGeneMarker.data(), 4) == 0;
}

// The bytes of a genome reach the device in blocks of at most this size. A genome of a usual
// size goes out in one write; a large one is written without first being copied whole into
// memory, which for tens of megabytes costs more than writing them.
constexpr std::size_t kWriteBlockSize = std::size_t{1} << 20;

} // namespace

Result<std::unique_ptr<Genome>> LoadGenomeFile(const QString& fileName)
{
    QFile file(fileName);
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly))
        return Failure{msg::kCouldNotOpenFile};

    const qint64 size = file.size();
    if (size < 0)
        return Failure{msg::kCouldNotGetFileSize};
    if (!HasGenomeMagic(file))
        return Failure{msg::kIllegalFileFormat};

    if (size > kMaxGenomeFileSize)
        return Failure{msg::kCouldNotAllocateLoad};

    // Read, not mapped: a mapped file that another program shortens while it is being parsed
    // (the game saving the genome it came from) would end the editor with a bus error.
    std::vector<std::uint8_t> buffer;
    try {
        buffer.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return Failure{msg::kCouldNotAllocateLoad};
    }
    if (file.read(reinterpret_cast<char*>(buffer.data()), size) != size)
        return Failure{msg::kCouldNotReadFile};
    file.close();
    return ParseGenomeBytes(buffer);
}

Status WriteGenome(QIODevice& device, const Genome& genome, GeneSelection which)
{
    std::vector<std::uint8_t> block;
    try {
        block.reserve(std::min(kWriteBlockSize, SerializedSize(genome, which)));
    } catch (const std::bad_alloc&) {
        return Failure{msg::kCouldNotAllocateSerialize};
    }

    bool failed = false;
    auto write = [&](std::span<const std::uint8_t> bytes) {
        const auto size = static_cast<qint64>(bytes.size());
        if (!failed && size != 0)
            failed = device.write(reinterpret_cast<const char*>(bytes.data()), size) != size;
    };
    ForEachGenomePiece(genome, which, [&](std::span<const std::uint8_t> piece) {
        if (block.size() + piece.size() > block.capacity()) {
            write(block);
            block.clear();
        }
        if (piece.size() > block.capacity())
            write(piece);
        else
            block.insert(block.end(), piece.begin(), piece.end());
    });
    write(block);
    return failed ? Status(Failure{msg::kCouldNotWriteFile}) : Status::success();
}

Status SaveGenomeFile(const QString& fileName, const Genome& genome, GeneSelection which)
{
    if (QFileInfo(fileName).isDir())
        return Failure{msg::kCouldNotOpenFile};
    QSaveFile file(fileName);
    // Unbuffered, so that bytes the disk refuses fail the write itself. Buffered, a small genome
    // would reach the disk only when commit() flushes it, and commit() ignores a failed flush: on
    // a full disk it would replace the target with a file cut short and report success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure{msg::kCouldNotOpenFile};
    if (Status written = WriteGenome(file, genome, which); !written) {
        file.cancelWriting();
        return written;
    }
    if (!file.commit()) {
        return Failure{file.error() == QFileDevice::WriteError ? msg::kCouldNotWriteFile
                                                               : msg::kCouldNotCloseFile};
    }
    return Status::success();
}

} // namespace hw

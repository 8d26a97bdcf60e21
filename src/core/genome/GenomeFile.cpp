#include "core/genome/GenomeFile.h"

#include "core/files/SafeFile.h"
#include "core/genome/GenomeMessages.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <new>

namespace hw {
namespace {

// The bytes of a genome reach the device in blocks of at most this size. A genome of a usual
// size goes out in one write; a large one is written without first being copied whole into
// memory, which for tens of megabytes costs more than writing them.
constexpr std::size_t kWriteBlockSize = std::size_t{1} << 20;

} // namespace

Result<std::unique_ptr<Genome>> LoadGenomeFile(const QString& fileName, SourceKinds kinds)
{
    // Read, not mapped: a mapped file that another program shortens while it is being parsed
    // (the game saving the genome it came from) would end the editor with a bus error. The genes
    // are read as the file's blocks arrive, into memory their records keep (see GenomeBuilder),
    // so the file is never held whole besides the genome made of it.
    class BuilderSink : public ReadSink {
    public:
        std::span<std::uint8_t> space(std::size_t wanted) override { return builder.space(wanted); }
        void received(std::size_t count) override { builder.received(count); }
        void restKnown(std::size_t bytes) override { builder.restKnown(bytes); }
        GenomeBuilder builder;
    } sink;

    ReadRequest request;
    request.limit = kMaxGenomeFileSize;
    request.tooLarge = msg::kCouldNotAllocateLoad;
    request.magics = {kV2Magic.data(), kGeneMarker.data()};
    request.wrongStart = msg::kIllegalFileFormat;
    request.kinds = kinds;
    // The reader's failures come first, as when the whole file was read before it was parsed.
    if (Status read = ReadFileInto(fileName, request, sink); !read)
        return read.failure();
    if (Status built = sink.builder.finish(); !built)
        return built.failure();
    return sink.builder.takeGenome();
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
    // The device is unbuffered, so that bytes the disk refuses fail the write itself rather than
    // a flush whose failure could go unnoticed.
    return WriteFileSafely(fileName,
                           [&](QIODevice& device) { return WriteGenome(device, genome, which); });
}

} // namespace hw

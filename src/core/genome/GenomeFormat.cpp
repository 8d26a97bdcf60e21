#include "genome/GenomeFormat.h"

#include "genome/GenomeMessages.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace hw {
namespace {

bool StartsWith(const std::uint8_t* at, std::string_view marker)
{
    return std::memcmp(at, marker.data(), 4) == 0;
}

// Offset of the first "gene" or "gend" in [from, end), or nothing when the buffer ends before
// one. Searching for "gen" and then checking the fourth byte finds the same first marker as
// comparing four bytes at every position, at the speed of the library's substring search.
const std::uint8_t* FindNextMarker(const std::uint8_t* from, const std::uint8_t* end)
{
    while (end - from >= 4) {
        auto* hit = static_cast<const std::uint8_t*>(
            memmem(from, static_cast<std::size_t>(end - from), "gen", 3));
        if (hit == nullptr || end - hit < 4)
            return nullptr;
        if (hit[3] == 'e' || hit[3] == 'd')
            return hit;
        from = hit + 1;
    }
    return nullptr;
}

} // namespace

Status ParseGenes(Genome& genome, std::span<const std::uint8_t> bytes)
{
    const std::size_t headerSize = GeneHeaderSize(genome.version());
    const std::uint8_t* position = bytes.data();
    const std::uint8_t* const end = bytes.data() + bytes.size();

    for (;;) {
        if (end - position < 4)
            return Failure{msg::kAtLeastFourBytesExpected};
        if (StartsWith(position, kEndMarker))
            return Status::success();
        if (!StartsWith(position, kGeneMarker))
            return Failure{msg::kGeneExpected};
        if (static_cast<std::size_t>(end - position) < headerSize)
            return Failure{msg::kExpectedGeneHeader};

        const std::uint8_t* dataStart = position + headerSize;
        const std::uint8_t* next = FindNextMarker(dataStart, end);
        if (next == nullptr)
            return Failure{msg::kExpectedAtLeastFourBytes};

        std::unique_ptr<GeneRecord> gene;
        try {
            gene = std::make_unique<GeneRecord>();
            gene->data.assign(dataStart, next);
        } catch (const std::bad_alloc&) {
            return Failure{msg::kCouldNotAllocateGene};
        }
        std::copy(position, dataStart, gene->header.begin());
        genome.append(std::move(gene));
        position = next;
    }
}

Result<std::unique_ptr<Genome>> ParseGenomeBytes(std::span<const std::uint8_t> bytes)
{
    GenomeVersion version = 0;
    std::size_t start = 0;
    if (bytes.size() >= 4 && StartsWith(bytes.data(), kV2Magic)) {
        version = kGenomeV2;
        start = 4;
    } else if (bytes.size() >= 4 && StartsWith(bytes.data(), kGeneMarker)) {
        version = kGenomeV1;
    } else {
        return Failure{msg::kIllegalFileFormat};
    }

    auto genome = std::make_unique<Genome>(version);
    if (Status parsed = ParseGenes(*genome, bytes.subspan(start)); !parsed)
        return Failure{parsed.error()};
    return genome;
}

std::size_t SerializedSize(const Genome& genome, GeneSelection which)
{
    const std::size_t headerSize = GeneHeaderSize(genome.version());
    std::size_t total = genome.version() == kGenomeV2 ? 8 : 4;
    for (const auto& gene : genome.genes()) {
        if (which == GeneSelection::All || gene->selected)
            total += headerSize + gene->dataLength();
    }
    return total;
}

std::vector<std::uint8_t> SerializeGenome(const Genome& genome, GeneSelection which)
{
    std::vector<std::uint8_t> out;
    out.reserve(SerializedSize(genome, which));
    ForEachGenomePiece(genome, which, [&out](std::span<const std::uint8_t> piece) {
        out.insert(out.end(), piece.begin(), piece.end());
    });
    return out;
}

} // namespace hw

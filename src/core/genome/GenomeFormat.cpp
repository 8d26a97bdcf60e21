#include "core/genome/GenomeFormat.h"

#include "core/genome/GenomeMessages.h"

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
// one. The library's byte search finds each "g" at many bytes a cycle with little set-up per
// call; a substring search prepares tables on every call, which costs more than the few dozen
// bytes of a usual gene take to scan.
const std::uint8_t* FindNextMarker(const std::uint8_t* from, const std::uint8_t* end)
{
    while (end - from >= 4) {
        auto* hit = static_cast<const std::uint8_t*>(
            std::memchr(from, 'g', static_cast<std::size_t>(end - from) - 3));
        if (hit == nullptr)
            return nullptr;
        if (hit[1] == 'e' && hit[2] == 'n' && (hit[3] == 'e' || hit[3] == 'd'))
            return hit;
        from = hit + 1;
    }
    return nullptr;
}

} // namespace

namespace {

// The room of the first block, and the largest room a block grows to: two megabytes in all.
constexpr std::size_t kFirstBlockRoom = std::size_t{64} << 10;
constexpr std::size_t kLargestBlockRoom = (std::size_t{2} << 20) - GeneBytesBlock::kHeaderSize;
// What comes after the genome is read into a buffer of this size, over and over.
constexpr std::size_t kDiscardRoom = std::size_t{64} << 10;

// Hands the bytes to the builder up to the end of the genome; false when there was no memory
// for them.
bool Feed(GenomeBuilder& builder, std::span<const std::uint8_t> bytes)
{
    builder.restKnown(bytes.size());
    try {
        while (!bytes.empty() && !builder.finished()) {
            const std::span<std::uint8_t> room = builder.space(bytes.size());
            const std::size_t count = std::min(room.size(), bytes.size());
            std::memcpy(room.data(), bytes.data(), count);
            builder.received(count);
            bytes = bytes.subspan(count);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

} // namespace

GenomeBuilder::GenomeBuilder() = default;

GenomeBuilder::GenomeBuilder(Genome& genome) : m_genome(&genome), m_state(State::Genes) {}

GenomeBuilder::~GenomeBuilder()
{
    if (m_block != nullptr)
        m_block->removeUser();
}

std::span<std::uint8_t> GenomeBuilder::space(std::size_t wanted)
{
    wanted = std::max<std::size_t>(wanted, 1);
    if (m_state == State::Done || m_state == State::Failed) {
        m_discard.resize(std::min(wanted, kDiscardRoom));
        return m_discard;
    }
    if (m_block == nullptr || m_end == m_block->capacity())
        startBlock();
    return {m_block->bytes() + m_end, std::min(m_block->capacity() - m_end, wanted)};
}

// A new block, with the bytes of the gene not yet read (the block's tail) carried over to its
// start. Its room grows from block to block up to two megabytes, and is never less than the tail
// (a gene of megabytes is carried over a few times, to blocks that at least double), nor more
// than the bytes still to come when their number is known.
void GenomeBuilder::startBlock()
{
    const std::size_t tail = m_block == nullptr ? 0 : m_end - m_start;
    m_grow = m_grow == 0 ? kFirstBlockRoom : std::min(m_grow * 2, kLargestBlockRoom);
    std::size_t room = std::max(m_grow, tail);
    if (m_rest)
        room = std::max<std::size_t>(std::min(room, *m_rest), 1);
    GeneBytesBlock* block = GeneBytesBlock::allocate(tail + room);
    block->addUser();
    if (m_block != nullptr) {
        std::memcpy(block->bytes(), m_block->bytes() + m_start, tail);
        m_block->removeUser();
    }
    m_scanFrom = m_scanFrom > m_start ? m_scanFrom - m_start : 0;
    m_block = block;
    m_start = 0;
    m_end = tail;
}

void GenomeBuilder::received(std::size_t count)
{
    if (m_state == State::Done || m_state == State::Failed)
        return;
    m_end += count;
    if (m_rest)
        *m_rest -= std::min(*m_rest, count);
    parse(false);
}

Status GenomeBuilder::finish()
{
    if (m_state == State::Magic || m_state == State::Genes)
        parse(true);
    if (m_state == State::Failed)
        return Failure{m_failure};
    return Status::success();
}

void GenomeBuilder::fail(const char* message)
{
    m_state = State::Failed;
    m_failure = message;
    // Nothing of a genome that failed is kept while the rest of the file goes by.
    m_owned.reset();
    if (m_block != nullptr)
        m_block->removeUser();
    m_block = nullptr;
}

void GenomeBuilder::parse(bool last)
{
    if (m_state == State::Magic) {
        const std::uint8_t* at = m_block == nullptr ? nullptr : m_block->bytes() + m_start;
        if (m_end - m_start < 4) {
            if (last)
                fail(msg::kIllegalFileFormat);
            return;
        }
        GenomeVersion version = kGenomeV1;
        if (StartsWith(at, kV2Magic)) {
            version = kGenomeV2;
            m_start += 4;
        } else if (!StartsWith(at, kGeneMarker)) {
            fail(msg::kIllegalFileFormat);
            return;
        }
        try {
            m_owned = std::make_unique<Genome>(version);
        } catch (const std::bad_alloc&) {
            fail(msg::kCouldNotAllocateGenome);
            return;
        }
        m_genome = m_owned.get();
        m_state = State::Genes;
    }
    if (m_state == State::Genes) {
        try {
            parseGenes(last);
        } catch (const std::bad_alloc&) {
            fail(msg::kCouldNotAllocateGene);
        }
    }
}

void GenomeBuilder::parseGenes(bool last)
{
    const std::size_t headerSize = GeneHeaderSize(m_genome->version());
    const std::uint8_t* const base = m_block == nullptr ? nullptr : m_block->bytes();
    const std::uint8_t* const end = base + m_end;

    for (;;) {
        const std::uint8_t* position = base + m_start;
        if (end - position < 4) {
            if (last)
                fail(msg::kAtLeastFourBytesExpected);
            return;
        }
        if (StartsWith(position, kEndMarker)) {
            m_state = State::Done;
            m_block->removeUser();
            m_block = nullptr;
            return;
        }
        if (!StartsWith(position, kGeneMarker)) {
            fail(msg::kGeneExpected);
            return;
        }
        if (static_cast<std::size_t>(end - position) < headerSize) {
            if (last)
                fail(msg::kExpectedGeneHeader);
            return;
        }

        const std::uint8_t* dataStart = position + headerSize;
        const std::uint8_t* next = FindNextMarker(std::max(dataStart, base + m_scanFrom), end);
        if (next == nullptr) {
            if (last) {
                fail(msg::kExpectedAtLeastFourBytes);
            } else {
                // A marker may begin in the last three bytes and end in the next piece.
                m_scanFrom = static_cast<std::size_t>(std::max(dataStart, end - 3) - base);
            }
            return;
        }

        auto gene = std::make_unique<GeneRecord>();
        std::copy(position, dataStart, gene->header.begin());
        gene->data = GeneBytes::inBlock(*m_block, static_cast<std::size_t>(dataStart - base),
                                        static_cast<std::size_t>(next - dataStart));
        m_genome->append(std::move(gene));
        m_start = static_cast<std::size_t>(next - base);
        m_scanFrom = 0;
    }
}

Status ParseGenes(Genome& genome, std::span<const std::uint8_t> bytes)
{
    GenomeBuilder builder(genome);
    if (!Feed(builder, bytes))
        return Failure{msg::kCouldNotAllocateGene};
    return builder.finish();
}

Result<std::unique_ptr<Genome>> ParseGenomeBytes(std::span<const std::uint8_t> bytes)
{
    GenomeBuilder builder;
    if (!Feed(builder, bytes))
        return Failure{msg::kCouldNotAllocateGene};
    if (Status built = builder.finish(); !built)
        return built.failure();
    return builder.takeGenome();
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

#pragma once

#include "core/genome/Genome.h"
#include "core/genome/Result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The genome byte format shared by ".gen" genome files, ".gex" export files and the stored
// named genes: optional "dna2" magic (V2), then genes ("gene" marker, header, data), then
// "gend". The format has no lengths: a gene's data runs up to the next marker.
namespace hw {

enum class GeneSelection {
    All,          // every gene (Save, Save as)
    SelectedOnly, // genes whose selected flag is set (Export)
};

// Decides the version from the magic ("dna2" = V2, "gene" = V1) and reads every gene up to
// "gend". Bytes after "gend" are ignored. All status flags of the result are clear.
Result<std::unique_ptr<Genome>> ParseGenomeBytes(std::span<const std::uint8_t> bytes);

// Reads the genes of a buffer that starts at the first gene (after any magic) into `genome`.
Status ParseGenes(Genome& genome, std::span<const std::uint8_t> bytes);

// Reads a genome from its bytes as they arrive, piece by piece (a file read in blocks): each gene
// is read as soon as the marker after it has arrived. The bytes go straight into blocks that the
// genes' data then point into (see GeneBytes), of 64 KiB at first and growing to two megabytes,
// so they are never held twice, and a gene that runs on past the end of a block is carried over
// to the next. Whatever the pieces, the genome and the messages are those of ParseGenomeBytes
// (or ParseGenes) over all the bytes at once. Bytes that come after "gend", or after bytes that
// are no genome, are still taken (the reader reads a file to its end) but not kept.
class GenomeBuilder {
public:
    // A genome whose version the first four bytes give ("dna2" or "gene").
    GenomeBuilder();
    // Genes only, from the first gene on, appended to `genome`.
    explicit GenomeBuilder(Genome& genome);
    ~GenomeBuilder();
    GenomeBuilder(const GenomeBuilder&) = delete;
    GenomeBuilder& operator=(const GenomeBuilder&) = delete;

    // Room for the next bytes: at least one byte, at most `wanted`. Throws std::bad_alloc.
    std::span<std::uint8_t> space(std::size_t wanted);
    // `count` bytes were written at the start of the room space() gave last.
    void received(std::size_t count);
    // Exactly `bytes` more bytes will come: no block is made larger than they need.
    void restKnown(std::size_t bytes) { m_rest = bytes; }
    // Whether the genome has ended ("gend" was read) or failed: later bytes change nothing.
    bool finished() const { return m_state == State::Done || m_state == State::Failed; }
    // No more bytes will come: whether they were a genome, and the first failure if not.
    Status finish();
    // The genome read by the first constructor (after a finish() that succeeded).
    std::unique_ptr<Genome> takeGenome() { return std::move(m_owned); }

private:
    enum class State { Magic, Genes, Done, Failed };

    void parse(bool last);
    void parseGenes(bool last);
    void fail(const char* message);
    void startBlock();

    std::unique_ptr<Genome> m_owned;
    Genome* m_genome = nullptr;
    State m_state = State::Magic;
    std::string m_failure;
    GeneBytesBlock* m_block = nullptr;   // the block being filled; the builder is one of its users
    std::size_t m_start = 0;             // offset in the block of the first byte not yet read
    std::size_t m_end = 0;               // offset in the block after the last byte received
    std::size_t m_scanFrom = 0;          // where the search for the current gene's end goes on
    std::size_t m_grow = 0;              // the size of the last block's room
    std::optional<std::size_t> m_rest;   // the bytes still to come, when known
    std::vector<std::uint8_t> m_discard; // room for what comes after the genome
};

// Hands `put` the pieces of the bytes a genome is written as, in order: the magic for V2, each
// chosen gene's header (10 or 11 bytes, marker included, as the record holds them) and data in
// chain order, then "gend". Every writer goes through it, so the layout is stated once.
template <class Put> void ForEachGenomePiece(const Genome& genome, GeneSelection which, Put&& put)
{
    auto bytes = [](std::string_view text) {
        return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    };
    const std::size_t headerSize = GeneHeaderSize(genome.version());
    if (genome.version() == kGenomeV2)
        put(bytes(kV2Magic));
    for (const auto& gene : genome.genes()) {
        if (which == GeneSelection::All || gene->selected) {
            put(std::span(gene->header).first(headerSize));
            put(std::span(gene->data));
        }
    }
    put(bytes(kEndMarker));
}

// The bytes a genome is written as, in one buffer.
std::vector<std::uint8_t> SerializeGenome(const Genome& genome, GeneSelection which);

// Size SerializeGenome will produce.
std::size_t SerializedSize(const Genome& genome, GeneSelection which);

} // namespace hw

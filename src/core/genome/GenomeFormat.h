#pragma once

#include "genome/Genome.h"
#include "genome/Result.h"

#include <cstdint>
#include <memory>
#include <span>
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

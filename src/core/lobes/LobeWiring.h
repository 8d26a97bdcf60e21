#pragma once

#include "core/genome/Genome.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Dendrite source bytes name lobes by number, and lobes are numbered by the order of the lobe
// genes in the chain: a lobe gene added, removed or moved renumbers every lobe after it, and so
// silently rewires every dendrite that names one of them. The wiring taken before such a change
// says, after it, which source bytes must change for every dendrite to come from the same lobe
// gene as before, and which dendrites lost their source lobe gene.
namespace hw {

// The source byte a dendrite type is left with when its source lobe gene is gone: no lobe of any
// genome has that number, so the check names it and the game grows nothing from it.
inline constexpr std::uint8_t kNoSourceLobe = 0xFF;

struct SourceByteChange {
    std::size_t gene = 0;   // chain index of the lobe gene, after the change
    std::size_t offset = 0; // data offset of the source byte
    std::uint8_t before = 0;
    std::uint8_t after = 0;
};

// A dendrite type whose source lobe gene is no longer in the genome.
struct OrphanedDendrite {
    std::size_t gene = 0;     // chain index of its lobe gene, after the change
    std::size_t dendrite = 0; // 0 for D0, 1 for D1
    std::uint8_t formerSource = 0;
};

struct LobeRewiring {
    std::vector<SourceByteChange> changes; // orphaned dendrites' bytes included
    std::vector<OrphanedDendrite> orphaned;

    bool empty() const { return changes.empty(); }
};

// Lobe genes: the genes the lobe sheet edits, in chain order.
std::vector<std::size_t> LobeGeneIndexes(const Genome& genome);

class LobeWiring {
public:
    // Which lobe gene each dendrite type of each whole lobe gene comes from now. Genes are told
    // apart by address: the genes a change removes must live on until rewire() (the history's
    // steps keep them), so that no new gene takes a removed one's address.
    static LobeWiring Capture(const Genome& genome);

    // The source bytes to write for every dendrite to come from the lobe gene it came from when
    // the wiring was taken. A lobe gene that took the place of a removed one (a replaced gene:
    // a new lobe gene where it stood, or else a new lobe gene of its identity) counts as that
    // lobe. Bytes that named no lobe then, and bytes the change itself wrote, are
    // left as they are; nothing changes while the lobe genes stand in the order they stood.
    LobeRewiring rewire(const Genome& genome) const;

private:
    struct Source {
        const GeneRecord* lobe = nullptr; // the lobe gene the dendrite belongs to
        std::size_t dendrite = 0;
        std::size_t offset = 0;             // of its source byte
        const GeneRecord* source = nullptr; // the lobe gene it comes from
        std::size_t sourcePlace = 0;        // that gene's chain index then
        std::uint32_t sourceIdentity = 0;   // and its identity
        std::uint8_t byte = 0;              // the source byte then
    };
    std::vector<Source> m_sources;
    std::vector<const GeneRecord*> m_lobes; // every lobe gene then
};

// Applies the changes to the genome's bytes, or takes them back (`undo`).
void WriteSourceBytes(Genome& genome, const std::vector<SourceByteChange>& changes, bool undo);

// The dendrite types of other lobe genes that come from the lobe gene at `lobeGene` and grow
// (their maximum count above 0): what deleting it would cut. Indexes as the genome stands.
std::vector<OrphanedDendrite> DendritesGrowingFrom(const Genome& genome, std::size_t lobeGene);

} // namespace hw

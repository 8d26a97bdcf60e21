#pragma once

#include "core/genome/Genome.h"
#include "core/genome/Result.h"

#include <cstddef>
#include <string>
#include <vector>

// The brain as its lobe genes lay it out: each lobe's place and size on the 64 × 48 neurone grid
// and the lobes its two dendrite types draw from. Lobes are numbered by the order of their genes
// in the chain, the numbers a dendrite type's source lobe byte counts in.
namespace hw {

struct MapLobe {
    std::size_t gene = 0;   // place of the lobe gene in the chain
    std::size_t number = 0; // the lobe's number: its place among the lobe genes
    std::string label;      // the catalogue's description of the gene's id: "01 perception"
    int x = 0;              // grid column of the left edge, counting from 1
    int y = 0;              // grid row of the top edge, counting from 1
    int width = 0;
    int height = 0;
    bool outsideGrid = false;
    bool overlaps = false; // shares a neurone with another lobe
    // Its gene was damaged by a text-mode transfer (core/damage/TransferDamage.h): bytes lost or
    // changed ahead of the place and size may have moved them, so neither is to be trusted.
    bool damaged = false;

    int neurones() const { return width * height; }
};

// A dendrite type of one lobe drawing from another (or from itself).
struct MapDendrite {
    std::size_t lobe = 0; // indexes into BrainMap::lobes
    std::size_t source = 0;
    std::size_t type = 0; // 0 for D0, 1 for D1
};

struct BrainMap {
    std::vector<MapLobe> lobes; // in chain order
    std::vector<MapDendrite> dendrites;
};

// The lobes of a V1 or V2 genome; a failure for a version without lobe genes. A lobe gene too
// short to hold its place and size is left out, but keeps its number. A dendrite type is drawn
// when it may grow dendrites (its maximum count is above 0) from a lobe the map holds. Lobes whose
// genes FindDamage finds damaged are still mapped, from the bytes as they are, and say so.
Result<BrainMap> MapBrain(const Genome& genome);

} // namespace hw

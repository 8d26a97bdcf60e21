#pragma once

#include "core/genome/Genome.h"
#include "core/genome/Result.h"

#include <cstddef>
#include <vector>

// The organs of a V2 genome. A receptor, emitter or reaction gene acts in the organ whose organ
// gene (the brain's organ or a body organ) precedes it in the file, so the organs follow from
// the order of the genes alone; moving a biochemistry gene past an organ gene moves it to
// another organ. Other genes (lobes, instincts, poses) may stand between organ genes but belong
// to no organ.
namespace hw {

struct Organ {
    std::size_t index = 0;          // position of the organ gene in the chain
    std::vector<std::size_t> genes; // its receptor, emitter and reaction genes, in chain order
};

struct OrganMap {
    std::vector<Organ> organs;                 // in chain order
    std::vector<std::size_t> beforeFirstOrgan; // every gene before the first organ gene
};

// True for the organ genes: the brain's own organ and the body organs.
bool IsOrganGene(const GeneRecord& gene);

// True for the genes that act in an organ: receptors, emitters and reactions.
bool ActsInOrgan(const GeneRecord& gene);

// The organs of a V2 genome; a failure for any other version.
Result<OrganMap> MapOrgans(const Genome& genome);

} // namespace hw

/*
 * Sorts a V2 genome's genes into organs in one pass over the chain. Each organ gene opens a new
 * organ, and each later receptor, emitter or reaction gene joins the most recent one.
 */
#include "core/organs/OrganMap.h"

#include "core/catalogue/GeneEditorKind.h"
#include "core/organs/OrganMessages.h"

namespace hw {

bool IsOrganGene(const GeneRecord& gene)
{
    return GeneEditorKind(gene) == EditorKind::Organ;
}

bool ActsInOrgan(const GeneRecord& gene)
{
    switch (GeneEditorKind(gene)) {
    case EditorKind::Receptor:
    case EditorKind::Emitter:
    case EditorKind::Reaction:
        return true;
    default:
        return false;
    }
}

Result<OrganMap> MapOrgans(const Genome& genome)
{
    if (genome.version() != kGenomeV2)
        return Failure{msg::kOrgansV2Only};

    OrganMap map;
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        const GeneRecord& gene = genome.gene(index);
        // Every gene before the first organ gene is kept, whatever its kind. After that, only
        // genes ActsInOrgan accepts are recorded, and the rest are dropped.
        if (IsOrganGene(gene))
            map.organs.push_back({index, {}});
        else if (map.organs.empty())
            map.beforeFirstOrgan.push_back(index);
        else if (ActsInOrgan(gene))
            map.organs.back().genes.push_back(index);
    }
    return map;
}

} // namespace hw

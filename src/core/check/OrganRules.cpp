#include "core/catalogue/GeneEditorKind.h"
#include "core/check/CheckRules.h"
#include "core/check/FindingCodes.h"
#include "core/check/FindingMessages.h"
#include "core/organs/OrganMap.h"

namespace hw::check {

void CheckOrgans(const Genome& genome, GenomeFindings& findings)
{
    const auto map = MapOrgans(genome);
    if (!map)
        return; // organs exist in V2 only
    for (std::size_t index : map->beforeFirstOrgan) {
        if (ActsInOrgan(genome.gene(index)))
            findings.push_back({index, finding::kBeforeFirstOrgan, msg::kBeforeFirstOrganFinding});
    }
    // The brain's organ gene holds the lobes, wherever they stand in the file, rather than
    // biochemistry genes: while the genome has lobes it is not empty.
    bool hasLobes = false;
    for (std::size_t index = 0; index < genome.geneCount() && !hasLobes; ++index)
        hasLobes = GeneEditorKind(genome.gene(index)) == EditorKind::LobeSheet;
    for (const Organ& organ : map->organs) {
        const GeneRecord& gene = genome.gene(organ.index);
        const bool brainOrgan = gene.type() == 0 && gene.subtype() == 1;
        if (organ.genes.empty() && !(brainOrgan && hasLobes))
            findings.push_back({organ.index, finding::kOrganEmpty, msg::kOrganEmptyFinding});
    }
}

} // namespace hw::check

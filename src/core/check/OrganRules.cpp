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
    for (const Organ& organ : map->organs) {
        if (organ.genes.empty())
            findings.push_back({organ.index, finding::kOrganEmpty, msg::kOrganEmptyFinding});
    }
}

} // namespace hw::check

#include "catalogue/GeneCatalogue.h"
#include "catalogue/NameKnown.h"
#include "catalogue/NameTable.h"
#include "check/CheckRules.h"
#include "check/FindingCodes.h"
#include "check/FindingMessages.h"

namespace hw::check {

void CheckKinds(const Genome& genome, GenomeFindings& findings)
{
    const GenomeVersion version = genome.version();
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        const GeneRecord& gene = genome.gene(index);
        const GeneTypeEntry* type = FindGeneType(gene.type());
        const GeneSubtypeEntry* subtype = type ? FindGeneSubtype(*type, gene.subtype()) : nullptr;
        // A kind the catalogue does not know, or not in this version, has no length to compare.
        if (subtype != nullptr && subtype->presentIn(version) &&
            gene.dataLength() != subtype->dataLength(version)) {
            findings.push_back(
                {index, finding::kDataLength,
                 msg::DataLengthFinding(subtype->dataLength(version), gene.dataLength())});
        }
        if (!IsNameKnown(&LifeStageNames, version, gene.activeSince())) {
            findings.push_back(
                {index, finding::kLifeStage, msg::LifeStageFinding(gene.activeSince())});
        }
    }
}

} // namespace hw::check

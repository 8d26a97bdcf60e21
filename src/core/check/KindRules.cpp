#include "core/catalogue/GeneFit.h"
#include "core/catalogue/NameKnown.h"
#include "core/catalogue/NameTable.h"
#include "core/check/CheckRules.h"
#include "core/check/FindingCodes.h"
#include "core/check/FindingMessages.h"

namespace hw::check {

void CheckKinds(const Genome& genome, GenomeFindings& findings)
{
    const GenomeVersion version = genome.version();
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        const GeneRecord& gene = genome.gene(index);
        // The editor's own words when it is asked to edit such a gene. A kind the catalogue does
        // not know, or not in this version, has no length to compare.
        const GeneFit fit = CheckGeneFit(version, gene);
        if (!fit.known()) {
            findings.push_back({index, finding::kKindUnknown, DescriptionNotFoundText()});
        } else if (!fit.presentInVersion) {
            findings.push_back({index, finding::kKindNotInVersion, NotInVersionText(version)});
        } else if (!fit.lengthFits()) {
            findings.push_back({index, finding::kDataLength, LengthMismatchText(fit)});
        }
        if (!IsNameKnown(&LifeStageNames, version, gene.activeSince())) {
            findings.push_back(
                {index, finding::kLifeStage, msg::LifeStageFinding(gene.activeSince())});
        }
    }
}

} // namespace hw::check

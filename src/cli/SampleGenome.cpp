#include "cli/SampleGenome.h"

#include "cli/SampleGenes.h"

namespace hw::cli {

std::unique_ptr<Genome> MakeSampleGenome(GenomeVersion version)
{
    auto genome = CreateGenome(version);
    if (!genome)
        return nullptr;
    for (const SampleGene& sample : SampleGenes()) {
        if (!sample.inV1 && version == kGenomeV1)
            continue;
        auto gene = GeneRecord::make(sample.type, sample.subtype, sample.id, 0);
        gene->data = sample.data(version);
        gene->header[kActiveSinceByte] = sample.activeSince;
        gene->header[kFlagsByte] = sample.flags;
        if (HasMutationRate(version))
            gene->header[kMutationRateByte] = kSampleMutationRate;
        AppendGene(*genome, std::move(gene));
    }
    return genome;
}

} // namespace hw::cli

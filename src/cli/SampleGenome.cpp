/*
 * Builds a sample genome by appending a freshly made gene for each catalogue entry the version
 * takes, with its catalogue data, life stage, flags and, where the version has one, the shared
 * mutation rate. The genus gene is appended before all the others.
 */
#include "cli/SampleGenome.h"

#include "cli/SampleGenes.h"

namespace hw::cli {

std::unique_ptr<Genome> MakeSampleGenome(GenomeVersion version)
{
    // For a version CreateGenome cannot make, nullptr passes straight to the caller.
    auto genome = CreateGenome(version);
    if (!genome)
        return nullptr;
    const auto append = [&](const SampleGene& sample) {
        auto gene = GeneRecord::make(sample.type, sample.subtype, sample.id, 0);
        gene->data = sample.data(version);
        gene->header[kActiveSinceByte] = sample.activeSince;
        gene->header[kFlagsByte] = sample.flags;
        // Versions without a mutation rate byte keep whatever GeneRecord::make put there.
        if (HasMutationRate(version))
            gene->header[kMutationRateByte] = kSampleMutationRate;
        AppendGene(*genome, std::move(gene));
    };
    // The genus gene first, as the game writes every genome; then the others in catalogue order.
    const auto isGenus = [](const SampleGene& sample) {
        return sample.type == 2 && sample.subtype == 1; // creature / genus
    };
    // Entries of type 2, sub type 1 go in this pass whatever their inV1 says; the second pass
    // skips them, so each is added exactly once.
    for (const SampleGene& sample : SampleGenes()) {
        if (isGenus(sample))
            append(sample);
    }
    for (const SampleGene& sample : SampleGenes()) {
        // A V1 genome takes only entries marked inV1; every other version takes them all.
        if (!isGenus(sample) && (sample.inV1 || version != kGenomeV1))
            append(sample);
    }
    return genome;
}

} // namespace hw::cli

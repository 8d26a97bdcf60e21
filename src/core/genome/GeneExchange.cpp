#include "core/genome/GeneExchange.h"

namespace hw {

Status ExportSelectedGenes(const QString& fileName, const Genome& genome)
{
    return SaveGenomeFile(fileName, genome, GeneSelection::SelectedOnly);
}

Result<MergeOutcome> ImportGenes(const QString& fileName, Genome& genome, SourceKinds kinds)
{
    auto loaded = LoadGenomeFile(fileName, kinds);
    if (!loaded)
        return Failure{loaded.error()};
    // A version mismatch refuses the merge before anything moves.
    return MergeGenes(genome, *loaded.value());
}

} // namespace hw

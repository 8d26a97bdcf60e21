#pragma once

#include "core/genome/GeneMerge.h"
#include "core/genome/GenomeFile.h"

#include <QString>

// Gene export files (".gex"): the genome format holding only the genes the user selected.
// Export is a save of the selected genes; import is a load followed by a merge.
namespace hw {

Status ExportSelectedGenes(const QString& fileName, const Genome& genome);

// Loads the file and merges its genes into the genome. Fails with the reader's message or the
// version message, leaving the genome unchanged. The editor imports regular files only; the
// command-line tool also pipes.
Result<MergeOutcome> ImportGenes(const QString& fileName, Genome& genome,
                                 SourceKinds kinds = SourceKinds::RegularFilesOnly);

} // namespace hw

#pragma once

#include "CliIo.h"
#include "genome/Genome.h"
#include "genome/GenomeFormat.h"

#include <QString>

#include <memory>

// Reading and writing the genome files a command names, with the messages the user reads.
namespace hw::cli {

// The genome in the file, or nothing after "FILE: message" (the reader's message) on io.err.
// Pipes and character devices are read to their end, as other tools read them.
std::unique_ptr<Genome> ReadGenome(const QString& fileName, Io& io);

// Writes the chosen genes to the file. A failure prints "FILE: message" (the writer's message)
// and gives kExitError. The file is written exactly as the genome holds it even when some genes
// would not read back the same; each such gene is named on io.err, and the result is then
// kExitFindings. Otherwise kExitOk.
int WriteGenomeFile(const QString& fileName, const Genome& genome, Io& io,
                    GeneSelection which = GeneSelection::All);

// "FILE: message" on io.err; gives kExitError.
int ReportFailure(const QString& fileName, const std::string& message, Io& io);
// "FILE: message (detail)" when the failure has a detail, else as above.
int ReportFailure(const QString& fileName, const Failure& failure, Io& io);

} // namespace hw::cli

#pragma once

#include "cli/CliIo.h"
#include "core/genome/Genome.h"
#include "core/genome/GenomeFormat.h"

#include <QString>

#include <memory>

// Reading and writing the genome files a command names, with the messages the user reads.
namespace hw::cli {

// "-": standard input where a command reads, standard output where it writes.
bool IsStandardStream(const QString& fileName);

// The name messages give a file: "standard input" or "standard output" for "-".
QString InputName(const QString& fileName);
QString OutputName(const QString& fileName);

// The file to open for a name a command was given: /dev/stdin for "-".
QString InputPath(const QString& fileName);

// The genome in the file ("-": standard input), or nothing after "FILE: message" (the reader's
// message) on io.err. Pipes and character devices are read to their end, as other tools read them.
std::unique_ptr<Genome> ReadGenome(const QString& fileName, Io& io);

// Writes the chosen genes to the file ("-": to io.out, whose failure RunCli reports). A failure
// prints "FILE: message" (the writer's message) and gives kExitError. The file is written exactly
// as the genome holds it even when some genes would not read back the same; each such gene is named
// on io.err, and the result is then kExitFindings. Otherwise kExitOk.
int WriteGenomeFile(const QString& fileName, const Genome& genome, Io& io,
                    GeneSelection which = GeneSelection::All);

// "FILE: message" on io.err; gives kExitError.
int ReportFailure(const QString& fileName, const std::string& message, Io& io);
// "FILE: message (detail)" when the failure has a detail, else as above.
int ReportFailure(const QString& fileName, const Failure& failure, Io& io);

} // namespace hw::cli

#pragma once

#include "core/files/SafeFile.h"
#include "core/genome/GenomeFormat.h"

#include <QString>

class QIODevice;

// Reading and writing genome files. A file is read whole, block by block, its genes taken as
// their blocks arrive; saving goes through a temporary file in the target's folder that replaces
// the target only once it has been written completely, so a failed save never harms the file
// that was there. The rules about which files
// are read and replaced, and how, are those of files/SafeFile.h.
namespace hw {

// The largest file the reader accepts. The games write genomes of tens of kilobytes and generated
// genomes reach tens of megabytes, so this leaves room; and it bounds what a stranger's file can
// cost, since each gene takes at least 10 bytes in the file and under 100 bytes in memory.
inline constexpr qint64 kMaxGenomeFileSize = 128 * 1024 * 1024;

// Refuses a larger file as the allocation it would need ("Could not allocate memory to load
// file."). The editor reads regular files only; the command-line tool also reads pipes.
Result<std::unique_ptr<Genome>> LoadGenomeFile(const QString& fileName,
                                               SourceKinds kinds = SourceKinds::RegularFilesOnly);

// Writes the chosen genes of the genome to the file, replacing it.
Status SaveGenomeFile(const QString& fileName, const Genome& genome, GeneSelection which);

// Writes the chosen genes to an open device, in blocks of up to a megabyte (a usual genome in
// one write); used by SaveGenomeFile and by tests that feed a device which fails part of the
// way.
Status WriteGenome(QIODevice& device, const Genome& genome, GeneSelection which);

} // namespace hw

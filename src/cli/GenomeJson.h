#pragma once

#include "core/genome/Genome.h"
#include "core/genome/Result.h"

#include <QByteArray>

#include <memory>
#include <ostream>

// A genome as JSON text: the version, then each gene's marker, header bytes and data bytes,
// every byte as two hex digits. The form is described in docs/genome-json.md; writing a genome
// and reading the text back gives the same bytes.
namespace hw::cli {

QByteArray GenomeToJson(const Genome& genome);
// The same text, written gene by gene: it takes no more memory than one gene's text.
void WriteGenomeJson(std::ostream& out, const Genome& genome);

// The longest JSON text read: about what the largest genome file (kMaxGenomeFileSize) takes as
// JSON, three characters for each byte and room for the keys.
inline constexpr qint64 kMaxGenomeJsonSize = qint64{512} * 1024 * 1024;
inline constexpr const char* kJsonTooLarge =
    "JSON text over 512 MiB is not read (the JSON of the largest genome file, 128 MiB, fits)";

// The genome the text describes. A failure names the place: "line 3, column 14: ..." for text
// that is not JSON or names a key twice in one object, the JSON path ("$.genes[2].flags: ...")
// for JSON that is no genome. Numbers must be integers ("version": 2, not 2.0); text echoed in a
// message is cut short.
Result<std::unique_ptr<Genome>> GenomeFromJson(const QByteArray& text);

} // namespace hw::cli

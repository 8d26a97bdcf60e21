#pragma once

#include "genome/Genome.h"
#include "genome/Result.h"

#include <QByteArray>

#include <memory>

// A genome as JSON text: the version, then each gene's marker, header bytes and data bytes,
// every byte as two hex digits. The form is described in docs/genome-json.md; writing a genome
// and reading the text back gives the same bytes.
namespace hw::cli {

QByteArray GenomeToJson(const Genome& genome);

// The genome the text describes. A failure names the place: "line 3, column 14: ..." for text
// that is not JSON, the JSON path ("$.genes[2].flags: ...") for JSON that is no genome.
Result<std::unique_ptr<Genome>> GenomeFromJson(const QByteArray& text);

} // namespace hw::cli

#pragma once

#include "core/genome/GeneRecord.h"
#include "core/genome/GenomeVersion.h"

#include <cstdint>
#include <span>
#include <string>

// A gene as text, the way the gene list shows it.
namespace hw {

// The marker and header bytes: "gene 01 02 05 00 00 03 80" (gene type, sub type, sub type
// number, spare byte, active since, flags and, for V2 only, the mutation rate). Each marker byte
// that is not a printable ASCII character shows as ".".
std::string GeneHeaderText(GenomeVersion version, const GeneRecord& gene);

// Bytes as two upper-case hex digits each, separated by single blanks: "03 3A 01".
std::string HexBytes(std::span<const std::uint8_t> bytes);

} // namespace hw

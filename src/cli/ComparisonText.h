#pragma once

#include "comparison/GeneDifferences.h"

#include <optional>
#include <string>

// How organs, chemicals, parents and patch print a byte: in hex, as diff does, "--" for a byte
// the genome lacks.
namespace hw::cli {

// "XX", or "--" for nothing.
std::string HexOrDashes(std::optional<std::uint8_t> byte);

// "half-life of 04 alcohol: 48 -> 27".
std::string DescribeChangeInHex(const ByteChange& change);

} // namespace hw::cli

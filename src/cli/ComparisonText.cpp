/*
 * Writes bytes for the comparison output in hex, with "--" for a byte one side lacks.
 */
#include "ComparisonText.h"

#include "catalogue/HexLabel.h"

namespace hw::cli {

std::string HexOrDashes(std::optional<std::uint8_t> byte)
{
    return byte ? HexByte(*byte) : std::string("--");
}

std::string DescribeChangeInHex(const ByteChange& change)
{
    return change.field + ": " + HexOrDashes(change.from) + " -> " + HexOrDashes(change.to);
}

} // namespace hw::cli

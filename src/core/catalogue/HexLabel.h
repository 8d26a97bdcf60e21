#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hw {

// Two upper-case hex digits: 0x0E -> "0E".
std::string HexByte(std::uint8_t value);
// The same two digits added to the end of a text, for texts of many bytes.
void AppendHexByte(std::string& text, std::uint8_t value);

// A byte as every listing of the program prints it: "XX", or "--" for a byte a gene lacks.
std::string HexOrDashes(std::optional<std::uint8_t> byte);

// The label of a code that has no name: "0E unknown".
std::string UnknownLabel(std::uint8_t code);
void AppendUnknownLabel(std::string& text, std::uint8_t code);

// The label when there is one, else the "%02X unknown" form of the code it describes.
std::string LabelOrUnknown(const std::optional<std::string>& label, std::uint8_t code);

} // namespace hw

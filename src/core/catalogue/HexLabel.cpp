/*
 * Formats bytes as two upper-case hex digits and builds the "XX unknown" labels and "--"
 * placeholders on top of that; the Append forms write into a caller's text, and the returning
 * forms wrap them.
 */
#include "core/catalogue/HexLabel.h"

namespace hw {

void AppendHexByte(std::string& text, std::uint8_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The high nibble picks the first digit and the low nibble the second: 0x3A gives '3' then
    // 'A'.
    text += kDigits[value >> 4];
    text += kDigits[value & 0x0F];
}

std::string HexByte(std::uint8_t value)
{
    std::string text;
    AppendHexByte(text, value);
    return text;
}

std::string HexOrDashes(std::optional<std::uint8_t> byte)
{
    return byte ? HexByte(*byte) : std::string("--");
}

void AppendUnknownLabel(std::string& text, std::uint8_t code)
{
    AppendHexByte(text, code);
    text += " unknown";
}

std::string UnknownLabel(std::uint8_t code)
{
    std::string label;
    AppendUnknownLabel(label, code);
    return label;
}

std::string LabelOrUnknown(const std::optional<std::string>& label, std::uint8_t code)
{
    // A present label is returned as a copy, even an empty one.
    return label ? *label : UnknownLabel(code);
}

} // namespace hw

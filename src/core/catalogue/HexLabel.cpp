#include "catalogue/HexLabel.h"

namespace hw {

std::string HexByte(std::uint8_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

std::string HexOrDashes(std::optional<std::uint8_t> byte)
{
    return byte ? HexByte(*byte) : std::string("--");
}

std::string UnknownLabel(std::uint8_t code)
{
    return HexByte(code) + " unknown";
}

std::string LabelOrUnknown(const std::optional<std::string>& label, std::uint8_t code)
{
    return label ? *label : UnknownLabel(code);
}

} // namespace hw

#include "core/catalogue/GeneText.h"

#include "core/catalogue/HexLabel.h"

#include <algorithm>

namespace hw {

std::string GeneHeaderText(GenomeVersion version, const GeneRecord& gene)
{
    const std::size_t end = GeneHeaderSize(version);
    std::string text;
    text.reserve(kTypeByte + 3 * (end - kTypeByte));
    // A damaged marker (or one changed in the hex editor) may hold bytes that are not letters:
    // each shows as a dot, so that the marker keeps its four places and nothing unprintable
    // reaches a list or a terminal.
    for (std::size_t index = kMarkerByte; index < kTypeByte; ++index) {
        const std::uint8_t byte = gene.header[index];
        text += byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '.';
    }
    for (std::size_t index = kTypeByte; index < end; ++index) {
        text += ' ';
        AppendHexByte(text, gene.header[index]);
    }
    return text;
}

std::string HexBytes(std::span<const std::uint8_t> bytes)
{
    std::string text;
    text.reserve(bytes.size() * 3);
    for (std::uint8_t byte : bytes) {
        if (!text.empty())
            text += ' ';
        AppendHexByte(text, byte);
    }
    return text;
}

} // namespace hw

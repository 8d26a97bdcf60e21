#include "catalogue/GeneText.h"

#include "catalogue/HexLabel.h"

#include <algorithm>

namespace hw {

std::string GeneHeaderText(GenomeVersion version, const GeneRecord& gene)
{
    const std::string_view marker = gene.marker();
    const std::string_view shown = marker.substr(0, std::min(marker.find('\0'), marker.size()));
    std::string text(4 - shown.size(), ' ');
    text += shown;
    const std::size_t end = GeneHeaderSize(version);
    for (std::size_t index = kTypeByte; index < end; ++index) {
        text += ' ';
        text += HexByte(gene.header[index]);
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
        text += HexByte(byte);
    }
    return text;
}

} // namespace hw

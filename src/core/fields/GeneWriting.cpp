/*
 * Each setter writes only on a real difference and only then sets the caller's `changed`. One flag
 * can pass through many setters and tells afterwards whether any byte moved. Positions outside the
 * gene are dropped silently.
 */
#include "core/fields/GeneWriting.h"

#include <algorithm>

namespace hw {

void SetGeneDataByte(GeneRecord& gene, bool& changed, std::uint8_t value, std::size_t offset)
{
    if (!HasDataBytes(gene, offset) || gene.data[offset] == value)
        return;
    gene.data[offset] = value;
    changed = true;
}

void SetGeneDataBytes(GeneRecord& gene, bool& changed, std::span<const std::uint8_t> bytes,
                      std::size_t offset)
{
    if (offset >= gene.dataLength())
        return;
    // The run is cut to what fits. Example: data length 10, offset 8, three bytes: only the first
    // two are compared and stored.
    bytes = bytes.first(std::min(bytes.size(), gene.dataLength() - offset));
    auto target = gene.data.begin() + static_cast<std::ptrdiff_t>(offset);
    if (std::equal(bytes.begin(), bytes.end(), target))
        return;
    std::copy(bytes.begin(), bytes.end(), target);
    changed = true;
}

void SetGeneHeaderByte(GeneRecord& gene, bool& changed, std::uint8_t value, std::size_t index)
{
    if (index >= gene.header.size() || gene.header[index] == value)
        return;
    gene.header[index] = value;
    changed = true;
}

} // namespace hw

/*
 * Reads the fields of a gene record's header, builds new records and compares records byte for
 * byte.
 */
#include "core/genome/GeneRecord.h"

#include <algorithm>

namespace hw {

GeneHeader GeneRecord::fields() const
{
    return {type(), subtype(), id(), spare(), activeSince(), flags(), mutationRate()};
}

std::string_view GeneRecord::marker() const
{
    // The first four header bytes seen as characters; the view has no terminating zero.
    return {reinterpret_cast<const char*>(header.data()), 4};
}

bool GeneRecord::sameIdentity(const GeneRecord& other) const
{
    return type() == other.type() && subtype() == other.subtype() && id() == other.id();
}

int GeneRecord::statusIndex() const
{
    // Selected and found, for example, give 8 + 1 = 9.
    return (selected ? 8 : 0) + (modified ? 4 : 0) + (injected ? 2 : 0) + (found ? 1 : 0);
}

std::unique_ptr<GeneRecord> GeneRecord::make(std::uint8_t type, std::uint8_t subtype,
                                             std::uint8_t id, std::size_t dataLength)
{
    auto gene = std::make_unique<GeneRecord>();
    // The header is value-initialised, so every byte other than the marker and identity stays
    // zero.
    std::copy(kGeneMarker.begin(), kGeneMarker.end(), gene->header.begin());
    gene->header[kTypeByte] = type;
    gene->header[kSubtypeByte] = subtype;
    gene->header[kIdByte] = id;
    gene->data.assign(dataLength, 0);
    return gene;
}

bool SameBytes(const GeneRecord& a, const GeneRecord& b)
{
    return a.header == b.header && a.data == b.data;
}

} // namespace hw

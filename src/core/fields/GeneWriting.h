#pragma once

#include "core/genome/GeneRecord.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Writing edited values into a gene. A byte is only written when it differs, and only then does
// the gene count as changed. Editors never write past the gene's data: a gene shorter than its
// kind's layout keeps its length, and the fields it lacks are left alone.
namespace hw {

// True when `count` bytes at `offset` lie inside the gene's data.
inline bool HasDataBytes(const GeneRecord& gene, std::size_t offset, std::size_t count = 1)
{
    return offset <= gene.dataLength() && count <= gene.dataLength() - offset;
}

// Stores one data byte; sets `changed` when it differed. Ignored past the end of the data.
void SetGeneDataByte(GeneRecord& gene, bool& changed, std::uint8_t value, std::size_t offset);

// Stores a run of data bytes when any of them differs (then sets `changed`). A run that does
// not lie wholly inside the data is cut to the part that does.
void SetGeneDataBytes(GeneRecord& gene, bool& changed, std::span<const std::uint8_t> bytes,
                      std::size_t offset);

// Stores a header byte (active since, flags, mutation rate); sets `changed` when it differed.
void SetGeneHeaderByte(GeneRecord& gene, bool& changed, std::uint8_t value, std::size_t index);

} // namespace hw

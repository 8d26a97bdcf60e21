#pragma once

#include <cstddef>
#include <cstdint>

namespace hw {

// 1 = the first game generation (V1), 2 = the second (V2). Other values can only come from
// outside (a corrupted record, a caller's mistake) and are refused where it matters.
using GenomeVersion = std::uint32_t;

inline constexpr GenomeVersion kGenomeV1 = 1;
inline constexpr GenomeVersion kGenomeV2 = 2;

inline constexpr bool IsKnownGenomeVersion(GenomeVersion version)
{
    return version == kGenomeV1 || version == kGenomeV2;
}

// Whether the genes of a version carry a mutation rate: V2 headers end with it, V1 headers have
// no such byte. Every reader, writer, comparison and editor of the byte asks here.
inline constexpr bool HasMutationRate(GenomeVersion version)
{
    return version == kGenomeV2;
}

// Size of a gene header in the file, counting the 4-byte "gene" marker. Any version other than
// V2 counts as V1 here.
inline constexpr std::size_t GeneHeaderSize(GenomeVersion version)
{
    return version == kGenomeV2 ? 11 : 10;
}

} // namespace hw

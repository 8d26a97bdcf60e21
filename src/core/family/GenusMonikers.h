#pragma once

#include "core/genome/Genome.h"

#include <QString>

#include <cstdint>
#include <optional>

// What a genome's genus gene says about the creature: its species and the monikers of its mother
// and father. The first genus gene counts; a genome without one names neither parent.
namespace hw {

inline constexpr std::size_t kGenusSpeciesByte = 0;
inline constexpr std::size_t kGenusMotherByte = 1;
inline constexpr std::size_t kGenusFatherByte = 5;
inline constexpr std::size_t kGenusMonikerLength = 4;

struct GenusMonikers {
    std::optional<std::uint8_t> species; // nothing without a genus gene
    std::optional<QString> mother;       // nothing when the moniker's bytes are zero
    std::optional<QString> father;
};

// A moniker as the genus gene stores it: the characters up to the first zero byte, of at most
// four bytes from `offset`, read as Windows-1252 as every text of the game's files is; nothing
// when that is no character at all. Bytes past the gene's end count as zero.
std::optional<QString> GenusMoniker(const GeneRecord& genus, std::size_t offset);

GenusMonikers ReadGenusMonikers(const Genome& genome);

} // namespace hw

#pragma once

#include "TestGenomes.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Creature exports built in code for tests: just the object layout the editor reads.
namespace hw::test {

// FF FF, the schema, the name's length and the name.
Bytes ClassTagBytes(std::uint16_t schema, std::string_view name);

// The genes of a genome as an export holds them: without "dna2".
Bytes ExportGenes(GenomeVersion version, const std::vector<GeneSpec>& genes);

// The CGenome object: tag, length (that of `genes` unless given), moniker, the two unknown
// fields (1 and 0), the genes.
Bytes GenomeObjectBytes(std::uint16_t schema, const Bytes& genes,
                        std::optional<std::uint32_t> length = {},
                        std::string_view moniker = "ABCD");

// A Creature object and a few bytes of another object, then `rest`.
Bytes ExportBytes(std::uint16_t schema, std::initializer_list<Bytes> rest);

// Folder of the two real exports, empty when the workplace does not provide them.
std::string RealExportsDir();

} // namespace hw::test

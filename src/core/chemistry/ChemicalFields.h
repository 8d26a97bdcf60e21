#pragma once

#include "core/catalogue/GeneCatalogue.h"
#include "core/genome/GeneRecord.h"
#include "core/genome/GenomeVersion.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Which data bytes of a gene name a chemical. The rule is the editors' own: a field whose list is
// the chemical name table. The half-lives gene is not among them: its bytes are the half-lives of
// the 256 codes, not references to chemicals.
namespace hw {

struct ChemicalReference {
    std::size_t offset = 0; // data offset of the byte
    std::uint8_t code = 0;  // the chemical it names
};

// Data offsets of the chemical fields of a kind of gene in a version, in data order.
std::vector<std::size_t> ChemicalOffsets(EditorKind kind, GenomeVersion version);

// The chemicals a gene names, in data order; fields beyond the gene's data are left out.
std::vector<ChemicalReference> ChemicalReferences(const GeneRecord& gene, GenomeVersion version);

} // namespace hw

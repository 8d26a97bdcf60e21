#pragma once

#include "core/genome/Genome.h"
#include "core/genome/GenomeFormat.h"

#include <cstddef>
#include <string>
#include <vector>

// The genome format has no lengths: a gene's data ends where the next "gene" or "gend" begins.
// A genome is always written exactly as it is held, but some genomes do not read back the same:
// data that contains a marker is cut there, and a gene whose marker is no longer "gene" stops
// the reader. This check finds such genes before they are written, so that the user can be
// warned.
namespace hw {

enum class ReadBackProblemKind {
    MarkerChanged,    // the gene's marker is not "gene"
    DataContainsGene, // the data holds "gene": it would be read as the start of another gene
    DataContainsEnd,  // the data holds "gend": the genome would end there
};

struct ReadBackProblem {
    std::size_t index = 0; // position of the gene in the chain
    ReadBackProblemKind kind = ReadBackProblemKind::MarkerChanged;
    std::size_t offset = 0; // data offset of the marker found in the data
};

// Problems of the genes that would be written with `which`, in chain order, at most one per gene
// (the first that applies).
std::vector<ReadBackProblem> FindReadBackProblems(const Genome& genome,
                                                  GeneSelection which = GeneSelection::All);

// True when the bytes written for `which` hold no gene and cannot be read at all: a V1 file
// consists of "gend" alone, which has no magic.
bool WouldWriteUnreadableEmptyV1(const Genome& genome, GeneSelection which = GeneSelection::All);

// Why, as the user reads it: "a V1 file without genes holds only "gend" and cannot be opened
// again".
std::string UnreadableEmptyV1Text();

// Why the gene would not read back, as the user reads it: "its data holds "gend" at offset 3,
// where the genome would end".
std::string DescribeReadBackProblem(const ReadBackProblem& problem);

// The same version and the same genes in the same order, byte for byte (status marks aside): what
// a genome read back from a file must be to be the genome that was written. Equal bytes are not
// enough: data that holds "gene" reads back as the same bytes cut into more genes.
bool SameGenes(const Genome& a, const Genome& b);

// "gene 3 would not read back: its data holds ..." for the first gene of the genome that would
// not read back (numbered from 1); "" when every gene would.
std::string FirstReadBackProblemText(const Genome& genome);

} // namespace hw

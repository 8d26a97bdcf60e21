#pragma once

#include "core/check/GenomeFinding.h"
#include "core/genome/Genome.h"
#include "core/notes/GeneNotes.h"

// What the genome check says about the notes kept beside a genome (".gno"): notes whose gene
// the genome does not hold (notes-orphaned), one finding for the genome as a whole per note, in
// the notes' order. Such notes are kept and written back; a gene of their identity added later
// shows them again.
namespace hw {

GenomeFindings CheckNotesOrphaned(const Genome& genome, const GeneNotes& notes);

// The whole genome check with the notes beside the genome (none: the genome's rules alone):
// findings about the genome as a whole first, the notes' among them, then each gene's in file
// order.
GenomeFindings CheckGenomeWithNotes(const Genome& genome, const GeneNotes* notes);

} // namespace hw

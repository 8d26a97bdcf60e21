#pragma once

#include "core/check/GenomeFinding.h"
#include "core/genome/Genome.h"

#include <span>

// "What did breeding or my edits add?": the findings of a genome that a reference genome (a
// parent, the genome before the edits) does not have already.
namespace hw {

struct CheckBaseline {
    const Genome* genome = nullptr;
    GenomeFindings findings; // the reference genome's own findings
};

// The findings no baseline has: a finding about a gene is known when a baseline has a finding of
// the same code on the gene with the same identity (type, sub type, sub type number and
// occurrence, GeneMatchKey); a finding about the genome as a whole when a baseline has one of the
// same code and text. Order is kept.
GenomeFindings FindingsNotInBaselines(const Genome& genome, const GenomeFindings& findings,
                                      std::span<const CheckBaseline> baselines);

} // namespace hw

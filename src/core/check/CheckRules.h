#pragma once

#include "core/check/GenomeFinding.h"
#include "core/genome/Genome.h"

// The families of rules the genome check runs, each appending its findings in chain order.
namespace hw::check {

// kind-unknown, kind-not-in-version, data-length, life-stage: what the catalogue and the
// header say about a gene.
void CheckKinds(const Genome& genome, GenomeFindings& findings);
// read-back: genes that would not read back as written, and an unreadable empty V1 file.
void CheckReadBack(const Genome& genome, GenomeFindings& findings);
// lobe-outside-grid, dendrite-min-above-max, dendrite-source-missing, state-rule-token: brain
// lobe genes.
void CheckLobes(const Genome& genome, GenomeFindings& findings);
// chemical-unnamed, value-unknown: coded bytes the version has no name for.
void CheckValues(const Genome& genome, GenomeFindings& findings);
// identity-repeated, duplicate: genes told apart by their header.
void CheckIdentities(const Genome& genome, GenomeFindings& findings);
// genus-missing, genus-not-first.
void CheckGenus(const Genome& genome, GenomeFindings& findings);
// before-first-organ, organ-empty: V2 organs. The brain organ, which holds the lobes, is not
// empty while the genome has lobes.
void CheckOrgans(const Genome& genome, GenomeFindings& findings);
// file-damaged: the marks a text-mode transfer leaves, for the genome and each gene it touched.
void CheckDamage(const Genome& genome, GenomeFindings& findings);

} // namespace hw::check

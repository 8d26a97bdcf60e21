#pragma once

#include "core/genome/Genome.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The differences between two genomes. Genes are paired by identity (gene type, sub type and sub
// type number), the n-th gene of an identity in one genome with the n-th of that identity in the
// other; genes left over were removed or added. Of the paired genes, the fewest that have to move
// to turn the old order into the new one count as moved.
namespace hw::cli {

// A header byte that differs: "active since", "flags", "mutation rate", "spare byte" or one of
// the marker's bytes ("marker").
struct HeaderChange {
    std::string field;
    std::string before;
    std::string after;
};

// A data byte that differs; a byte the shorter gene lacks is nothing. `field` is the byte's name
// in the gene's editor (see editors/FieldNames.h), when the two genomes have one version and the
// editor names it.
struct DataChange {
    std::size_t offset = 0;
    std::optional<std::uint8_t> before;
    std::optional<std::uint8_t> after;
    std::optional<std::string> field;
};

// A paired gene that moved or whose bytes changed.
struct GeneChange {
    std::size_t before = 0; // index in the old genome
    std::size_t after = 0;  // index in the new genome
    bool moved = false;
    std::vector<HeaderChange> header;
    std::vector<DataChange> data;
};

struct GenomeDiff {
    GenomeVersion versionBefore = 0;
    GenomeVersion versionAfter = 0;
    std::vector<std::size_t> removed; // indices in the old genome, in its order
    std::vector<std::size_t> added;   // indices in the new genome, in its order
    std::vector<GeneChange> changes;  // in the new genome's order

    bool empty() const;
};

GenomeDiff DiffGenomes(const Genome& before, const Genome& after);

// How the genes of two genomes pair up, without what changed inside the pairs: each of the new
// genome's genes with its partner in the old one (nothing: added) and whether it moved. Enough
// to go through the differences in the order they are printed, comparing one pair at a time.
struct GenePairing {
    std::vector<std::size_t> removed;                // indices in the old genome, in its order
    std::vector<std::optional<std::size_t>> partner; // of each gene of the new genome
    std::vector<bool> moved;                         // of each gene of the new genome
};
GenePairing PairGenomes(const Genome& before, const Genome& after);

// The differences of the pair, or nothing when the gene neither moved nor changed.
std::optional<GeneChange> CompareGenes(const Genome& before, const Genome& after,
                                       std::size_t indexBefore, std::size_t indexAfter, bool moved);

// The same text and JSON as PrintDiff and WriteDiffJson, printed as the differences are found,
// one gene's at a time: for two large genomes that differ everywhere, memory holds the genomes and
// their pairing, never all their differences. True when the genomes are equal.
bool PrintDiffAsFound(const Genome& before, const Genome& after, std::ostream& out);
bool WriteDiffJsonAsFound(const Genome& before, const Genome& after, std::ostream& out);

// The differences as the diff command prints them; nothing when there are none.
void PrintDiff(const GenomeDiff& diff, const Genome& before, const Genome& after,
               std::ostream& out);

// The differences as one JSON document (docs/cli-json.md).
void WriteDiffJson(const GenomeDiff& diff, const Genome& before, const Genome& after,
                   std::ostream& out);

} // namespace hw::cli

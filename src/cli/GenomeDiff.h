#pragma once

#include "genome/Genome.h"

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

// The differences as the diff command prints them; nothing when there are none.
void PrintDiff(const GenomeDiff& diff, const Genome& before, const Genome& after,
               std::ostream& out);

// The differences as one JSON document (docs/cli-json.md).
void WriteDiffJson(const GenomeDiff& diff, const Genome& before, const Genome& after,
                   std::ostream& out);

} // namespace hw::cli

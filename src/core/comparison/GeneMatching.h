#pragma once

#include "core/genome/Genome.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// How genes of two genomes are paired: a gene matches the gene of the other genome with the same
// gene type, sub type and sub type number and the same occurrence number, the n-th gene with that
// identity in file order (V1 genomes repeat identities: a copy keeps its id). Everything here
// runs in time linear in the number of genes.
namespace hw {

// A gene's identity plus its occurrence number (0 for the first gene with that identity).
struct GeneMatchKey {
    std::uint8_t type = 0;
    std::uint8_t subtype = 0;
    std::uint8_t id = 0;
    std::size_t occurrence = 0;

    bool operator==(const GeneMatchKey&) const = default;
};

// The match key of every gene of the genome, in file order.
std::vector<GeneMatchKey> GeneMatchKeys(const Genome& genome);

// Where each match key stands in one genome. The genes are kept sorted by identity (file order
// within one identity), so the n-th gene of an identity is n places after the first: a lookup is
// a binary search over one array, with none of a hash table's scattered memory.
class GeneMatchIndex {
public:
    explicit GeneMatchIndex(const Genome& genome);

    const std::vector<GeneMatchKey>& keys() const { return m_keys; }
    // The index of the gene with this key, or nothing.
    std::optional<std::size_t> find(const GeneMatchKey& key) const;

private:
    friend std::vector<std::optional<std::size_t>> MatchGenes(const GeneMatchIndex& from,
                                                              const GeneMatchIndex& to);
    struct Entry {
        std::uint32_t identity;
        std::size_t index;
    };
    std::vector<GeneMatchKey> m_keys;
    std::vector<Entry> m_sorted;
};

// For each gene of `from`, the index of its match in `to`, or nothing; one pass over both.
std::vector<std::optional<std::size_t>> MatchGenes(const GeneMatchIndex& from,
                                                   const GeneMatchIndex& to);

// Equal genes: equal in every header byte after the marker (the mutation rate only where the
// version has one) and in every data byte.
bool EqualGenes(const GeneRecord& a, const GeneRecord& b, GenomeVersion version);

// The number of bytes in which two genes differ: header bytes after the marker and data bytes,
// a data byte that only the longer gene has counting as one.
std::size_t DifferingByteCount(const GeneRecord& a, const GeneRecord& b, GenomeVersion version);

} // namespace hw

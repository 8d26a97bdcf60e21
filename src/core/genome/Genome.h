#pragma once

#include "core/genome/GeneRecord.h"
#include "core/genome/GenomeVersion.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace hw {

// One genome: its version and its genes in file order. The genome owns its records; a record
// belongs to exactly one genome at a time, and records keep their address for as long as they
// live, so views may point at them.
class Genome {
public:
    using Records = std::vector<std::unique_ptr<GeneRecord>>;

    explicit Genome(GenomeVersion version) : m_version(version) {}

    Genome(const Genome&) = delete;
    Genome& operator=(const Genome&) = delete;

    GenomeVersion version() const { return m_version; }
    std::size_t geneCount() const { return m_genes.size(); }
    bool empty() const { return m_genes.empty(); }

    // Number of genes whose selected flag is set.
    std::size_t selectedCount() const;

    GeneRecord& gene(std::size_t index) { return *m_genes[index]; }
    const GeneRecord& gene(std::size_t index) const { return *m_genes[index]; }
    const Records& genes() const { return m_genes; }

    // Position of a record in the chain, or nothing when it is not one of this genome's.
    std::optional<std::size_t> indexOf(const GeneRecord* gene) const;

    // Index of the first gene with the same gene type, sub type and sub type number.
    std::optional<std::size_t> findIdentity(const GeneRecord& like) const;

    GeneRecord& append(std::unique_ptr<GeneRecord> gene);
    GeneRecord& insert(std::size_t index, std::unique_ptr<GeneRecord> gene);
    std::unique_ptr<GeneRecord> take(std::size_t index);
    // Puts a record in place of the gene at index and hands back the old one.
    std::unique_ptr<GeneRecord> replace(std::size_t index, std::unique_ptr<GeneRecord> gene);
    // Moves the gene at `from` so that it stands at `to`; the genes between shift by one.
    void move(std::size_t from, std::size_t to);

private:
    GenomeVersion m_version;
    Records m_genes;
};

// A new genome without genes for version 1 or 2; nothing for any other version.
std::unique_ptr<Genome> CreateGenome(GenomeVersion version);

// Links the record at the end of the chain.
GeneRecord& AppendGene(Genome& genome, std::unique_ptr<GeneRecord> gene);

// Unlinks and frees the record; false when the genome has no genes or the record is not in it.
bool RemoveGene(Genome& genome, const GeneRecord* gene);

} // namespace hw

/*
 * Keeps a genome's gene records in a vector of unique_ptrs and offers lookup, counting and
 * reordering on it, with free functions that create a genome and append or remove records through
 * the same members. Records live on the heap, so a vector that grows or shifts moves only the
 * pointers; references handed out by append and insert, and the pointers indexOf compares, stay
 * valid until the record is taken or freed. take and replace return ownership to the caller, and
 * RemoveGene frees the record.
 */
#include "core/genome/Genome.h"

#include <algorithm>
#include <cassert>

namespace hw {

std::size_t Genome::selectedCount() const
{
    // Walks every record, so an empty genome gives 0.
    return static_cast<std::size_t>(
        std::count_if(m_genes.begin(), m_genes.end(), [](const auto& g) { return g->selected; }));
}

std::optional<std::size_t> Genome::indexOf(const GeneRecord* gene) const
{
    // Compares addresses, not contents, so an equal record held by another genome is not found.
    auto it = std::find_if(m_genes.begin(), m_genes.end(),
                           [gene](const auto& g) { return g.get() == gene; });
    if (it == m_genes.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - m_genes.begin());
}

std::optional<std::size_t> Genome::findIdentity(const GeneRecord& like) const
{
    // Stops at the first match; later genes with the same identity are not reported.
    auto it = std::find_if(m_genes.begin(), m_genes.end(),
                           [&like](const auto& g) { return g->sameIdentity(like); });
    if (it == m_genes.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - m_genes.begin());
}

GeneRecord& Genome::append(std::unique_ptr<GeneRecord> gene)
{
    assert(gene);
    // Growing the vector moves only the pointer, so references returned earlier stay valid.
    m_genes.push_back(std::move(gene));
    return *m_genes.back();
}

GeneRecord& Genome::insert(std::size_t index, std::unique_ptr<GeneRecord> gene)
{
    // An index equal to geneCount() is allowed and appends at the end.
    assert(gene && index <= m_genes.size());
    auto it = m_genes.insert(m_genes.begin() + static_cast<std::ptrdiff_t>(index), std::move(gene));
    return **it;
}

std::unique_ptr<GeneRecord> Genome::take(std::size_t index)
{
    assert(index < m_genes.size());
    // Ownership leaves the vector before the erase, so the record outlives it; the genes after it
    // shift down one index.
    auto gene = std::move(m_genes[index]);
    m_genes.erase(m_genes.begin() + static_cast<std::ptrdiff_t>(index));
    return gene;
}

std::unique_ptr<GeneRecord> Genome::replace(std::size_t index, std::unique_ptr<GeneRecord> gene)
{
    assert(gene && index < m_genes.size());
    // After the swap `gene` holds the old record, which goes back to the caller; the new one takes
    // the same index.
    std::swap(m_genes[index], gene);
    return gene;
}

void Genome::move(std::size_t from, std::size_t to)
{
    assert(from < m_genes.size() && to < m_genes.size());
    auto first = m_genes.begin();
    // Rotates [from, to] left by one, e.g. from 1 to 3 turns ABCDE into ACDBE; equal indices leave
    // the order unchanged.
    if (from < to)
        std::rotate(first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1,
                    first + static_cast<std::ptrdiff_t>(to) + 1);
    else if (to < from)
        std::rotate(first + static_cast<std::ptrdiff_t>(to),
                    first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1);
}

std::unique_ptr<Genome> CreateGenome(GenomeVersion version)
{
    if (!IsKnownGenomeVersion(version))
        return nullptr;
    return std::make_unique<Genome>(version);
}

GeneRecord& AppendGene(Genome& genome, std::unique_ptr<GeneRecord> gene)
{
    return genome.append(std::move(gene));
}

bool RemoveGene(Genome& genome, const GeneRecord* gene)
{
    auto index = genome.indexOf(gene);
    if (!index)
        return false;
    // The returned unique_ptr is dropped here, which frees the record; the caller's pointer is
    // dangling afterwards.
    genome.take(*index);
    return true;
}

} // namespace hw

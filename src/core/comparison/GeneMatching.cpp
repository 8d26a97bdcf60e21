#include "comparison/GeneMatching.h"

#include <algorithm>

namespace hw {
namespace {

// The identity in one number, for counting occurrences.
std::uint32_t PackedIdentity(const GeneRecord& gene)
{
    return (std::uint32_t{gene.type()} << 16) | (std::uint32_t{gene.subtype()} << 8) | gene.id();
}

} // namespace

std::size_t GeneMatchKeyHash::operator()(const GeneMatchKey& key) const noexcept
{
    const std::size_t identity =
        (std::size_t{key.type} << 16) | (std::size_t{key.subtype} << 8) | key.id;
    // Mixes the occurrence into the identity (a 64-bit odd multiplier spreads small numbers).
    return (key.occurrence * 0x9E3779B97F4A7C15ULL) ^ identity;
}

std::vector<GeneMatchKey> GeneMatchKeys(const Genome& genome)
{
    std::unordered_map<std::uint32_t, std::size_t> seen; // occurrences so far, by identity
    std::vector<GeneMatchKey> keys;
    keys.reserve(genome.geneCount());
    for (const auto& gene : genome.genes()) {
        const std::size_t occurrence = seen[PackedIdentity(*gene)]++;
        keys.push_back({gene->type(), gene->subtype(), gene->id(), occurrence});
    }
    return keys;
}

GeneMatchIndex::GeneMatchIndex(const Genome& genome) : m_keys(GeneMatchKeys(genome))
{
    m_positions.reserve(m_keys.size());
    for (std::size_t index = 0; index < m_keys.size(); ++index)
        m_positions.emplace(m_keys[index], index);
}

std::optional<std::size_t> GeneMatchIndex::find(const GeneMatchKey& key) const
{
    const auto found = m_positions.find(key);
    if (found == m_positions.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::optional<std::size_t>> MatchGenes(const Genome& from, const GeneMatchIndex& to)
{
    std::vector<std::optional<std::size_t>> matches;
    matches.reserve(from.geneCount());
    for (const GeneMatchKey& key : GeneMatchKeys(from))
        matches.push_back(to.find(key));
    return matches;
}

bool EqualGenes(const GeneRecord& a, const GeneRecord& b, GenomeVersion version)
{
    const std::size_t headerEnd = GeneHeaderSize(version);
    return std::equal(a.header.begin() + kTypeByte, a.header.begin() + headerEnd,
                      b.header.begin() + kTypeByte) &&
           a.data == b.data;
}

std::size_t DifferingByteCount(const GeneRecord& a, const GeneRecord& b, GenomeVersion version)
{
    std::size_t count = 0;
    for (std::size_t index = kTypeByte; index < GeneHeaderSize(version); ++index)
        count += a.header[index] != b.header[index] ? 1 : 0;
    const std::size_t common = std::min(a.dataLength(), b.dataLength());
    for (std::size_t offset = 0; offset < common; ++offset)
        count += a.data[offset] != b.data[offset] ? 1 : 0;
    return count + std::max(a.dataLength(), b.dataLength()) - common;
}

} // namespace hw

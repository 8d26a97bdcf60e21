/*
 * Pairs genes between two genomes by identity and occurrence: the n-th gene of one type, subtype
 * and id in file order matches the n-th gene with them in the other genome. GeneMatchIndex sorts
 * one genome's packed identities once through SortByIdentity and derives a key for each gene from
 * that order. find looks up one key by binary search, and MatchGenes walks two indexes side by
 * side. EqualGenes and DifferingByteCount compare two genes on their header from kTypeByte and on
 * their data.
 */
#include "core/comparison/GeneMatching.h"

#include "core/genome/IdentitySort.h"

#include <algorithm>

namespace hw {
namespace {

std::uint32_t PackedIdentity(std::uint8_t type, std::uint8_t subtype, std::uint8_t id)
{
    // Packed as the constructor unpacks m_sorted: type in bits 16–23, subtype in bits 8–15, id in
    // bits 0–7.
    return (std::uint32_t{type} << 16) | (std::uint32_t{subtype} << 8) | id;
}

} // namespace

std::vector<GeneMatchKey> GeneMatchKeys(const Genome& genome)
{
    // Builds a whole index just for its keys.
    return GeneMatchIndex(genome).keys();
}

GeneMatchIndex::GeneMatchIndex(const Genome& genome)
{
    const std::size_t count = genome.geneCount();
    m_sorted.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
        m_sorted.push_back({genome.gene(index).identityKey(), index});
    // Matching by occurrence relies on this sort keeping file order among genes with equal
    // identities, as MatchGenes assumes.
    SortByIdentity(m_sorted, [](const Entry& entry) { return entry.identity; });

    // Each gene's key from its identity as sorted, without going back to the genes.
    m_keys.resize(count);
    std::size_t occurrence = 0;
    for (std::size_t position = 0; position < count; ++position) {
        const Entry& entry = m_sorted[position];
        const bool sameRun = position > 0 && m_sorted[position - 1].identity == entry.identity;
        // Counts position within a run of equal identities. Sorted identities A, A, B give
        // occurrences 0, 1, 0. Each key is stored at the gene's file index.
        occurrence = sameRun ? occurrence + 1 : 0;
        // Each cast keeps the low byte of its shift.
        m_keys[entry.index] = {static_cast<std::uint8_t>(entry.identity >> 16),
                               static_cast<std::uint8_t>(entry.identity >> 8),
                               static_cast<std::uint8_t>(entry.identity), occurrence};
    }
}

std::optional<std::size_t> GeneMatchIndex::find(const GeneMatchKey& key) const
{
    const std::uint32_t identity = PackedIdentity(key.type, key.subtype, key.id);
    // Finds the first entry of the key's identity, or where it would be. The occurrence then steps
    // into that run.
    const auto first = std::lower_bound(
        m_sorted.begin(), m_sorted.end(), identity,
        [](const Entry& entry, std::uint32_t value) { return entry.identity < value; });
    // Stops the step from going past the end.
    if (static_cast<std::size_t>(m_sorted.end() - first) <= key.occurrence)
        return std::nullopt;
    const Entry& entry = first[static_cast<std::ptrdiff_t>(key.occurrence)];
    // A run shorter than occurrence + 1 lands on another identity. With two genes of an identity,
    // occurrence 2 gives nothing.
    if (entry.identity != identity)
        return std::nullopt;
    return entry.index;
}

std::vector<std::optional<std::size_t>> MatchGenes(const GeneMatchIndex& from,
                                                   const GeneMatchIndex& to)
{
    // Both lists are sorted by identity, file order within one: walking them side by side pairs
    // the n-th gene of each identity in one with the n-th in the other.
    std::vector<std::optional<std::size_t>> matches(from.m_sorted.size());
    // Both lists are sorted, so other only ever moves forward and the walk takes linear time.
    auto other = to.m_sorted.begin();
    std::size_t occurrence = 0;
    for (std::size_t position = 0; position < from.m_sorted.size(); ++position) {
        const GeneMatchIndex::Entry& entry = from.m_sorted[position];
        const bool sameRun = position > 0 && from.m_sorted[position - 1].identity == entry.identity;
        if (sameRun) {
            ++occurrence;
        } else {
            occurrence = 0;
            // Moves to the first entry of this identity, or past it when the other genome has
            // none.
            while (other != to.m_sorted.end() && other->identity < entry.identity)
                ++other;
        }
        // The occurrence-th entry from the run's start, or the end when too few entries remain.
        const auto candidate = static_cast<std::size_t>(to.m_sorted.end() - other) > occurrence
                                   ? other + static_cast<std::ptrdiff_t>(occurrence)
                                   : to.m_sorted.end();
        // If "from" has three genes of an identity and "to" has two, the third gene stays
        // unmatched.
        if (candidate != to.m_sorted.end() && candidate->identity == entry.identity)
            matches[entry.index] = candidate->index;
    }
    return matches;
}

bool EqualGenes(const GeneRecord& a, const GeneRecord& b, GenomeVersion version)
{
    const std::size_t headerEnd = GeneHeaderSize(version);
    // Header bytes before kTypeByte are ignored. Data of different lengths is never equal.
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
    // Each byte of the longer data beyond the shorter one counts once. With equal headers, data of
    // 5 and 8 bytes and one differing common byte, the count is 1 + 3 = 4.
    return count + std::max(a.dataLength(), b.dataLength()) - common;
}

} // namespace hw

/*
 * Keeps the source-lobe bytes of lobe genes naming the same lobes when lobe genes are added,
 * removed or reordered. A source-lobe byte holds a lobe's number, meaning its rank among the
 * genome's lobe genes, so any change in that order shifts what each byte means. Capture records,
 * before an edit, the record address of every lobe gene and every dendrite whose byte names an
 * existing lobe. Rewire, after the edit, maps each recorded source to its new number. It returns
 * the byte changes and the orphaned dendrites, and WriteSourceBytes applies or undoes those
 * changes. Genes are matched by the address of their GeneRecord, so a gene counts as the same only
 * while its record keeps that address.
 */
#include "core/lobes/LobeWiring.h"

#include "core/catalogue/GeneEditorKind.h"
#include "core/lobes/LobeLayout.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace hw {
namespace {

bool IsLobeGene(const GeneRecord& gene)
{
    return GeneEditorKind(gene) == EditorKind::LobeSheet;
}

// A lobe gene whose source bytes lie where the layout puts them.
bool IsWholeLobe(const GeneRecord& gene, const LobeLayout& layout)
{
    // The length check guarantees that every offset in the layout indexes inside `data`.
    return IsLobeGene(gene) && gene.dataLength() >= layout.dataLength;
}

} // namespace

std::vector<std::size_t> LobeGeneIndexes(const Genome& genome)
{
    std::vector<std::size_t> lobes;
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        if (IsLobeGene(genome.gene(index)))
            lobes.push_back(index);
    }
    return lobes;
}

LobeWiring LobeWiring::Capture(const Genome& genome)
{
    LobeWiring wiring;
    // For a version without a layout, the result holds no lobes and no sources, and rewire then
    // does nothing.
    const LobeLayout* layout = FindLobeLayout(genome.version());
    if (layout == nullptr)
        return wiring;
    const std::vector<std::size_t> lobes = LobeGeneIndexes(genome);
    for (std::size_t place : lobes)
        wiring.m_lobes.push_back(&genome.gene(place));
    // Short lobe genes still count toward the numbering through m_lobes, but their bytes are never
    // read.
    for (std::size_t place : lobes) {
        const GeneRecord& gene = genome.gene(place);
        if (!IsWholeLobe(gene, *layout))
            continue;
        for (std::size_t d = 0; d < layout->dendrites.size(); ++d) {
            const std::size_t offset = layout->dendrites[d].growth.sourceLobe;
            const std::uint8_t number = gene.data[offset];
            // A byte that names no lobe is not recorded, so rewire never touches it. For example,
            // with 3 lobe genes a byte of 5 is skipped.
            if (number >= lobes.size())
                continue;
            const GeneRecord& source = genome.gene(lobes[number]);
            wiring.m_sources.push_back(
                {&gene, d, offset, &source, lobes[number], source.identityKey(), number});
        }
    }
    return wiring;
}

// The new lobe gene that took a removed source lobe gene's place: one where it stood, else one
// of its identity.
template <class WasThere>
std::optional<std::size_t>
ReplacementNumber(const Genome& genome, const std::vector<std::size_t>& lobes, std::size_t place,
                  std::uint32_t identity, const WasThere& wasThere)
{
    std::optional<std::size_t> sameIdentity;
    for (std::size_t number = 0; number < lobes.size(); ++number) {
        const GeneRecord& gene = genome.gene(lobes[number]);
        // Genes that already existed at Capture keep their own numbers, so they can never stand in
        // for the removed source.
        if (wasThere(&gene))
            continue;
        if (lobes[number] == place)
            return number;
        // A gene at the source's old place wins over an identity match, wherever it comes in the
        // list. Among identity matches, the lowest number is kept.
        if (!sameIdentity && gene.identityKey() == identity)
            sameIdentity = number;
    }
    return sameIdentity;
}

LobeRewiring LobeWiring::rewire(const Genome& genome) const
{
    LobeRewiring rewiring;
    const std::vector<std::size_t> lobes = LobeGeneIndexes(genome);
    // When there are as many lobe genes as before and they are the same records in the same order,
    // every number still names the same lobe and no byte needs to change.
    const bool sameOrder = lobes.size() == m_lobes.size() &&
                           std::equal(lobes.begin(), lobes.end(), m_lobes.begin(),
                                      [&genome](std::size_t place, const GeneRecord* gene) {
                                          return &genome.gene(place) == gene;
                                      });
    if (sameOrder)
        return rewiring;
    std::unordered_map<const GeneRecord*, std::size_t> numberOf;
    std::unordered_map<const GeneRecord*, std::size_t> placeOf;
    for (std::size_t number = 0; number < lobes.size(); ++number) {
        numberOf[&genome.gene(lobes[number])] = number;
        placeOf[&genome.gene(lobes[number])] = lobes[number];
    }
    const auto wasThere = [this](const GeneRecord* gene) {
        return std::find(m_lobes.begin(), m_lobes.end(), gene) != m_lobes.end();
    };
    for (const Source& source : m_sources) {
        const auto lobe = placeOf.find(source.lobe);
        // The gene that owns this byte was removed, so the byte goes with it.
        if (lobe == placeOf.end())
            continue; // the dendrite's own lobe gene went
        std::optional<std::size_t> number;
        if (const auto found = numberOf.find(source.source); found != numberOf.end()) {
            number = found->second;
        } else {
            number = ReplacementNumber(genome, lobes, source.sourcePlace, source.sourceIdentity,
                                       wasThere);
        }
        const GeneRecord& lobeGene = genome.gene(lobe->second);
        // A byte that has changed since Capture, or that the gene no longer holds, is left alone.
        if (source.offset >= lobeGene.dataLength() || lobeGene.data[source.offset] != source.byte)
            continue;
        const std::uint8_t before = source.byte;
        // The new number is capped at 0xFE. For example, if a lobe before the source is removed, a
        // source at number 4 moves to 3, giving the change 4→3.
        const auto after = number ? static_cast<std::uint8_t>(std::min<std::size_t>(*number, 0xFE))
                                  : kNoSourceLobe;
        // An orphaned dendrite is recorded with its old byte, and that byte becomes kNoSourceLobe.
        if (!number)
            rewiring.orphaned.push_back({lobe->second, source.dendrite, before});
        // If the source's number did not change, for example when only a lobe after it was
        // removed, no change entry is added.
        if (after != before)
            rewiring.changes.push_back({lobe->second, source.offset, before, after});
    }
    return rewiring;
}

void WriteSourceBytes(Genome& genome, const std::vector<SourceByteChange>& changes, bool undo)
{
    if (undo) {
        // Undo walks the changes in reverse, so that when two changes hit the same byte, the first
        // change's `before` is the last value written.
        for (auto change = changes.rbegin(); change != changes.rend(); ++change)
            genome.gene(change->gene).data[change->offset] = change->before;
    } else {
        for (const SourceByteChange& change : changes)
            genome.gene(change.gene).data[change.offset] = change.after;
    }
}

// Lists the other whole lobes' dendrites whose source byte equals this lobe's number and whose
// maximum count is above zero. These are the dendrites that depend on the lobe. The result is
// empty for a version without a layout, an index out of range, or a gene that is not a lobe gene.
std::vector<OrphanedDendrite> DendritesGrowingFrom(const Genome& genome, std::size_t lobeGene)
{
    std::vector<OrphanedDendrite> growing;
    const LobeLayout* layout = FindLobeLayout(genome.version());
    if (layout == nullptr || lobeGene >= genome.geneCount() || !IsLobeGene(genome.gene(lobeGene)))
        return growing;
    const std::vector<std::size_t> lobes = LobeGeneIndexes(genome);
    // The check above guarantees `lobeGene` is in `lobes`, so `number` is its rank.
    const auto number =
        static_cast<std::size_t>(std::find(lobes.begin(), lobes.end(), lobeGene) - lobes.begin());
    for (std::size_t place : lobes) {
        const GeneRecord& gene = genome.gene(place);
        // The lobe's own dendrites are skipped, even when they name the lobe itself.
        if (place == lobeGene || !IsWholeLobe(gene, *layout))
            continue;
        for (std::size_t d = 0; d < layout->dendrites.size(); ++d) {
            const DendriteGrowthLayout& growth = layout->dendrites[d].growth;
            if (gene.data[growth.sourceLobe] == number && gene.data[growth.maximum] > 0)
                growing.push_back({place, d, static_cast<std::uint8_t>(number)});
        }
    }
    return growing;
}

} // namespace hw

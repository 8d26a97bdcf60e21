/*
 * Builds the brain map from the lobe sheet genes in chain order. It then marks overlapping lobes
 * pair by pair, and finally records each dendrite type with a nonzero maximum whose source lobe
 * byte names a mapped lobe. byNumber links a lobe's number, counted over all lobe genes, to its
 * index in map.lobes. The two differ once a short gene has been skipped.
 */
#include "core/pictures/BrainMap.h"

#include "core/catalogue/GeneEditorKind.h"
#include "core/catalogue/HexLabel.h"
#include "core/damage/TransferDamage.h"
#include "core/lobes/LobeLayout.h"
#include "core/pictures/PictureMessages.h"

#include <map>

namespace hw {
namespace {

// The rectangles are half-open. A lobe at x 1 with width 4 covers columns 1 to 4, so a lobe at x 5
// does not overlap it.
bool Overlap(const MapLobe& a, const MapLobe& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

} // namespace

Result<BrainMap> MapBrain(const Genome& genome)
{
    const LobeLayout* layout = FindLobeLayout(genome.version());
    if (layout == nullptr)
        return Failure{msg::kNoLobeLayout};

    const DamageReport damage = FindDamage(genome);
    BrainMap map;
    std::map<std::size_t, std::size_t> byNumber; // lobe number to index in map.lobes
    std::size_t number = 0;
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        const GeneRecord& gene = genome.gene(index);
        if (GeneEditorKind(gene) != EditorKind::LobeSheet)
            continue;
        // The number is taken before the length check, so a skipped gene still uses up its number.
        // With genes 0, 1 and 2 where gene 1 is too short, lobe 2 keeps number 2 at index 1.
        const std::size_t lobeNumber = number++;
        const auto& data = gene.data;
        if (data.size() <= layout->height)
            continue;
        MapLobe lobe;
        lobe.gene = index;
        lobe.number = lobeNumber;
        lobe.label = LabelOrUnknown(
            DescribeGeneId(genome.version(), gene.type(), gene.subtype(), gene.id()), gene.id());
        lobe.x = data[layout->x];
        lobe.y = data[layout->y];
        lobe.width = data[layout->width];
        lobe.height = data[layout->height];
        lobe.outsideGrid = !LobeFitsGrid(lobe.x, lobe.y, lobe.width, lobe.height);
        lobe.damaged = damage.gene(index) != nullptr;
        byNumber[lobeNumber] = map.lobes.size();
        map.lobes.push_back(std::move(lobe));
    }

    // Each pair is tested once, and both lobes of an overlapping pair are flagged.
    for (std::size_t a = 0; a < map.lobes.size(); ++a) {
        for (std::size_t b = a + 1; b < map.lobes.size(); ++b) {
            if (Overlap(map.lobes[a], map.lobes[b]))
                map.lobes[a].overlaps = map.lobes[b].overlaps = true;
        }
    }

    for (std::size_t i = 0; i < map.lobes.size(); ++i) {
        const auto& data = genome.gene(map.lobes[i].gene).data;
        for (std::size_t type = 0; type < layout->dendrites.size(); ++type) {
            const DendriteGrowthLayout& growth = layout->dendrites[type].growth;
            if (data.size() <= growth.maximum || data[growth.maximum] == 0)
                continue;
            // The source byte is a lobe number; a number naming a skipped or absent lobe draws no
            // dendrite.
            const auto source = byNumber.find(data[growth.sourceLobe]);
            if (source != byNumber.end())
                map.dendrites.push_back({i, source->second, type});
        }
    }
    return map;
}

} // namespace hw

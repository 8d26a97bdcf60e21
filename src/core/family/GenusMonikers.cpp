/*
 * Reads the species byte and both parent monikers from the first gene whose editor kind is Genus.
 * Each moniker is at most four bytes, cut at the first zero or at the gene's end, then decoded
 * from Windows-1252; an empty result gives no moniker.
 */
#include "core/family/GenusMonikers.h"

#include "core/catalogue/GeneEditorKind.h"
#include "core/notes/Windows1252.h"

#include <string>

namespace hw {

std::optional<QString> GenusMoniker(const GeneRecord& genus, std::size_t offset)
{
    std::string text;
    // Both bounds are needed: in a gene too short to hold them, the father's bytes (from offset 5)
    // give no moniker at all.
    for (std::size_t at = offset; at < offset + kGenusMonikerLength && at < genus.data.size();
         ++at) {
        if (genus.data[at] == 0)
            break;
        text.push_back(static_cast<char>(genus.data[at]));
    }
    if (text.empty())
        return std::nullopt;
    return FromWindows1252(text);
}

GenusMonikers ReadGenusMonikers(const Genome& genome)
{
    for (const auto& gene : genome.genes()) {
        if (GeneEditorKind(*gene) != EditorKind::Genus)
            continue;
        GenusMonikers monikers;
        if (gene->data.size() > kGenusSpeciesByte)
            monikers.species = gene->data[kGenusSpeciesByte];
        monikers.mother = GenusMoniker(*gene, kGenusMotherByte);
        monikers.father = GenusMoniker(*gene, kGenusFatherByte);
        return monikers;
    }
    return {};
}

} // namespace hw

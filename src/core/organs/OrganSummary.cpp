/*
 * Reads an organ gene's bytes through the organ editor's field layout, so captions and offsets
 * match the editor; SummariseOrgan builds the list and OrganSummaryText joins it into one line.
 */
#include "core/organs/OrganSummary.h"

#include "core/fields/FieldLayout.h"
#include "core/organs/OrganMap.h"

namespace hw {

std::vector<OrganRate> SummariseOrgan(const GeneRecord& gene)
{
    std::vector<OrganRate> rates;
    const EditorLayout* layout = FindEditorLayout(EditorKind::Organ);
    // A missing organ editor layout yields an empty list, just as a gene that is not an organ gene
    // does.
    if (layout == nullptr || !IsOrganGene(gene))
        return rates;
    for (const FieldSpec& field : layout->fields) {
        OrganRate rate{field.caption, std::nullopt};
        // A field whose offset lies past the data keeps its caption but has no value, so a short
        // gene still lists every field.
        if (field.offset < gene.data.size())
            rate.value = gene.data[field.offset];
        rates.push_back(rate);
    }
    return rates;
}

std::string OrganSummaryText(const GeneRecord& gene)
{
    std::string text;
    for (const OrganRate& rate : SummariseOrgan(gene)) {
        if (!text.empty())
            text += ", ";
        text += rate.caption;
        text += ' ';
        text += rate.value ? std::to_string(*rate.value) : std::string("-");
    }
    return text;
}

} // namespace hw

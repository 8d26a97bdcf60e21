/*
 * Finds a gene's chemical bytes through its kind's editor layout. ChemicalOffsets picks the
 * NameList fields shown with the chemical table and drops V2-only fields outside V2.
 * ChemicalReferences reads those offsets from the gene's data.
 */
#include "core/chemistry/ChemicalFields.h"

#include "core/catalogue/GeneEditorKind.h"
#include "core/catalogue/NameTable.h"
#include "core/fields/FieldLayout.h"

namespace hw {

std::vector<std::size_t> ChemicalOffsets(EditorKind kind, GenomeVersion version)
{
    std::vector<std::size_t> offsets;
    const EditorLayout* layout = FindEditorLayout(kind);
    if (layout == nullptr)
        return offsets;
    for (const FieldSpec& field : layout->fields) {
        if (field.versions == FieldVersions::V2Only && version != kGenomeV2)
            continue;
        // Only NameList fields count, and the chemical table is matched by its address.
        if (field.kind == FieldKind::NameList && field.table == &ChemicalNames)
            offsets.push_back(field.offset);
    }
    return offsets;
}

std::vector<ChemicalReference> ChemicalReferences(const GeneRecord& gene, GenomeVersion version)
{
    std::vector<ChemicalReference> references;
    for (std::size_t offset : ChemicalOffsets(GeneEditorKind(gene), version)) {
        if (offset < gene.data.size())
            references.push_back({offset, gene.data[offset]});
    }
    return references;
}

} // namespace hw

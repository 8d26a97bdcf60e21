/*
 * Looks the record's type byte and then its sub type byte up in the catalogue, versions aside, and
 * returns that kind's editor, or None when either lookup fails.
 */
#include "core/catalogue/GeneEditorKind.h"

namespace hw {

EditorKind GeneEditorKind(const GeneRecord& gene)
{
    const GeneTypeEntry* type = FindGeneType(gene.type());
    const GeneSubtypeEntry* subtype = type ? FindGeneSubtype(*type, gene.subtype()) : nullptr;
    return subtype ? subtype->editor : EditorKind::None;
}

} // namespace hw

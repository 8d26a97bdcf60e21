#pragma once

#include "core/catalogue/GeneCatalogue.h"
#include "core/genome/GeneRecord.h"

// What kind of gene a record is, in the catalogue's terms: the editor its type and sub type open.
// Rules about particular kinds (organs, receptors, lobes) ask this rather than compare type bytes.
namespace hw {

// The editor of the gene's type and sub type; None for a kind the catalogue does not know.
// Versions play no part: a kind keeps its meaning in a genome that should not hold it.
EditorKind GeneEditorKind(const GeneRecord& gene);

} // namespace hw

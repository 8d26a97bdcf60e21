#pragma once

#include "core/genome/Genome.h"

#include <QString>

namespace hw::gui {

// The title of a gene's editor ("01 biochemistry / 00 receptors") and the text after
// "original description :" (the label of its sub type number), from the catalogue; numbers the
// catalogue does not name read "%02X unknown".
QString EditorTitle(GenomeVersion version, const GeneRecord& gene);
QString EditorDescription(GenomeVersion version, const GeneRecord& gene);

} // namespace hw::gui

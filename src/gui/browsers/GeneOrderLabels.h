#pragma once

#include "core/genome/GeneRecord.h"
#include "core/genome/GenomeVersion.h"

#include <QString>

// The texts of the gene order view: the labels of the gene's type, sub type and sub type
// number.
namespace hw::gui {

// The catalogue's label, or "%02X unknown" with the byte when the genome's version lacks one.
QString GeneTypeText(GenomeVersion version, const GeneRecord& gene);
QString GeneSubtypeText(GenomeVersion version, const GeneRecord& gene);
QString GeneIdText(GenomeVersion version, const GeneRecord& gene);
// Characters of the type (0), sub type (1) or sub type number (2) label.
int GeneLabelLength(GenomeVersion version, const GeneRecord& gene, int which);

} // namespace hw::gui

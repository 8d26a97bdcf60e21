#pragma once

#include "core/genome/GenomeVersion.h"
#include "gui/comparison/ComparisonRows.h"
#include "gui/platform/UserDialogs.h"

#include <optional>
#include <vector>

class QWidget;

// Reading the genomes the open genome is compared with (another genome, or its mother's and
// father's), for the comparison window and the genome check's baselines alike. A failure is shown
// naming the genome's role and its file, as two files are read one after the other.
namespace hw::gui {

// Reads a genome to compare with; nothing when the file cannot be read or is of another version
// than the open genome (the user is told why, and which file). `kind` says its role: Genome,
// MotherGenome or FatherGenome.
std::optional<ComparedGenome> LoadComparedGenome(QWidget* owner, FileKind kind, QString fileName,
                                                 GenomeVersion version);

// Asks for a genome file of that role and reads it; nothing when the user cancels.
std::optional<ComparedGenome> ChooseComparedGenome(QWidget* owner, FileKind kind,
                                                   GenomeVersion version);

// Asks for the mother's and then the father's genome; nothing when either is cancelled or
// cannot be read.
std::optional<std::vector<ComparedGenome>> ChooseParentGenomes(QWidget* owner,
                                                               GenomeVersion version);

} // namespace hw::gui

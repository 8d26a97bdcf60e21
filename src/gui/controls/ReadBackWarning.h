#pragma once

#include "core/genome/GenomeFormat.h"
#include "gui/platform/UiTexts.h"

class QWidget;

namespace hw::gui {

// Before the genes chosen by `which` are written: when some of them would read back differently
// (a marker inside their data, a changed marker) or the file could not be read at all (a V1
// genome without genes), lists them and asks whether to write anyway. True when there is nothing
// to warn about or the user answered Yes.
bool ConfirmWritingUnreadableGenes(QWidget* owner, const Genome& genome, GeneSelection which);

} // namespace hw::gui

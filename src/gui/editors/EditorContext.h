#pragma once

#include "core/genome/Genome.h"

class QWidget;

namespace hw::gui {

// How a run of an editor ended: OK, Cancel, or not at all (nothing it could show for the gene).
enum class EditorOutcome { Confirmed, Cancelled, CouldNotRun };

// What an editor works on during one run: the gene (the editor writes into it only when the user
// presses OK), the genome it belongs to (read for its version), the window that owns the
// editor's dialogs, whether it opens in advanced mode, and whether it changed a byte.
struct EditorContext {
    QWidget* owner = nullptr;
    bool advanced = false;
    bool changed = false;
    const Genome* genome = nullptr;
    GeneRecord* gene = nullptr;

    GenomeVersion version() const { return genome->version(); }
};

} // namespace hw::gui

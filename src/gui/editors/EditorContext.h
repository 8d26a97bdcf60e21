#pragma once

#include "genome/Genome.h"

class QWidget;

namespace hw::gui {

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

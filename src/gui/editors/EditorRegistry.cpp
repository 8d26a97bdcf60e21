// Which editor opens each kind of gene.

#include "editors/EditDispatch.h"
#include "editors/FieldEditorDialog.h"
#include "lobes/LobeSheet.h"

namespace hw::gui {

// Half lives, reaction and stimulus kinds get no opener here, like None; any other kind except the
// lobe sheet opens the field editor only when it has a layout.
EditorOpener FindEditorOpener(EditorKind kind)
{
    switch (kind) {
    case EditorKind::LobeSheet:
        return &EditLobeGene;
    case EditorKind::None:
    case EditorKind::HalfLives:
    case EditorKind::Reaction:
    case EditorKind::Stimulus:
        return nullptr;
    default:
        return FindEditorLayout(kind) != nullptr ? &RunFieldEditor : nullptr;
    }
}

} // namespace hw::gui

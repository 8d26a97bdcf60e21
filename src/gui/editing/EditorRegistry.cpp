// Which editor opens each kind of gene.

#include "editing/EditDispatch.h"
#include "editors/FieldEditorDialog.h"
#include "editors/HalfLivesEditorDialog.h"
#include "editors/StimulusEditorDialog.h"
#include "lobes/LobeSheet.h"
#include "platform/ModalRunner.h"

namespace hw::gui {
namespace {

// Runs an editor of its own kind (one that knows its layout, or is not made of fields).
template <class Editor> EditorOutcome RunOwnEditor(EditorContext& context, EditorKind)
{
    Editor dialog(context);
    dialog.start();
    return RunModal(dialog) == QDialog::Accepted ? EditorOutcome::Confirmed
                                                 : EditorOutcome::Cancelled;
}

} // namespace

EditorOpener FindEditorOpener(EditorKind kind)
{
    switch (kind) {
    case EditorKind::LobeSheet:
        return &EditLobeGene;
    case EditorKind::None:
        return nullptr;
    case EditorKind::HalfLives:
        return &RunOwnEditor<HalfLivesEditorDialog>;
    case EditorKind::Stimulus:
        return &RunOwnEditor<StimulusEditorDialog>;
    default:
        return FindEditorLayout(kind) != nullptr ? &RunFieldEditor : nullptr;
    }
}

} // namespace hw::gui

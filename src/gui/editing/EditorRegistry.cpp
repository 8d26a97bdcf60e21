// Which editor opens each kind of gene.

#include "gui/editing/EditDispatch.h"
#include "gui/editors/FieldEditorDialog.h"
#include "gui/editors/HalfLivesEditorDialog.h"
#include "gui/editors/StimulusEditorDialog.h"
#include "gui/lobes/LobeSheet.h"
#include "gui/platform/ModalRunner.h"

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

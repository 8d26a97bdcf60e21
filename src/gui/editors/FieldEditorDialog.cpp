/*
 * A gene editor whose data controls come from an editor layout. The constructor builds a FieldForm
 * into the dialog's data group. loadData shows the context's gene in it. storeData collects the
 * controls' bytes, lets adjustWrites change them, and writes them into the gene. RunFieldEditor
 * finds the kind's layout, starts the dialog and runs it modally.
 */
#include "gui/editors/FieldEditorDialog.h"

#include "gui/platform/ModalRunner.h"

#include <QGroupBox>

namespace hw::gui {

FieldEditorDialog::FieldEditorDialog(EditorContext& context, const EditorLayout& layout)
    : GeneEditorDialog(context), m_form(new FieldForm(layout, context.version(), dataGroup()))
{}

void FieldEditorDialog::loadData()
{
    m_form->load(*context().gene);
}

void FieldEditorDialog::storeData()
{
    // Writes are collected before adjustWrites runs, so an override sees and can change every byte
    // about to be stored.
    FieldWrites writes = m_form->collectWrites();
    adjustWrites(writes);
    m_form->applyWrites(*context().gene, context().changed, writes);
}

void FieldEditorDialog::applyAdvancedMode(bool advanced)
{
    m_form->applyAdvancedMode(advanced);
}

EditorOutcome RunFieldEditor(EditorContext& context, EditorKind kind)
{
    const EditorLayout* layout = FindEditorLayout(kind);
    // A kind without a layout never gets a dialog.
    if (layout == nullptr)
        return EditorOutcome::CouldNotRun;
    FieldEditorDialog dialog(context, *layout);
    dialog.start();
    return RunModal(dialog) == QDialog::Accepted ? EditorOutcome::Confirmed
                                                 : EditorOutcome::Cancelled;
}

} // namespace hw::gui

#include "editors/FieldEditorDialog.h"

#include "platform/ModalRunner.h"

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
    FieldWrites writes = m_form->collectWrites();
    adjustWrites(writes);
    m_form->applyWrites(*context().gene, context().changed, writes);
}

void FieldEditorDialog::applyAdvancedMode(bool advanced)
{
    m_form->applyAdvancedMode(advanced);
}

int RunFieldEditor(EditorContext& context, EditorKind kind)
{
    const EditorLayout* layout = FindEditorLayout(kind);
    if (layout == nullptr)
        return -1;
    FieldEditorDialog dialog(context, *layout);
    dialog.start();
    return RunModal(dialog) == QDialog::Accepted ? 1 : 2;
}

} // namespace hw::gui

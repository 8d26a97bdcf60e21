#pragma once

#include "gui/editors/FieldForm.h"
#include "gui/editors/GeneEditorDialog.h"

// A typed gene editor made of its layout's fields over the shared frame. Kinds with special
// behaviour derive from it and override only that.
namespace hw::gui {

class FieldEditorDialog : public GeneEditorDialog {
    Q_OBJECT

public:
    FieldEditorDialog(EditorContext& context, const EditorLayout& layout);

    FieldForm& form() { return *m_form; }

protected:
    void loadData() override;
    void storeData() override;
    void applyAdvancedMode(bool advanced) override;
    // A last look at the bytes about to be stored, for kinds whose fields depend on each other.
    virtual void adjustWrites(FieldWrites& /*writes*/) {}

private:
    FieldForm* m_form;
};

// Runs the layout editor of the gene's kind; returns the dialog result, or -1 when the kind has
// no layout.
EditorOutcome RunFieldEditor(EditorContext& context, EditorKind kind);

} // namespace hw::gui

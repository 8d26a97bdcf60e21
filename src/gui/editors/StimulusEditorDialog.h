#pragma once

#include "gui/editors/FieldEditorDialog.h"

// The stimulus editor: its layout's fields, plus a sensory neurone list whose last entry reads
// "FF none", and an intensity that is only kept while a neurone is chosen.
namespace hw::gui {

class StimulusEditorDialog final : public FieldEditorDialog {
    Q_OBJECT

public:
    explicit StimulusEditorDialog(EditorContext& context);

protected:
    void adjustWrites(FieldWrites& writes) override;
};

} // namespace hw::gui

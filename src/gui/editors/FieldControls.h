#pragma once

#include "gui/editors/FieldForm.h"

#include <span>

class QCheckBox;
class QLineEdit;
class QRadioButton;

// One control per field of a typed editor's layout. Internal to FieldForm.
namespace hw::gui {

class FieldControl {
public:
    explicit FieldControl(const FieldSpec& spec) : m_spec(spec) {}
    virtual ~FieldControl() = default;

    const FieldSpec& spec() const { return m_spec; }
    // The widget placed in the form.
    virtual QWidget* widget() const = 0;
    // Whether the widget carries its own caption (check boxes, radio buttons) or needs a label.
    virtual bool captionInside() const { return false; }
    // Shows the field's bytes (width() of them, starting at its offset).
    virtual void show(std::span<const std::uint8_t> bytes) = 0;
    // Adds the field's value to the writes.
    virtual void addTo(FieldWrites& writes) const = 0;

    // Whether the gene has this field's bytes at all.
    bool present() const { return m_present; }
    void setPresent(bool present) { m_present = present; }

protected:
    const FieldSpec& m_spec;

private:
    bool m_present = true;
};

std::unique_ptr<FieldControl> MakeFieldControl(const FieldSpec& spec, GenomeVersion version,
                                               QWidget* parent);

// Widens a drop-down's list, not the drop-down, so that its longest entry shows whole.
void FitPopupToEntries(QComboBox& combo);

// The drop-down or slider of a field, or nullptr when it has none.
QComboBox* ComboOf(const FieldControl& control);
ByteSlider* SliderOf(const FieldControl& control);

} // namespace hw::gui

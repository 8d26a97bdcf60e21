#pragma once

#include "gui/editors/GeneEditorDialog.h"

#include <array>
#include <cstdint>

class QComboBox;

// The half-life editor: the half lives of all 256 chemicals, one at a time. The "Chemical" list
// chooses which one the slider shows; the edited values are kept in a working table until OK.
namespace hw::gui {

class ByteSlider;

class HalfLivesEditorDialog final : public GeneEditorDialog {
    Q_OBJECT

public:
    explicit HalfLivesEditorDialog(EditorContext& context);

protected:
    void loadData() override;
    void storeData() override;

private:
    void showChemical(int position);
    void keepShownValue();

    QComboBox* m_chemical;
    ByteSlider* m_halfLife;
    std::array<std::uint8_t, 256> m_table{};
    // How many of the table's entries the gene has; the others are shown disabled at 0.
    std::size_t m_available = 0;
    std::size_t m_shown = 0;
};

} // namespace hw::gui

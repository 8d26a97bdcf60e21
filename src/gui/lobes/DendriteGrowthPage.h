#pragma once

#include "lobes/LobePage.h"

#include <array>

class QComboBox;

// "D0 growth" and "D1 growth": where a dendrite type comes from, how many dendrites a neurone
// has ("Minimum #" and "Maximum #" are independent), how they first attach and when they
// migrate.
namespace hw::gui {

class ByteRadioGroup;
class ByteSlider;
class HexBuddyEdit;

class DendriteGrowthPage : public LobePage {
    Q_OBJECT

public:
    // `dendrite`: 0 for D0, 1 for D1.
    DendriteGrowthPage(EditorContext& context, const LobeLayout& layout, std::size_t dendrite);

    void store() override;

private:
    const DendriteGrowthLayout& m_block;
    QComboBox* m_source;
    HexBuddyEdit* m_minimum;
    HexBuddyEdit* m_maximum;
    QComboBox* m_spread;
    // Fanout, Min. LTW, Max. LTW, Min. strength, Max. strength.
    std::array<ByteSlider*, 5> m_attachment{};
    ByteRadioGroup* m_migration;
};

} // namespace hw::gui

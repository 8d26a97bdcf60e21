#pragma once

#include "lobes/LobePage.h"

#include <array>

// "D0 dynamics" and "D1 dynamics": atrophy and consolidation rates, strength adjustment, and
// the dendrite type's state rules (four in V1; V2 adds "Forward" and "Backward"). The page
// writes only its track bars; each rule is written by its State rule dialog.
namespace hw::gui {

class ByteSlider;

class DendriteDynamicsPage : public LobePage {
    Q_OBJECT

public:
    // `dendrite`: 0 for D0, 1 for D1.
    DendriteDynamicsPage(EditorContext& context, const LobeLayout& layout, std::size_t dendrite);

    void store() override;

private:
    const DendriteDynamicsLayout& m_block;
    // Relax susceptibility, Relax STW, LTW Gain rate, Gain every, Loose every.
    std::array<ByteSlider*, 5> m_sliders{};
};

} // namespace hw::gui

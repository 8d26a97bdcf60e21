#pragma once

#include "gui/lobes/LobePage.h"

// "D0 dynamics" and "D1 dynamics": atrophy and consolidation rates, strength adjustment, and
// the dendrite type's state rules (four in V1; V2 adds "Forward" and "Backward"). The page
// writes only its track bars (fields of LobeFields); each rule is written by its State rule
// dialog.
namespace hw::gui {

class DendriteDynamicsPage : public LobePage {
    Q_OBJECT

public:
    // `dendrite`: 0 for D0, 1 for D1.
    DendriteDynamicsPage(EditorContext& context, const LobeLayout& layout, std::size_t dendrite);

    void store() override;

private:
    const DendriteDynamicsLayout& m_block;
};

} // namespace hw::gui

#pragma once

#include "gui/lobes/LobePage.h"

// "D0 growth" and "D1 growth": where a dendrite type comes from, how many dendrites a neurone
// has ("Minimum #" and "Maximum #" are independent), how they first attach and when they
// migrate. Every control is a field of LobeFields.
namespace hw::gui {

class DendriteGrowthPage : public LobePage {
    Q_OBJECT

public:
    // `dendrite`: 0 for D0, 1 for D1.
    DendriteGrowthPage(EditorContext& context, const LobeLayout& layout, std::size_t dendrite);

    void store() override;
};

} // namespace hw::gui

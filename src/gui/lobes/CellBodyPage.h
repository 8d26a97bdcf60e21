#pragma once

#include "gui/lobes/LobePage.h"

class QCheckBox;

// "Cell body": the neurones' cell body dynamics (fields of LobeFields), "Winner takes all" and
// the neurone state rule.
// The rule is written by its State rule dialog, not by the page.
namespace hw::gui {

class CellBodyPage : public LobePage {
    Q_OBJECT

public:
    CellBodyPage(EditorContext& context, const LobeLayout& layout);

    void store() override;

private:
    QCheckBox* m_winner = nullptr;
    // Set once the user changes "Winner takes all": until then its byte is kept as it is, so a
    // non-zero byte other than 1 survives a look at the page.
    bool m_winnerChanged = false;
};

} // namespace hw::gui

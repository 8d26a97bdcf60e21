#pragma once

#include "lobes/LobePage.h"

class QCheckBox;

// "Cell body": the neurones' cell body dynamics, "Winner takes all" and the neurone state rule.
// The rule is written by its State rule dialog, not by the page.
namespace hw::gui {

class ByteSlider;

class CellBodyPage : public LobePage {
    Q_OBJECT

public:
    CellBodyPage(EditorContext& context, const LobeLayout& layout);

    void store() override;

private:
    ByteSlider* m_threshold;
    ByteSlider* m_leakage;
    ByteSlider* m_rest;
    ByteSlider* m_inputGain;
    QCheckBox* m_winner;
    // Set once the user changes "Winner takes all": until then its byte is kept as it is, so a
    // non-zero byte other than 1 survives a look at the page.
    bool m_winnerChanged = false;
};

} // namespace hw::gui

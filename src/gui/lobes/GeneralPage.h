#pragma once

#include "gui/lobes/LobePage.h"

class QLabel;

// "General": the common gene header with "advanced mode", the lobe's id, its place and size on
// the brain grid, and whether its data is copied to the perception lobe.
//
// The lobe must fit on the grid of 64 columns and 48 rows: stepping X (which wraps from 64 to 1
// and back) limits "Width" to 65 - X and lowers a larger width; Y limits "Height" to 49 - Y in
// the same way. A width or height beyond its limit when the page opens is shown and kept as it
// is until the user steps that field or X or Y.
namespace hw::gui {

class EditorFrame;
class HexBuddyEdit;

class GeneralPage : public LobePage {
    Q_OBJECT

public:
    GeneralPage(EditorContext& context, const LobeLayout& layout);

    void store() override;

private:
    void showNeuroneCount();

    EditorFrame* m_frame;
    // Fields of LobeFields that the page connects.
    HexBuddyEdit* m_x;
    HexBuddyEdit* m_y;
    HexBuddyEdit* m_width;
    HexBuddyEdit* m_height;
    QLabel* m_neurones;
};

} // namespace hw::gui

#pragma once

#include <QRect>
#include <QWidget>

// The browsers lay out their controls from a template in dialog units, as a fixed grid: a
// horizontal unit is 1.5 pixels and a vertical unit 1.625 pixels, so that the whole 421 x 254
// template fills the main window above its status bar.
namespace hw::gui {

constexpr QRect DialogUnitsToPixels(int x, int y, int width, int height)
{
    const auto px = [](int units) { return units * 3 / 2; };
    const auto py = [](int units) { return units * 13 / 8; };
    return {px(x), py(y), px(x + width) - px(x), py(y + height) - py(y)};
}

// Places the widget at a template rectangle; the origin is the parent's top left corner.
inline void PlaceInDialogUnits(QWidget& widget, int x, int y, int width, int height)
{
    widget.setGeometry(DialogUnitsToPixels(x, y, width, height));
}

} // namespace hw::gui

#pragma once

#include <QLabel>
#include <QRect>
#include <QWidget>

// The browsers size the parts that keep their size (the filter groups, the statistics, the
// buttons) from templates in dialog units: a horizontal unit is 1.5 pixels and a vertical unit
// 1.625 pixels, so that a template of about 420 x 256 units fills the main window's starting
// client area above its status bar. Layouts place the parts; the lists take the room left.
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

// One line of a "Statistics" box: a right-aligned caption (translated by the caller), then the
// field the value is shown in (returned). The caption is `captionWidth` units wide; the field
// follows 2 units after it.
inline QLabel* AddStatisticsRow(QWidget& box, const QString& caption, const char* fieldName, int y,
                                int captionWidth, int fieldWidth)
{
    auto* label = new QLabel(caption, &box);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceInDialogUnits(*label, 4, y, captionWidth, 9);
    auto* value = new QLabel(&box);
    value->setObjectName(QString::fromLatin1(fieldName));
    PlaceInDialogUnits(*value, 4 + captionWidth + 2, y, fieldWidth, 9);
    return value;
}

} // namespace hw::gui

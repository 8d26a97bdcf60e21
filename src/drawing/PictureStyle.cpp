/*
 * Gives each text role its DejaVu Sans font: bold 9-point labels, 8-point details and 7-point
 * small text. Node sizing and painting both use these fonts, so they measure text alike.
 */
#include "drawing/PictureStyle.h"

namespace hw::drawing {

QFont PictureFont(TextRole role)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    switch (role) {
    case TextRole::Label:
        font.setPointSizeF(9);
        font.setBold(true);
        break;
    case TextRole::Detail:
        font.setPointSizeF(8);
        break;
    case TextRole::Small:
        font.setPointSizeF(7);
        break;
    }
    return font;
}

} // namespace hw::drawing

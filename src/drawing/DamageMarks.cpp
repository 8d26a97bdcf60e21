#include "drawing/DamageMarks.h"

#include "drawing/DrawingMessages.h"

#include <algorithm>

namespace hw::drawing {

void MarkDamaged(PictureShape& shape)
{
    shape.damaged = true;
    if (!shape.mark.isEmpty())
        shape.mark += QString::fromLatin1(msg::kMarkSeparator);
    shape.mark += QString::fromLatin1(msg::kDamagedMark);
}

void NoteDamagedShapes(Picture& picture, const char* one, const char* many)
{
    const auto damaged = std::count_if(picture.shapes.begin(), picture.shapes.end(),
                                       [](const PictureShape& shape) { return shape.damaged; });
    if (damaged == 0)
        return;
    const QString note =
        damaged == 1 ? QString::fromLatin1(one) : QString::fromLatin1(many).arg(damaged);
    // A note already there (how a tangled graph was laid out) keeps its place before this one.
    picture.note = picture.note.isEmpty() ? note : picture.note + QLatin1Char(' ') + note;
}

} // namespace hw::drawing

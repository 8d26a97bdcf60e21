#pragma once

#include "drawing/Picture.h"

#include <QByteArray>
#include <QString>

class QPainter;

// Draws the pictures, on screen and into files alike. Every text is drawn as text, so that an SVG
// file keeps the lobes' and chemicals' names searchable.
namespace hw::drawing {

// One shape; `chosen` draws it as the shape the user picked.
void PaintShape(QPainter& painter, const PictureShape& shape, bool chosen = false);
void PaintLink(QPainter& painter, const PictureLink& link);
// The neurone grid of a brain map.
void PaintGrid(QPainter& painter, const Picture& picture);
// The whole picture on a white ground, its bounds' top left at the painter's origin; the texts
// of all shapes over all shapes and links.
void PaintPicture(QPainter& painter, const Picture& picture);

enum class PictureFormat { Svg, Png };

// The format a file name asks for by its suffix (".svg", ".png", in any case), or nothing.
std::optional<PictureFormat> FormatOfFileName(const QString& fileName);

// The picture as the bytes of an SVG or PNG file.
Result<QByteArray> PictureBytes(const Picture& picture, PictureFormat format);

// Writes the picture to the file in the format its suffix names, as every file is written (see
// WriteFileSafely).
Status WritePicture(const Picture& picture, const QString& fileName);

} // namespace hw::drawing

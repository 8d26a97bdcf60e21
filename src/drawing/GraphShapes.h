#pragma once

#include "drawing/Picture.h"

#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include <vector>

// What the pictures laid out by Graphviz share: the size a shape needs for its lines of text, and
// an edge's curve as a path.
namespace hw::drawing {

QSizeF ShapeSizeFor(const PictureShape& shape);

// A cubic Bézier curve as the layout gives it (a start point, then three points a segment).
QPainterPath CurvePath(const std::vector<QPointF>& curve);

} // namespace hw::drawing

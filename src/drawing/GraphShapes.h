#pragma once

#include "core/pictures/GraphLayout.h"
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

// Puts each shape of the picture (one per node of the layout's input, in order) where the layout
// centred its node, moved by `offset`.
void PlaceShapes(Picture& picture, const LayoutInput& input, const GraphLayout& layout,
                 QPointF offset);

// An edge as the layout routed it, moved by `offset`: its curve, arrow tip and label centre
// (the caller gives its label text, colour and dash).
PictureLink PlacedLink(const PlacedEdge& placed, QPointF offset);

} // namespace hw::drawing

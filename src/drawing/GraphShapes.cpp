/*
 * Shared layout helpers. They size shapes to their lines of text before the layout runs, then move
 * the laid-out centres and edge curves by an offset into picture coordinates.
 */
#include "drawing/GraphShapes.h"

#include "drawing/PictureStyle.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace hw::drawing {
namespace {

constexpr double kPadding = 8;
constexpr double kLineGap = 2;

} // namespace

QSizeF ShapeSizeFor(const PictureShape& shape)
{
    const QFontMetricsF label(
        PictureFont(shape.kind == ShapeKind::Reaction ? TextRole::Small : TextRole::Label));
    const QFontMetricsF detail(PictureFont(TextRole::Detail));
    double width = label.horizontalAdvance(shape.label);
    double height = label.height();
    for (const QString& line : {shape.detail, shape.mark}) {
        if (line.isEmpty())
            continue;
        width = std::max(width, detail.horizontalAdvance(line));
        height += kLineGap + detail.height();
    }
    const double padding = shape.kind == ShapeKind::Reaction ? kPadding / 2 : kPadding;
    // Padding goes on both sides of the width but only once on the height. For example, a label
    // 50.3 wide with padding 8 gives a width of ceil(66.3) = 67.
    return {std::ceil(width + 2 * padding), std::ceil(height + padding)};
}

QPainterPath CurvePath(const std::vector<QPointF>& curve)
{
    QPainterPath path;
    if (curve.empty())
        return path;
    path.moveTo(curve.front());
    // After the start point, points come in threes: two control points and an end. For example, 7
    // points make two segments, and a trailing group of fewer than three is dropped.
    for (std::size_t i = 1; i + 2 < curve.size(); i += 3)
        path.cubicTo(curve[i], curve[i + 1], curve[i + 2]);
    return path;
}

void PlaceShapes(Picture& picture, const LayoutInput& input, const GraphLayout& layout,
                 QPointF offset)
{
    for (std::size_t i = 0; i < picture.shapes.size(); ++i) {
        // Expects input.nodes and layout.centres to hold an entry for each shape index.
        const QSizeF size = input.nodes[i].size;
        const QPointF centre = layout.centres[i] + offset;
        picture.shapes[i].rect =
            QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
    }
}

PictureLink PlacedLink(const PlacedEdge& placed, QPointF offset)
{
    PictureLink link;
    std::vector<QPointF> curve = placed.curve;
    for (QPointF& point : curve)
        point += offset;
    link.path = CurvePath(curve);
    if (placed.arrowTip)
        link.arrowTip = *placed.arrowTip + offset;
    if (placed.labelCentre)
        link.labelCentre = *placed.labelCentre + offset;
    return link;
}

} // namespace hw::drawing

/*
 * Draws the brain map straight from the lobes' grid positions, without Graphviz. Lobes become
 * rectangles of whole grid cells, and dendrites become curves between them. The bounds grow from
 * the grid to cover every lobe, its text and every link, then gain a margin. Dendrites name their
 * lobes by index into picture.shapes, so every shape is pushed in map order before any link is
 * made.
 */
#include "core/lobes/LobeLayout.h"
#include "core/pictures/BrainMap.h"
#include "drawing/DamageMarks.h"
#include "drawing/DrawingMessages.h"
#include "drawing/Picture.h"
#include "drawing/PictureStyle.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace hw::drawing {
namespace {

constexpr double kMargin = 24;
constexpr double kArrowLength = 8;

// Picked by type % 2, so a type above 1 reuses a colour.
const QColor kDendriteColours[2] = {QColor(30, 60, 160), QColor(190, 90, 0)};

// Each step moves the hue 137 degrees: lobe 1 gets 137, lobe 2 gets 274 and lobe 3 gets 51.
QColor LobeColour(std::size_t number)
{
    // Neighbouring numbers get hues far apart.
    return QColor::fromHsv(static_cast<int>((number * 137) % 360), 90, 245, 210);
}

// Where the line from the rectangle's centre through `towards` leaves the rectangle.
QPointF Border(const QRectF& rect, QPointF towards)
{
    const QPointF centre = rect.center();
    const QPointF d = towards - centre;
    if (d.isNull())
        return centre;
    // When an axis has no movement, 1e9 leaves the other axis to decide. For example, a 40 by 20
    // rectangle with d = (10, 10) gives sx = 2 and sy = 1, so the point lands on the bottom edge.
    const double sx = d.x() != 0 ? rect.width() / 2 / std::abs(d.x()) : 1e9;
    const double sy = d.y() != 0 ? rect.height() / 2 / std::abs(d.y()) : 1e9;
    const double s = std::min(sx, sy);
    return centre + d * s;
}

QPointF Unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    // A zero vector gives (1, 0), so a direction is always defined.
    return length > 0 ? v / length : QPointF(1, 0);
}

// A curve from the lobe to its source, bent to one side by dendrite type so that the two types
// and the two directions between a pair of lobes stay apart.
PictureLink DendriteLink(const QRectF& lobe, const QRectF& source, std::size_t type)
{
    PictureLink link;
    link.colour = kDendriteColours[type % 2];
    link.dashed = type == 1;
    link.label = QStringLiteral("D%1").arg(type);
    // A lobe whose rectangle equals its source's is taken to feed itself.
    if (lobe == source) {
        // A loop over the lobe's top right corner.
        const QPointF start(lobe.right() - lobe.width() / 4, lobe.top());
        const QPointF tip(lobe.right(), lobe.top() + lobe.height() / 4);
        // Type 0 reaches 18 points and type 1 reaches 26, so the two loops nest apart.
        const double reach = 18 + 8 * static_cast<double>(type);
        const QPointF c1 = start + QPointF(0, -reach);
        const QPointF c2 = tip + QPointF(reach, 0);
        // The curve stops an arrow's length short of the tip, along the direction from the last
        // control point, which leaves room for the arrowhead.
        const QPointF end = tip + Unit(c2 - tip) * kArrowLength;
        link.path.moveTo(start);
        link.path.cubicTo(c1, c2, end);
        link.arrowTip = tip;
        link.labelCentre = (c1 + c2) / 2;
        return link;
    }
    const QPointF from = lobe.center();
    const QPointF to = source.center();
    const QPointF along = to - from;
    // Swapping lobe and source reverses `along` and so the normal, which bends the two directions
    // to opposite sides.
    const QPointF normal = Unit(QPointF(-along.y(), along.x()));
    // For centres 100 points apart, type 0 bends by 18 points and type 1 by 30.
    const double bend = (type == 0 ? 0.12 : 0.24) * std::hypot(along.x(), along.y()) + 6;
    const QPointF control = (from + to) / 2 + normal * bend;
    // Both ends lie on the rectangles' borders, on the lines towards the control point, so the
    // curve leaves and meets each lobe at its edge.
    const QPointF start = Border(lobe, control);
    const QPointF tip = Border(source, control);
    const QPointF end = tip + Unit(control - tip) * kArrowLength;
    link.path.moveTo(start);
    link.path.quadTo(control, end);
    link.arrowTip = tip;
    // This is the quadratic curve's point at its halfway parameter.
    link.labelCentre = start * 0.25 + control * 0.5 + end * 0.25;
    return link;
}

// Where a lobe's text reaches: it starts at the top left corner and may run past a narrow lobe.
QRectF TextExtent(const PictureShape& shape)
{
    const QFontMetricsF label(PictureFont(TextRole::Label));
    const QFontMetricsF detail(PictureFont(TextRole::Detail));
    const double width =
        std::max({label.horizontalAdvance(shape.label), detail.horizontalAdvance(shape.detail),
                  detail.horizontalAdvance(shape.mark)});
    // The height allows for one label line and two detail lines (detail and mark), plus padding.
    return {shape.rect.topLeft(), QSizeF(width + 6, label.height() + 2 * detail.height() + 6)};
}

} // namespace

Result<Picture> BrainMapPicture(const Genome& genome)
{
    auto map = MapBrain(genome);
    if (!map)
        return map.failure();
    return BrainMapPicture(map.value());
}

Result<Picture> BrainMapPicture(const BrainMap& map)
{
    Picture picture;
    picture.gridCells = QSize(kLobeGridColumns, kLobeGridRows);
    picture.grid = QRectF(0, 0, kLobeGridColumns * kNeuroneSize, kLobeGridRows * kNeuroneSize);
    QRectF bounds = picture.grid;
    for (const MapLobe& lobe : map.lobes) {
        PictureShape shape;
        shape.kind = ShapeKind::Lobe;
        // Grid positions count from 1: a lobe at x = 1 starts at 0.
        shape.rect = QRectF((lobe.x - 1) * kNeuroneSize, (lobe.y - 1) * kNeuroneSize,
                            lobe.width * kNeuroneSize, lobe.height * kNeuroneSize);
        shape.label = QString::fromStdString(lobe.label);
        shape.detail = QString::fromLatin1(msg::kNeuroneCount).arg(lobe.neurones());
        if (lobe.outsideGrid)
            shape.mark = QString::fromLatin1(msg::kOutsideGrid);
        else if (lobe.overlaps)
            shape.mark = QString::fromLatin1(msg::kOverlapping);
        // Either fault flags the shape, though only one mark is shown, outside the grid taking
        // precedence.
        shape.flagged = lobe.outsideGrid || lobe.overlaps;
        if (lobe.damaged)
            MarkDamaged(shape);
        shape.gene = lobe.gene;
        shape.fill = LobeColour(lobe.number);
        // Text and lobes may reach past the grid, so the bounds can be larger than it.
        bounds = bounds.united(shape.rect).united(TextExtent(shape));
        picture.shapes.push_back(std::move(shape));
    }
    for (const MapDendrite& dendrite : map.dendrites) {
        PictureLink link = DendriteLink(picture.shapes[dendrite.lobe].rect,
                                        picture.shapes[dendrite.source].rect, dendrite.type);
        bounds = bounds.united(link.path.boundingRect());
        picture.links.push_back(std::move(link));
    }
    // Because the bounds start at the grid's origin, the margin makes the picture start at (-24,
    // -24).
    picture.bounds = bounds.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    NoteDamagedShapes(picture, msg::kDamagedLobeNote, msg::kDamagedLobesNote);
    return picture;
}

} // namespace hw::drawing

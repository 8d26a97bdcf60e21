/*
 * Turns a biochemistry graph into a picture. Each node becomes a shape whose size goes into the
 * layout input, and each edge becomes a labelled link. LayOutGraph places them, and every position
 * is then shifted by a margin. Shapes and input nodes are pushed in the graph's order, so index i
 * names the same node in the graph, the input, the layout and the picture.
 */
#include "core/pictures/BiochemistryGraph.h"
#include "core/pictures/GraphLayout.h"
#include "drawing/DamageMarks.h"
#include "drawing/DrawingMessages.h"
#include "drawing/GraphShapes.h"
#include "drawing/Picture.h"
#include "drawing/PictureStyle.h"

namespace hw::drawing {
namespace {

constexpr double kMargin = 12;

const QColor kChemicalFill(255, 244, 200);
const QColor kReactionFill(225, 225, 225);
const QColor kEmitterFill(205, 235, 205);
const QColor kReceptorFill(205, 222, 245);
const QColor kReactionEdge(70, 70, 70);
const QColor kEmitterEdge(40, 130, 40);
const QColor kReceptorEdge(40, 80, 170);

// The return after the switch is reached only by a value that no case names.
ShapeKind KindOf(GraphNodeKind kind)
{
    switch (kind) {
    case GraphNodeKind::Chemical:
        return ShapeKind::Chemical;
    case GraphNodeKind::Reaction:
        return ShapeKind::Reaction;
    case GraphNodeKind::Emitter:
        return ShapeKind::Emitter;
    case GraphNodeKind::Receptor:
        return ShapeKind::Receptor;
    }
    return ShapeKind::Chemical;
}

QColor FillOf(ShapeKind kind)
{
    switch (kind) {
    case ShapeKind::Reaction:
        return kReactionFill;
    case ShapeKind::Emitter:
        return kEmitterFill;
    case ShapeKind::Receptor:
        return kReceptorFill;
    // Chemical and any kind not listed here share the chemical fill.
    default:
        return kChemicalFill;
    }
}

PictureShape ShapeOf(const GraphNode& node)
{
    PictureShape shape;
    shape.kind = KindOf(node.kind);
    shape.label = QString::fromStdString(node.label);
    shape.detail = QString::fromStdString(node.detail);
    if (node.halfLife)
        shape.mark = QString::fromLatin1(msg::kHalfLifeMark).arg(*node.halfLife);
    shape.gene = node.gene;
    // Only chemical nodes carry their chemical onto the shape.
    if (node.kind == GraphNodeKind::Chemical)
        shape.chemical = node.chemical;
    shape.fill = FillOf(shape.kind);
    if (node.damaged)
        MarkDamaged(shape);
    return shape;
}

QColor EdgeColour(const GraphNode& from, const GraphNode& to)
{
    // The emitter test comes first, so a link from an emitter to a receptor is drawn in the
    // emitter's colour.
    if (from.kind == GraphNodeKind::Emitter)
        return kEmitterEdge;
    if (to.kind == GraphNodeKind::Receptor)
        return kReceptorEdge;
    return kReactionEdge;
}

} // namespace

Result<Picture> BiochemistryPicture(const Genome& genome, std::optional<std::uint8_t> around,
                                    const LayoutLimits& limits)
{
    return BiochemistryPicture(BuildBiochemistryGraph(genome, around), limits);
}

Result<Picture> BiochemistryPicture(const BiochemistryGraph& graph, const LayoutLimits& limits)
{
    Picture picture;
    LayoutInput input;
    input.direction = LayoutDirection::LeftToRight;
    for (const GraphNode& node : graph.nodes) {
        PictureShape shape = ShapeOf(node);
        input.nodes.push_back({ShapeSizeFor(shape)});
        picture.shapes.push_back(std::move(shape));
    }
    // The font the links are drawn with also sets the label size that the layout makes room for.
    const double labelSize = PictureFont(TextRole::Small).pointSizeF();
    for (const GraphEdge& edge : graph.edges)
        input.edges.push_back({edge.from, edge.to, QString::fromStdString(edge.label), labelSize});

    auto layout = LayOutGraph(input, limits);
    // The layout's failure is passed on as it is: cancelled, too large, or failed.
    if (!layout)
        return layout.failure();
    // The scaled-layout note is set before NoteDamagedShapes runs, so it stays first in the note.
    if (layout->engine == LayoutEngine::Scaled)
        picture.note = QString::fromStdString(ScaledLayoutNote(input, limits));

    // The layout starts at (0, 0); every shape and link moves right and down by the margin.
    const QPointF offset(kMargin, kMargin);
    PlaceShapes(picture, input, layout.value(), offset);
    // layout->edges follows input.edges, which follows graph.edges, so one index serves all three.
    for (std::size_t i = 0; i < graph.edges.size(); ++i) {
        PictureLink link = PlacedLink(layout->edges[i], offset);
        link.label = input.edges[i].label;
        link.colour = EdgeColour(graph.nodes[graph.edges[i].from], graph.nodes[graph.edges[i].to]);
        picture.links.push_back(std::move(link));
    }
    // The margin is added twice to each side's length, once for each side: a layout 300 points
    // wide becomes 324.
    picture.bounds = layout->bounds.adjusted(0, 0, 2 * kMargin, 2 * kMargin);
    NoteDamagedShapes(picture, msg::kDamagedNodeNote, msg::kDamagedNodesNote);
    return picture;
}

} // namespace hw::drawing

#pragma once

#include "genome/Result.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// Lays out a directed graph with Graphviz's "dot" layout, called through its C library: nodes of
// given sizes and edges between them go in, the nodes' centres and the edges' curves come out.
// Nothing is drawn here and no program is run. Every length is in points (1/72 inch), and the
// picture's y axis points down, as a painter's does.
namespace hw {

struct LayoutNode {
    QSizeF size; // width and height the node takes
};

struct LayoutEdge {
    std::size_t from = 0; // node indexes
    std::size_t to = 0;
    QString label;        // placed beside the edge; none when empty
    double labelSize = 9; // the label's font size in points
};

enum class LayoutDirection { TopToBottom, LeftToRight };

struct LayoutInput {
    std::vector<LayoutNode> nodes;
    std::vector<LayoutEdge> edges;
    LayoutDirection direction = LayoutDirection::TopToBottom;
    double nodeGap = 18; // between neighbours of one rank
    double rankGap = 36; // between ranks
    // Per node, its row: nodes of equal value share one rank. Empty to let the layout choose
    // every rank from the edges alone.
    std::vector<int> rows;
    // Below 1, fewer passes to cut crossings and to place the nodes, in proportion: a graph of
    // thousands of nodes and edges is laid out in seconds rather than minutes, less tidily.
    double effort = 1;
};

struct PlacedEdge {
    // A cubic Bézier curve: the start point, then three points (two controls and an end) per
    // segment.
    std::vector<QPointF> curve;
    // Where the arrow ends, beyond the curve's last point; none when the layout gave no arrow.
    std::optional<QPointF> arrowTip;
    std::optional<QPointF> labelCentre;
    QSizeF labelSize;
};

struct GraphLayout {
    QRectF bounds;                 // the whole picture; starts at (0, 0)
    std::vector<QPointF> centres;  // per node, in input order
    std::vector<PlacedEdge> edges; // per edge, in input order
};

// The layout, or a failure carrying Graphviz's own message.
Result<GraphLayout> LayOutGraph(const LayoutInput& input);

} // namespace hw

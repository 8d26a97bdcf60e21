#pragma once

#include "core/genome/Result.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Lays out a directed graph with Graphviz, called through its C library: nodes of given sizes and
// edges between them go in, the nodes' centres and the edges' curves come out. Nothing is drawn
// here. Every length is in points (1/72 inch), and the picture's y axis points down, as a
// painter's does.
//
// Graphviz's tidy "dot" layout takes a fraction of a second for the game's own genomes, but hours
// for a tangle of a few hundred nodes (a genome of random reactions), and it cannot be stopped
// once started. So every layout but the smallest (at most 64 shapes and links, which "dot" lays
// out in a moment in this process) runs in a child process of its own (forked, no program is
// started), with a time budget and under a memory limit: "dot" first; when it has not finished
// within its budget, Graphviz's "sfdp", which scales to tens of thousands of nodes, draws the
// graph with straight links; when that has not finished within its own budget, or the graph is
// larger than any layout could finish, the layout fails with a message that says so. A child is
// killed at once when the layout is cancelled. The caller's thread waits, so callers with a
// window lay out from a worker thread.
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

// Which of Graphviz's layouts placed the graph.
enum class LayoutEngine {
    Tidy,  // "dot": ranks, few crossings, curved links, labels beside them
    Scaled // "sfdp": force-directed, straight links; for graphs "dot" cannot finish in time
};

struct GraphLayout {
    QRectF bounds;                 // the whole picture; starts at (0, 0)
    std::vector<QPointF> centres;  // per node, in input order
    std::vector<PlacedEdge> edges; // per edge, in input order
    LayoutEngine engine = LayoutEngine::Tidy;
};

// How long each layout may take, and a flag that cancels the layout when set from another
// thread (it is looked at every few hundredths of a second).
struct LayoutLimits {
#ifdef HW_SANITIZED
    // A sanitized build runs several times slower, and a forked child pays for its shadow memory:
    // the same layouts get the same room.
    std::chrono::milliseconds tidyTime{16000};
    std::chrono::milliseconds scaledTime{120000};
#else
    std::chrono::milliseconds tidyTime{4000};
    std::chrono::milliseconds scaledTime{30000};
#endif
    const std::atomic<bool>* cancel = nullptr;
};

// The most nodes and edges together that are laid out at all: "sfdp" needs about half a minute
// for 150,000.
inline constexpr std::size_t kMaxLaidOutElements = 200000;

// The layout, or a failure: msg::kGraphLayoutCancelled, msg::kGraphTooLarge (with the counts in
// its detail), or msg::kGraphLayoutFailed carrying Graphviz's own message.
Result<GraphLayout> LayOutGraph(const LayoutInput& input, const LayoutLimits& limits = {});

// The sentence that says why a graph was laid out by "sfdp": what callers show beside it.
std::string ScaledLayoutNote(const LayoutInput& input, const LayoutLimits& limits);

} // namespace hw

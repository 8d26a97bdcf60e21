#include "core/pictures/GraphLayout.h"

#include "core/pictures/ChildLayout.h"
#include "core/pictures/PictureMessages.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#include <map>
#include <memory>
#include <string>

namespace hw {
namespace {

constexpr double kPointsPerInch = 72.0;

// Graphviz's functions take names and values as writable C strings though they only read them.
char* Text(std::string& text)
{
    return text.data();
}

// What Graphviz reports while it works; its messages go here rather than to the standard error.
std::string& Reported()
{
    static std::string reported;
    return reported;
}

int Report(char* message)
{
    Reported() += message;
    return 0;
}

struct GraphDeleter {
    void operator()(Agraph_t* graph) const { agclose(graph); }
};

// Sets an attribute declared on every object of a kind, with a default.
Agsym_t* Declare(Agraph_t* graph, int kind, const char* name, const std::string& value)
{
    std::string nameText(name);
    std::string valueText(value);
    return agattr(graph, kind, Text(nameText), Text(valueText));
}

void Set(void* object, Agsym_t* attribute, const std::string& value)
{
    std::string text(value);
    agxset(object, attribute, Text(text));
}

std::string Inches(double points)
{
    return std::to_string(points / kPointsPerInch);
}

// Up to this many nodes, the layout that scales keeps shapes apart ("overlap=prism"): about 3 s
// for 3,000 nodes, 15 s for 8,000. Beyond, shapes may overlap.
constexpr std::size_t kMostNodesKeptApart = 4000;
// The most shapes and links together laid out in the program's own process.
constexpr std::size_t kLaidOutHereElements = 64;

// About the room a label takes, as Graphviz's own estimate of a font without measuring it.
QSizeF LabelSize(const std::string& label, double fontSize)
{
    return {0.6 * fontSize * static_cast<double>(label.size()), 1.2 * fontSize};
}

// Graphviz puts y up from the bounding box's lower left corner; pictures put it down from the
// upper left.
struct Flip {
    boxf box;
    QPointF operator()(pointf point) const { return {point.x - box.LL.x, box.UR.y - point.y}; }
};

PlacedEdge ReadEdge(Agedge_t* edge, const Flip& flip)
{
    PlacedEdge placed;
    if (const splines* spline = ED_spl(edge); spline != nullptr && spline->size > 0) {
        for (int part = 0; part < spline->size; ++part) {
            const bezier& curve = spline->list[part];
            // Each further part starts where the one before ended.
            for (int i = placed.curve.empty() ? 0 : 1; i < curve.size; ++i)
                placed.curve.push_back(flip(curve.list[i]));
        }
        const bezier& last = spline->list[spline->size - 1];
        if (last.eflag != 0)
            placed.arrowTip = flip(last.ep);
    }
    if (const textlabel_t* label = ED_label(edge); label != nullptr && label->set != 0) {
        placed.labelCentre = flip(label->pos);
        placed.labelSize = QSizeF(label->dimen.x, label->dimen.y);
    }
    return placed;
}

// Lays the graph out in this process. Runs in the child: the only layout this process does.
Result<GraphLayout> LayOutHere(const LayoutInput& input, const std::vector<std::string>& labels,
                               LayoutEngine engine)
{
    Reported().clear();
    agseterr(AGERR);
    agseterrf(Report);

    GVC_t* context = gvContext();
    std::string graphName("graph");
    const std::unique_ptr<Agraph_t, GraphDeleter> graph(
        agopen(Text(graphName), Agdirected, nullptr));
    if (context == nullptr || !graph)
        return Failure{msg::kGraphLayoutFailed, Reported()};

    const bool tidy = engine == LayoutEngine::Tidy;
    Declare(graph.get(), AGRAPH, "rankdir",
            input.direction == LayoutDirection::LeftToRight ? "LR" : "TB");
    Declare(graph.get(), AGRAPH, "nodesep", Inches(input.nodeGap));
    Declare(graph.get(), AGRAPH, "ranksep", Inches(input.rankGap));
    if (tidy && input.effort < 1) {
        const std::string effort = std::to_string(input.effort);
        for (const char* limit : {"mclimit", "nslimit", "nslimit1"})
            Declare(graph.get(), AGRAPH, limit, effort);
    }
    if (!tidy) {
        Declare(graph.get(), AGRAPH, "splines", "false");
        // Shapes pushed apart until none covers another, while that takes seconds, not minutes.
        if (input.nodes.size() <= kMostNodesKeptApart)
            Declare(graph.get(), AGRAPH, "overlap", "prism");
    }
    Declare(graph.get(), AGNODE, "shape", "box");
    Declare(graph.get(), AGNODE, "fixedsize", "true");
    Declare(graph.get(), AGNODE, "label", "");
    Agsym_t* width = Declare(graph.get(), AGNODE, "width", "0.5");
    Agsym_t* height = Declare(graph.get(), AGNODE, "height", "0.5");
    Agsym_t* label = Declare(graph.get(), AGEDGE, "label", "");
    Agsym_t* fontSize = Declare(graph.get(), AGEDGE, "fontsize", "9");

    std::vector<Agnode_t*> nodes;
    nodes.reserve(input.nodes.size());
    for (std::size_t i = 0; i < input.nodes.size(); ++i) {
        std::string name = "n" + std::to_string(i);
        Agnode_t* node = agnode(graph.get(), Text(name), 1);
        Set(node, width, Inches(input.nodes[i].size.width()));
        Set(node, height, Inches(input.nodes[i].size.height()));
        nodes.push_back(node);
    }
    if (tidy && !input.rows.empty()) {
        // A subgraph per row, its nodes on one rank.
        Agsym_t* rank = Declare(graph.get(), AGRAPH, "rank", "");
        std::map<int, Agraph_t*> rows;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            Agraph_t*& row = rows[input.rows[i]];
            if (row == nullptr) {
                std::string name = "row" + std::to_string(rows.size());
                row = agsubg(graph.get(), Text(name), 1);
                Set(row, rank, "same");
            }
            agsubnode(row, nodes[i], 1);
        }
    }
    std::vector<Agedge_t*> edges;
    edges.reserve(input.edges.size());
    for (std::size_t i = 0; i < input.edges.size(); ++i) {
        const LayoutEdge& wanted = input.edges[i];
        std::string name = "e" + std::to_string(i);
        Agedge_t* edge = agedge(graph.get(), nodes[wanted.from], nodes[wanted.to], Text(name), 1);
        // sfdp makes a node of every edge label, doubling a large graph: its labels are placed
        // on the straight links afterwards.
        if (tidy && !labels[i].empty()) {
            Set(edge, label, labels[i]);
            Set(edge, fontSize, std::to_string(wanted.labelSize));
        }
        edges.push_back(edge);
    }

    if (gvLayout(context, graph.get(), tidy ? "dot" : "sfdp") != 0)
        return Failure{msg::kGraphLayoutFailed, Reported()};

    GraphLayout layout;
    layout.engine = engine;
    const Flip flip{GD_bb(graph.get())};
    layout.bounds = QRectF(0, 0, flip.box.UR.x - flip.box.LL.x, flip.box.UR.y - flip.box.LL.y);
    layout.centres.reserve(nodes.size());
    for (Agnode_t* node : nodes)
        layout.centres.push_back(flip(ND_coord(node)));
    layout.edges.reserve(edges.size());
    for (Agedge_t* edge : edges)
        layout.edges.push_back(ReadEdge(edge, flip));
    if (!tidy) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            PlacedEdge& placed = layout.edges[i];
            if (labels[i].empty() || placed.curve.empty())
                continue;
            const QPointF end = placed.arrowTip.value_or(placed.curve.back());
            placed.labelCentre = (placed.curve.front() + end) / 2;
            placed.labelSize = LabelSize(labels[i], input.edges[i].labelSize);
        }
    }
    return layout;
}

} // namespace

Result<GraphLayout> LayOutGraph(const LayoutInput& input, const LayoutLimits& limits)
{
    if (!input.rows.empty() && input.rows.size() != input.nodes.size())
        return Failure{msg::kGraphLayoutFailed};
    for (const LayoutEdge& edge : input.edges) {
        if (edge.from >= input.nodes.size() || edge.to >= input.nodes.size())
            return Failure{msg::kGraphLayoutFailed};
    }
    if (input.nodes.empty())
        return GraphLayout{};
    if (input.nodes.size() + input.edges.size() > kMaxLaidOutElements) {
        return Failure{msg::kGraphTooLarge, QString::fromLatin1(msg::kGraphSizeDetail)
                                                .arg(input.nodes.size())
                                                .arg(input.edges.size())
                                                .arg(kMaxLaidOutElements)
                                                .toStdString()};
    }
    // Texts are made before the child is: it only lays out.
    std::vector<std::string> labels;
    labels.reserve(input.edges.size());
    for (const LayoutEdge& edge : input.edges)
        labels.push_back(edge.label.toStdString());
    const auto layOut = [&](LayoutEngine engine) { return LayOutHere(input, labels, engine); };

    // A graph this small is laid out in a moment whatever its links (a brain's lobes, a family):
    // a child process is not worth its fork, which copies the whole program and is only as safe
    // as every lock the program's other threads may hold at that moment (clang 14's address
    // sanitizer leaves its allocator's unsafe, and hung such a child now and then).
    if (input.nodes.size() + input.edges.size() <= kLaidOutHereElements) {
        const std::lock_guard<std::mutex> graphviz(GraphvizLock());
        if (auto here = layOut(LayoutEngine::Tidy))
            return here;
    }
    ChildLayout tidy = LayOutInChild(layOut, LayoutEngine::Tidy, limits.tidyTime, limits.cancel);
    if (tidy.ended == ChildLayout::Ended::Done && tidy.layout)
        return std::move(tidy.layout);
    if (tidy.ended == ChildLayout::Ended::Cancelled)
        return Failure{msg::kGraphLayoutCancelled};
    // Too slow, or failed (Graphviz gives up on some tangles): the layout that scales.
    ChildLayout scaled =
        LayOutInChild(layOut, LayoutEngine::Scaled, limits.scaledTime, limits.cancel);
    switch (scaled.ended) {
    case ChildLayout::Ended::Done:
        return std::move(scaled.layout);
    case ChildLayout::Ended::Cancelled:
        return Failure{msg::kGraphLayoutCancelled};
    case ChildLayout::Ended::TimedOut:
        return Failure{msg::kGraphTooLarge, QString::fromLatin1(msg::kGraphTimeDetail)
                                                .arg(input.nodes.size())
                                                .arg(input.edges.size())
                                                .arg(limits.scaledTime.count() / 1000.0)
                                                .toStdString()};
    }
    return std::move(scaled.layout);
}

std::string ScaledLayoutNote(const LayoutInput& input, const LayoutLimits& limits)
{
    return QString::fromLatin1(msg::kScaledLayoutNote)
        .arg(input.nodes.size())
        .arg(input.edges.size())
        .arg(static_cast<double>(limits.tidyTime.count()) / 1000.0)
        .toStdString();
}

} // namespace hw

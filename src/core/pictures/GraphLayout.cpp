#include "pictures/GraphLayout.h"

#include "pictures/PictureMessages.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#include <map>
#include <memory>
#include <mutex>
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

// Graphviz's text measuring plugin keeps a pointer into its context's font table from one
// layout to the next, so a context freed and made again leaves it reading freed memory. One
// context therefore lives as long as the program. Graphviz keeps global state (its error
// handler among it) and is not safe from two threads at once: layouts take turns.
struct SharedContext {
    std::mutex turn;
    GVC_t* context = gvContext();
};

SharedContext& Graphviz()
{
    static SharedContext shared;
    return shared;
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

} // namespace

Result<GraphLayout> LayOutGraph(const LayoutInput& input)
{
    SharedContext& graphviz = Graphviz();
    const std::scoped_lock turn(graphviz.turn);
    Reported().clear();
    agseterr(AGERR);
    agseterrf(Report);

    GVC_t* context = graphviz.context;
    std::string graphName("graph");
    const std::unique_ptr<Agraph_t, GraphDeleter> graph(
        agopen(Text(graphName), Agdirected, nullptr));
    if (context == nullptr || !graph)
        return Failure{msg::kGraphLayoutFailed, Reported()};

    Declare(graph.get(), AGRAPH, "rankdir",
            input.direction == LayoutDirection::LeftToRight ? "LR" : "TB");
    Declare(graph.get(), AGRAPH, "nodesep", Inches(input.nodeGap));
    Declare(graph.get(), AGRAPH, "ranksep", Inches(input.rankGap));
    if (input.effort < 1) {
        const std::string effort = std::to_string(input.effort);
        for (const char* limit : {"mclimit", "nslimit", "nslimit1"})
            Declare(graph.get(), AGRAPH, limit, effort);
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
    if (!input.rows.empty()) {
        if (input.rows.size() != nodes.size())
            return Failure{msg::kGraphLayoutFailed};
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
        if (wanted.from >= nodes.size() || wanted.to >= nodes.size())
            return Failure{msg::kGraphLayoutFailed};
        std::string name = "e" + std::to_string(i);
        Agedge_t* edge = agedge(graph.get(), nodes[wanted.from], nodes[wanted.to], Text(name), 1);
        if (!wanted.label.isEmpty()) {
            Set(edge, label, wanted.label.toStdString());
            Set(edge, fontSize, std::to_string(wanted.labelSize));
        }
        edges.push_back(edge);
    }

    if (gvLayout(context, graph.get(), "dot") != 0)
        return Failure{msg::kGraphLayoutFailed, Reported()};

    GraphLayout layout;
    const Flip flip{GD_bb(graph.get())};
    layout.bounds = QRectF(0, 0, flip.box.UR.x - flip.box.LL.x, flip.box.UR.y - flip.box.LL.y);
    layout.centres.reserve(nodes.size());
    for (Agnode_t* node : nodes)
        layout.centres.push_back(flip(ND_coord(node)));
    layout.edges.reserve(edges.size());
    for (Agedge_t* edge : edges)
        layout.edges.push_back(ReadEdge(edge, flip));
    gvFreeLayout(context, graph.get());
    return layout;
}

} // namespace hw

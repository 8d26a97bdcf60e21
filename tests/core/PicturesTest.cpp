#include "RealGenomeFiles.h"
#include "TestGenomes.h"
#include "core/chemistry/ChemicalName.h"
#include "core/damage/TransferDamage.h"
#include "core/pictures/BiochemistryGraph.h"
#include "core/pictures/BrainMap.h"
#include "core/pictures/GraphLayout.h"
#include "core/pictures/PictureMessages.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <thread>
#include <tuple>

namespace hw {
namespace {

using test::Bytes;
using test::GeneSpec;

// A V2 lobe gene placed at x, y with the given size; D0 draws from lobe `source` when given.
GeneSpec V2Lobe(std::uint8_t id, std::uint8_t x, std::uint8_t y, std::uint8_t width,
                std::uint8_t height, std::optional<std::uint8_t> source = std::nullopt)
{
    Bytes data(196, 0);
    data[0] = x;
    data[1] = y;
    data[2] = width;
    data[3] = height;
    if (source) {
        // D0's growth block follows the 12-byte neurone rule and winner-takes-all byte.
        data[22] = *source; // source lobe
        data[24] = 4;       // maximum dendrites
    }
    return {0, 0, id, data};
}

// Lobes on and off the grid, overlapping or not, and the lobes their dendrites draw from.
TEST(BrainMap, PlacesLobesAndMarksThoseOffTheGridOrOverlapping)
{
    auto genome = test::MakeGenome(kGenomeV2, {
                                                  V2Lobe(1, 1, 1, 10, 10),    // 0: lobe 0
                                                  {2, 1, 1, Bytes(9, 0)},     // 1: genus
                                                  V2Lobe(2, 60, 5, 10, 2, 0), // 2: lobe 1, off
                                                  V2Lobe(3, 20, 20, 5, 5, 3), // 3: lobe 2
                                                  V2Lobe(4, 24, 24, 4, 4, 2), // 4: lobe 3
                                                  V2Lobe(5, 1, 48, 64, 1, 9), // 5: lobe 4
                                              });
    const auto map = MapBrain(*genome);
    ASSERT_TRUE(map.ok()) << map.error();
    ASSERT_EQ(map->lobes.size(), 5u);
    struct Expected {
        std::size_t gene;
        int x, y, width, height;
        bool outside, overlaps;
    };
    const Expected expected[] = {
        {0, 1, 1, 10, 10, false, false}, {2, 60, 5, 10, 2, true, false},
        {3, 20, 20, 5, 5, false, true},  {4, 24, 24, 4, 4, false, true},
        {5, 1, 48, 64, 1, false, false},
    };
    for (std::size_t i = 0; i < map->lobes.size(); ++i) {
        const MapLobe& lobe = map->lobes[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(lobe.gene, expected[i].gene);
        EXPECT_EQ(lobe.number, i);
        EXPECT_EQ(std::tie(lobe.x, lobe.y, lobe.width, lobe.height),
                  std::tie(expected[i].x, expected[i].y, expected[i].width, expected[i].height));
        EXPECT_EQ(lobe.outsideGrid, expected[i].outside);
        EXPECT_EQ(lobe.overlaps, expected[i].overlaps);
    }
    EXPECT_EQ(map->lobes[0].label, "01 perception");
    EXPECT_EQ(map->lobes[4].neurones(), 64);

    // Lobe 1 draws from lobe 0, lobe 2 from lobe 3, lobe 3 from lobe 2; lobe 4 names lobe 9,
    // which there is not.
    std::set<std::tuple<std::size_t, std::size_t, std::size_t>> dendrites;
    for (const MapDendrite& dendrite : map->dendrites)
        dendrites.insert({dendrite.lobe, dendrite.source, dendrite.type});
    const std::set<std::tuple<std::size_t, std::size_t, std::size_t>> wanted = {
        {1, 0, 0}, {2, 3, 0}, {3, 2, 0}};
    EXPECT_EQ(dendrites, wanted);
}

TEST(BrainMap, RealGenomesDrawTheirLobesFromTheRightSources)
{
    // A stock V1 genome: the decision lobe's dendrites come from the concept lobe, the ninth
    // lobe gene (lobe 08), and the attention lobe's from the source and noun lobes.
    auto genome = test::LoadRealGenome("v1-01");
    if (!genome)
        GTEST_SKIP() << "the real genomes are not in this workplace";
    const auto map = MapBrain(*genome);
    ASSERT_TRUE(map.ok());
    auto lobeWithLabel = [&](const char* label) {
        const auto found = std::find_if(map->lobes.begin(), map->lobes.end(),
                                        [&](const MapLobe& lobe) { return lobe.label == label; });
        return static_cast<std::size_t>(found - map->lobes.begin());
    };
    std::set<std::tuple<std::size_t, std::size_t, std::size_t>> dendrites;
    for (const MapDendrite& dendrite : map->dendrites)
        dendrites.insert({dendrite.lobe, dendrite.source, dendrite.type});
    const std::size_t decision = lobeWithLabel("05 decision");
    const std::size_t conceptLobe = lobeWithLabel("07 concept");
    const std::size_t attention = lobeWithLabel("06 attention");
    EXPECT_TRUE(dendrites.count({decision, conceptLobe, 0}));
    EXPECT_TRUE(dendrites.count({decision, conceptLobe, 1}));
    EXPECT_TRUE(dendrites.count({attention, lobeWithLabel("03 source"), 0}));
    EXPECT_TRUE(dendrites.count({attention, lobeWithLabel("08 noun"), 1}));
}

// What a text-mode transfer did to one gene of a fixture, by its place in the chain.
struct GeneDamage {
    std::size_t gene;
    std::function<Bytes(Bytes)> damage;
};

std::unique_ptr<Genome> Damaged(std::vector<GeneSpec> genes, const std::optional<GeneDamage>& hit)
{
    if (hit)
        genes.at(hit->gene).data = hit->damage(genes.at(hit->gene).data);
    return test::MakeGenome(kGenomeV2, genes);
}

Bytes ReplaceByte(Bytes data)
{
    return test::WithReplacementCharacter(std::move(data), 7);
}

// A lobe is damaged when its own gene is, found by its place in the chain (which the genus gene
// ahead of the lobes sets apart from the lobe's number); the damage of any other gene leaves it
// sound. Lobe 2 holds the fixture's one line feed: losing it leaves that gene a byte short.
TEST(BrainMap, MarksTheLobesWhoseGenesATransferDamaged)
{
    constexpr std::size_t kLineFeedAt = 100;
    GeneSpec lobe2 = V2Lobe(3, 40, 20, 4, 4);
    lobe2.data[kLineFeedAt] = 0x0A;
    std::vector<GeneSpec> genes = {
        {2, 1, 1, Bytes(9, 0)},    // 0: genus
        V2Lobe(1, 1, 1, 8, 8),     // 1: lobe 0
        V2Lobe(2, 20, 1, 6, 4, 0), // 2: lobe 1, D0 from lobe 0
        lobe2,                     // 3: lobe 2
    };
    // Sound genes that make the genome as large as a creature's: in a smaller one a gene a byte
    // short is no sign of a transfer.
    for (std::uint8_t id = 1; id < 120; ++id)
        genes.push_back(test::ConcentrationSpec(id, 0x10));
    const auto dropLineFeed = [](Bytes data) {
        data.erase(data.begin() + kLineFeedAt);
        return data;
    };
    struct Case {
        const char* name;
        std::optional<GeneDamage> hit;
        std::vector<bool> damaged; // of lobes 0, 1, 2
    };
    const Case cases[] = {
        {"sound", std::nullopt, {false, false, false}},
        {"a byte of lobe 1 replaced", GeneDamage{2, ReplaceByte}, {false, true, false}},
        {"the line feed of lobe 2 lost", GeneDamage{3, dropLineFeed}, {false, false, true}},
        {"the genus gene damaged", GeneDamage{0, ReplaceByte}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto genome = Damaged(genes, c.hit);
        ASSERT_EQ(FindDamage(*genome).damaged(), c.hit.has_value());
        const auto map = MapBrain(*genome);
        ASSERT_TRUE(map.ok()) << map.error();
        std::vector<bool> damaged;
        for (const MapLobe& lobe : map->lobes)
            damaged.push_back(lobe.damaged);
        EXPECT_EQ(damaged, c.damaged);
    }
}

TEST(BrainMap, VersionsWithoutLobesFail)
{
    Genome genome(3);
    EXPECT_FALSE(MapBrain(genome).ok());
}

GeneSpec Reaction(std::uint8_t id, Bytes equation)
{
    return {1, 2, id, std::move(equation)};
}

constexpr std::uint8_t kA = 0x3A;
constexpr std::uint8_t kB = 0x0B;
constexpr std::uint8_t kC = 0x0C;
constexpr std::uint8_t kD = 0x0D;

// Reactions between A, B, C and D, an emitter of A in the liver and a receptor of C in the heart;
// A and C decay.
std::vector<GeneSpec> SmallChemistryGenes()
{
    Bytes halfLives(256, 0);
    halfLives[kA] = 40;
    halfLives[kC] = 9;
    return {
        {2, 1, 1, Bytes(9, 0)},                        // 0 genus
        {3, 0, 4, Bytes(5, 0)},                        // 1 organ: liver
        Reaction(1, {1, kA, 2, kB, 1, kC, 0, 0, 40}),  // 2 A + 2 B = C
        {1, 1, 1, {1, 0, 0, kA, 0, 0, 0, 0}},          // 3 emits A
        {3, 0, 2, Bytes(5, 0)},                        // 4 organ: heart
        {1, 0, 1, {1, 0, 0, kC, 0, 0, 0, 0}},          // 5 senses C
        Reaction(2, {3, kD, 0, 0, 1, kB, 2, kD, 255}), // 6 3 D = B + 2 D
        {1, 3, 1, halfLives},                          // 7 half lives
    };
}

std::unique_ptr<Genome> SmallChemistry()
{
    return test::MakeGenome(kGenomeV2, SmallChemistryGenes());
}

struct EdgeText {
    std::string from;
    std::string to;
    std::string label;
    bool operator<(const EdgeText& other) const
    {
        return std::tie(from, to, label) < std::tie(other.from, other.to, other.label);
    }
    bool operator==(const EdgeText&) const = default;
};

// A node as a test names it: the chemical's label, or the gene's place and label.
std::string NodeName(const GraphNode& node)
{
    if (node.kind == GraphNodeKind::Chemical)
        return node.label;
    return std::to_string(*node.gene) + ' ' + node.label +
           (node.detail.empty() ? "" : " in " + node.detail);
}

std::set<EdgeText> Edges(const BiochemistryGraph& graph)
{
    std::set<EdgeText> edges;
    for (const GraphEdge& edge : graph.edges)
        edges.insert(
            {NodeName(graph.nodes[edge.from]), NodeName(graph.nodes[edge.to]), edge.label});
    return edges;
}

std::set<std::string> Nodes(const BiochemistryGraph& graph)
{
    std::set<std::string> nodes;
    for (const GraphNode& node : graph.nodes)
        nodes.insert(NodeName(node));
    return nodes;
}

TEST(BiochemistryGraph, JoinsChemicalsThroughReactionsEmittersAndReceptors)
{
    auto genome = SmallChemistry();
    const std::string a = ChemicalLabel(kGenomeV2, kA);
    const std::string b = ChemicalLabel(kGenomeV2, kB);
    const std::string c = ChemicalLabel(kGenomeV2, kC);
    const std::string d = ChemicalLabel(kGenomeV2, kD);

    const BiochemistryGraph graph = BuildBiochemistryGraph(*genome);
    EXPECT_EQ(Nodes(graph), (std::set<std::string>{
                                a, b, c, d, "2 01 driver raiser - pain in rate 40, 04 liver",
                                "3 01 signal loose con dens (ConASH) in 04 liver",
                                "5 01 drive - pain in 02 heart",
                                "6 02 driver raiser - need for pleasure in rate 255, 02 heart"}));
    const std::set<EdgeText> expected = {
        {a, "2 01 driver raiser - pain in rate 40, 04 liver", "01"},
        {b, "2 01 driver raiser - pain in rate 40, 04 liver", "02"},
        {"2 01 driver raiser - pain in rate 40, 04 liver", c, "01"},
        {"3 01 signal loose con dens (ConASH) in 04 liver", a, ""},
        {c, "5 01 drive - pain in 02 heart", ""},
        {d, "6 02 driver raiser - need for pleasure in rate 255, 02 heart", "03"},
        {"6 02 driver raiser - need for pleasure in rate 255, 02 heart", b, "01"},
        {"6 02 driver raiser - need for pleasure in rate 255, 02 heart", d, "02"},
    };
    EXPECT_EQ(Edges(graph), expected);

    // Only A and C decay; the half lives gene is no node.
    for (const GraphNode& node : graph.nodes) {
        if (node.kind != GraphNodeKind::Chemical)
            continue;
        const std::optional<std::uint8_t> halfLife =
            node.chemical == kA   ? std::optional<std::uint8_t>(40)
            : node.chemical == kC ? std::optional<std::uint8_t>(9)
                                  : std::nullopt;
        EXPECT_EQ(node.halfLife, halfLife) << node.label;
    }
}

TEST(BiochemistryGraph, ShowsOneChemicalsNeighbourhood)
{
    auto genome = SmallChemistry();
    const std::string a = ChemicalLabel(kGenomeV2, kA);
    const std::string b = ChemicalLabel(kGenomeV2, kB);
    const std::string c = ChemicalLabel(kGenomeV2, kC);

    // C: the reaction that makes it with that reaction's chemicals, and its receptor; not the
    // emitter of A nor the reaction of D.
    const BiochemistryGraph aroundC = BuildBiochemistryGraph(*genome, kC);
    EXPECT_EQ(Nodes(aroundC),
              (std::set<std::string>{a, b, c, "2 01 driver raiser - pain in rate 40, 04 liver",
                                     "5 01 drive - pain in 02 heart"}));
    EXPECT_EQ(aroundC.edges.size(), 4u);

    // A chemical no gene names: nothing.
    const BiochemistryGraph aroundNothing = BuildBiochemistryGraph(*genome, 0x77);
    EXPECT_TRUE(aroundNothing.nodes.empty());
    EXPECT_TRUE(aroundNothing.edges.empty());
}

// A reaction, emitter or receptor node is damaged when its own gene is; chemicals never are, and
// the damage of a gene that is no node (the half lives) marks none.
TEST(BiochemistryGraph, MarksTheNodesWhoseGenesATransferDamaged)
{
    const auto replaceRate = [](Bytes data) {
        return test::WithReplacementCharacter(std::move(data), 8); // the rate of 255 reads EF
    };
    struct Case {
        const char* name;
        std::optional<GeneDamage> hit;
        std::set<std::string> damaged;
    };
    const Case cases[] = {
        {"sound", std::nullopt, {}},
        {"the rate of reaction 6 replaced",
         GeneDamage{6, replaceRate},
         {"6 02 driver raiser - need for pleasure in rate 239, 02 heart"}},
        {"a byte of the emitter replaced",
         GeneDamage{3, ReplaceByte},
         {"3 01 signal loose con dens (ConASH) in 04 liver"}},
        {"a byte of the receptor replaced",
         GeneDamage{5, ReplaceByte},
         {"5 01 drive - pain in 02 heart"}},
        {"the half lives damaged", GeneDamage{7, ReplaceByte}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto genome = Damaged(SmallChemistryGenes(), c.hit);
        ASSERT_EQ(FindDamage(*genome).damaged(), c.hit.has_value());
        std::set<std::string> damaged;
        for (const GraphNode& node : BuildBiochemistryGraph(*genome).nodes) {
            if (node.damaged)
                damaged.insert(NodeName(node));
        }
        EXPECT_EQ(damaged, c.damaged);
    }
}

TEST(BiochemistryGraph, V1HasNoOrgans)
{
    auto genome = test::MakeGenome(kGenomeV1, {{1, 1, 1, {1, 0, 0, kA, 0, 0, 0, 0}}});
    const BiochemistryGraph graph = BuildBiochemistryGraph(*genome);
    EXPECT_EQ(Nodes(graph), (std::set<std::string>{ChemicalLabel(kGenomeV1, kA),
                                                   "0 01 signal loose con dens (ConASH)"}));
}

// Graphviz's layout as the wrapper hands it on: every node inside the bounds, no two overlapping,
// each edge running from its tail node's border to an arrow at its head node's.
TEST(GraphLayout, PlacesNodesAndRoutesEdgesBetweenThem)
{
    LayoutInput input;
    for (const double width : {60.0, 40.0, 80.0, 30.0})
        input.nodes.push_back({QSizeF(width, 20)});
    input.edges = {{0, 1, QStringLiteral("02")}, {1, 2, {}}, {0, 2, {}}, {2, 3, {}}, {3, 0, {}}};
    for (const LayoutDirection direction :
         {LayoutDirection::TopToBottom, LayoutDirection::LeftToRight}) {
        input.direction = direction;
        const auto layout = LayOutGraph(input);
        ASSERT_TRUE(layout.ok()) << layout.error() << layout.detail();
        ASSERT_EQ(layout->centres.size(), input.nodes.size());
        ASSERT_EQ(layout->edges.size(), input.edges.size());
        std::vector<QRectF> rects;
        for (std::size_t i = 0; i < input.nodes.size(); ++i) {
            const QSizeF size = input.nodes[i].size;
            rects.emplace_back(layout->centres[i] - QPointF(size.width() / 2, size.height() / 2),
                               size);
            EXPECT_TRUE(layout->bounds.adjusted(-1, -1, 1, 1).contains(rects.back())) << i;
        }
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].intersects(rects[j])) << i << ' ' << j;
        }
        auto near = [](const QRectF& rect, QPointF point) {
            return rect.adjusted(-2, -2, 2, 2).contains(point);
        };
        for (std::size_t i = 0; i < input.edges.size(); ++i) {
            const PlacedEdge& edge = layout->edges[i];
            SCOPED_TRACE(i);
            ASSERT_GE(edge.curve.size(), 4u);
            EXPECT_EQ((edge.curve.size() - 1) % 3, 0u);
            EXPECT_TRUE(near(rects[input.edges[i].from], edge.curve.front()));
            ASSERT_TRUE(edge.arrowTip.has_value());
            EXPECT_TRUE(near(rects[input.edges[i].to], *edge.arrowTip));
            EXPECT_FALSE(rects[input.edges[i].to].contains(edge.curve.back()));
            EXPECT_EQ(edge.labelCentre.has_value(), !input.edges[i].label.isEmpty());
        }
    }
}

// A tangle of the kind a genome of random reactions makes: 256 chemicals, and reactions that
// each take two of them and make two, every link labelled. Graphviz's tidy layout needs minutes
// for a few hundred such reactions.
LayoutInput Tangle(int reactions)
{
    LayoutInput input;
    input.direction = LayoutDirection::LeftToRight;
    for (int chemical = 0; chemical < 256; ++chemical)
        input.nodes.push_back({QSizeF(60, 20)});
    std::mt19937 random(7);
    for (int reaction = 0; reaction < reactions; ++reaction) {
        const std::size_t node = input.nodes.size();
        input.nodes.push_back({QSizeF(40, 20)});
        for (int side = 0; side < 4; ++side) {
            const std::size_t chemical = random() % 256;
            input.edges.push_back(side < 2 ? LayoutEdge{chemical, node, QStringLiteral("01")}
                                           : LayoutEdge{node, chemical, QStringLiteral("02")});
        }
    }
    return input;
}

// When the tidy layout has not finished within its budget, the graph is laid out by the one that
// scales: every node inside the bounds, none on another, every link from its tail to its head.
TEST(GraphLayout, ATangleTheTidyLayoutCannotFinishIsLaidOutByTheOneThatScales)
{
    const LayoutInput input = Tangle(300);
    LayoutLimits limits;
    limits.tidyTime = std::chrono::milliseconds(300);
    const auto layout = LayOutGraph(input, limits);
    ASSERT_TRUE(layout.ok()) << layout.error() << layout.detail();
    EXPECT_EQ(layout->engine, LayoutEngine::Scaled);
    ASSERT_EQ(layout->centres.size(), input.nodes.size());
    ASSERT_EQ(layout->edges.size(), input.edges.size());
    std::vector<QRectF> rects;
    for (std::size_t i = 0; i < input.nodes.size(); ++i) {
        const QSizeF size = input.nodes[i].size;
        rects.emplace_back(layout->centres[i] - QPointF(size.width() / 2, size.height() / 2), size);
        EXPECT_TRUE(layout->bounds.adjusted(-1, -1, 1, 1).contains(rects.back())) << i;
    }
    std::size_t overlapping = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            overlapping += rects[i].adjusted(1, 1, -1, -1).intersects(rects[j]) ? 1 : 0;
    }
    EXPECT_EQ(overlapping, 0u);
    for (std::size_t i = 0; i < input.edges.size(); ++i) {
        const PlacedEdge& edge = layout->edges[i];
        ASSERT_GE(edge.curve.size(), 2u) << i;
        ASSERT_TRUE(edge.arrowTip.has_value()) << i;
        EXPECT_TRUE(rects[input.edges[i].to].adjusted(-2, -2, 2, 2).contains(*edge.arrowTip)) << i;
    }
    EXPECT_NE(ScaledLayoutNote(input, limits).find("556 shapes and 1200 links"), std::string::npos);
}

// Every way a layout ends without a picture says why: cancelled from another thread while the
// tidy layout works, no layout within either budget, more than any layout could finish.
TEST(GraphLayout, EndsWithinItsBudgetsOrWhenCancelled)
{
    const LayoutInput tangle = Tangle(300);
    std::atomic<bool> cancel{false};
    LayoutLimits cancellable;
    cancellable.cancel = &cancel;
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel = true;
    });
    const auto cancelled = LayOutGraph(tangle, cancellable);
    canceller.join();
    EXPECT_EQ(cancelled.error(), msg::kGraphLayoutCancelled);

    LayoutLimits hurried;
    hurried.tidyTime = std::chrono::milliseconds(50);
    hurried.scaledTime = std::chrono::milliseconds(1);
    const auto late = LayOutGraph(tangle, hurried);
    EXPECT_EQ(late.error(), msg::kGraphTooLarge);
    EXPECT_EQ(late.detail(), "556 shapes and 1200 links, not laid out within 0.001 s");

    LayoutInput huge;
    huge.nodes.assign(kMaxLaidOutElements, {QSizeF(10, 10)});
    huge.edges.push_back({0, 1, {}});
    const auto refused = LayOutGraph(huge);
    EXPECT_EQ(refused.error(), msg::kGraphTooLarge);
    EXPECT_EQ(refused.detail(), "200000 shapes and 1 links; at most 200000 in all");
}

TEST(GraphLayout, RefusesAnEdgeToANodeThatIsNot)
{
    LayoutInput input;
    input.nodes.push_back({QSizeF(10, 10)});
    input.edges.push_back({0, 1, {}});
    EXPECT_FALSE(LayOutGraph(input).ok());
}

} // namespace
} // namespace hw

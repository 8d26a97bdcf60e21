#include "core/lobes/LobeWiring.h"

#include "TestGenomes.h"
#include "core/genome/GenomeFormat.h"
#include "core/lobes/LobeLayout.h"

#include <functional>
#include <gtest/gtest.h>

namespace hw {
namespace {

using test::V1LobeSpec;
using Sources = std::vector<std::string>;

// Lobe A (gene 1) grows both dendrite types from itself, B (gene 3) from A and C, C (gene 4)
// from B and itself; gene 2 is a receptor.
std::unique_ptr<Genome> Brain()
{
    return test::MakeGenome(kGenomeV1, {{2, 1, 1, test::Bytes(9, 0)},
                                        V1LobeSpec(1, 0, 0),
                                        {1, 0, 3, {1, 2, 3, 4, 5, 6, 7, 8}},
                                        V1LobeSpec(2, 0, 2),
                                        V1LobeSpec(3, 1, 2)});
}

struct WiringCase {
    const char* name;
    std::function<void(Genome&)> change;
    Sources sources;
    std::size_t orphaned;
};

// Every change of the lobe genes' order, rewired, leaves each dendrite on its lobe gene; taking
// the bytes back and then the change gives the genome back byte for byte.
TEST(LobeWiring, EveryDendriteStaysOnItsLobeGene)
{
    const WiringCase cases[] = {
        {"nothing but a receptor removed",
         [](Genome& g) { g.take(2); },
         {"1:0,0", "2:0,2", "3:1,2"},
         0},
        {"lobe A removed", [](Genome& g) { g.take(1); }, {"2:255,1", "3:0,1"}, 1},
        {"a lobe inserted before the others",
         [](Genome& g) { g.insert(1, test::MakeGene(V1LobeSpec(9, 0, 0))); },
         {"9:0,0", "1:1,1", "2:1,3", "3:2,3"},
         0},
        {"lobe C moved first", [](Genome& g) { g.move(4, 1); }, {"3:2,0", "1:1,1", "2:1,0"}, 0},
        {"a copy of lobe A at the end",
         [](Genome& g) { g.append(std::make_unique<GeneRecord>(g.gene(1))); },
         {"1:0,0", "2:0,2", "3:1,2", "1:0,0"},
         0},
        {"lobe B replaced in place by an import",
         [](Genome& g) {
             auto imported = test::MakeGene(V1LobeSpec(2, 0, 2));
             imported->data[5] = 0x42;
             g.replace(3, std::move(imported));
             g.move(4, 1); // and C moved first: C's D0 still comes from B, the new one
         },
         {"3:2,0", "1:1,1", "2:0,2"},
         0},
    };
    for (const WiringCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto genome = Brain();
        const LobeWiring wiring = LobeWiring::Capture(*genome);
        c.change(*genome);
        const test::Bytes changed = SerializeGenome(*genome, GeneSelection::All);
        const LobeRewiring rewiring = wiring.rewire(*genome);
        WriteSourceBytes(*genome, rewiring.changes, false);
        EXPECT_EQ(test::V1LobeSources(*genome), c.sources);
        EXPECT_EQ(rewiring.orphaned.size(), c.orphaned);
        WriteSourceBytes(*genome, rewiring.changes, true);
        EXPECT_EQ(SerializeGenome(*genome, GeneSelection::All), changed);
    }
}

// A byte the change itself wrote, and a byte that named no lobe, are not rewired.
TEST(LobeWiring, LeavesWhatTheChangeWroteAndWhatNamedNoLobe)
{
    auto genome = Brain();
    const std::size_t d0 = FindLobeLayout(kGenomeV1)->dendrites[0].growth.sourceLobe;
    genome->gene(4).data[d0] = 7; // C's D0 named no lobe
    const LobeWiring wiring = LobeWiring::Capture(*genome);
    genome->move(4, 1);
    genome->gene(2).data[d0] = 2; // A's D0, set by the same change
    WriteSourceBytes(*genome, wiring.rewire(*genome).changes, false);
    EXPECT_EQ(test::V1LobeSources(*genome), (Sources{"3:7,0", "1:2,1", "2:1,0"}));
}

// What deleting a lobe would cut: the growing dendrite types of other lobes from it.
TEST(LobeWiring, DendritesGrowingFromALobe)
{
    const auto genome = Brain();
    const auto cut = DendritesGrowingFrom(*genome, 1);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].gene, 3u);
    EXPECT_EQ(cut[0].dendrite, 0u);
    EXPECT_TRUE(DendritesGrowingFrom(*genome, 2).empty()); // a receptor
}

} // namespace
} // namespace hw

#pragma once

#include "core/genome/Genome.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The biochemistry as a graph: chemicals, and the reaction, emitter and receptor genes that join
// them. A reaction is a node of its own with an edge from each reactant and one to each product,
// labelled with the amount; an emitter has an edge to the chemical it emits and a receptor one
// from the chemical it senses. Which bytes name chemicals, and the chemicals' names and half
// lives, come from the chemical cross-reference.
namespace hw {

enum class GraphNodeKind { Chemical, Reaction, Emitter, Receptor };

struct GraphNode {
    GraphNodeKind kind = GraphNodeKind::Chemical;
    std::uint8_t chemical = 0;       // Chemical: its code
    std::optional<std::size_t> gene; // the gene of a reaction, emitter or receptor
    std::string label;               // "3A glucose"; "rate 128"; "emitter"; "receptor"
    std::string detail; // a reaction's rate, and a gene's organ (V2): "rate 40, 04 liver"
    std::optional<std::uint8_t> halfLife; // Chemical: a half life other than 0
    // The gene was damaged by a text-mode transfer (core/damage/TransferDamage.h): the chemicals
    // and amounts read from it may not be the creature's own.
    bool damaged = false;
};

struct GraphEdge {
    std::size_t from = 0; // indexes into BiochemistryGraph::nodes
    std::size_t to = 0;
    std::string label; // a reactant's or product's amount, in hex as the reaction editor shows it
};

struct BiochemistryGraph {
    std::vector<GraphNode> nodes; // chemicals in code order, then the genes' nodes in chain order
    std::vector<GraphEdge> edges;

    // The node of a chemical, or nothing.
    std::optional<std::size_t> chemicalNode(std::uint8_t code) const;
};

// The whole graph; with `around`, only that chemical, the reactions it takes part in with their
// other chemicals, and its emitters and receptors. Chemicals that no reaction, emitter or
// receptor names are left out.
BiochemistryGraph BuildBiochemistryGraph(const Genome& genome,
                                         std::optional<std::uint8_t> around = std::nullopt);

} // namespace hw

/*
 * Builds the biochemistry graph in three passes. First it collects each reaction, emitter and
 * receptor gene with the chemicals it takes and gives, keeping only those touching `around` when
 * that is given. Second it adds one node per used chemical, in the cross-reference's order. Third
 * it adds one node per collected gene, with edges to and from its chemicals. Organ names and
 * damage flags are each computed once per build. The chemical nodes must come first, because the
 * edges find each chemical's node index in nodeOf.
 */
#include "core/pictures/BiochemistryGraph.h"

#include "core/catalogue/GeneEditorKind.h"
#include "core/catalogue/HexLabel.h"
#include "core/chemistry/ChemicalCrossReference.h"
#include "core/chemistry/ChemicalFields.h"
#include "core/chemistry/ChemicalName.h"
#include "core/damage/TransferDamage.h"
#include "core/organs/OrganMap.h"

#include <algorithm>
#include <array>
#include <map>

namespace hw {
namespace {

// The reaction's bytes: amount and chemical of two reactants, then of two products, then the rate.
constexpr std::array<std::size_t, 2> kReactantOffsets = {0, 2};
constexpr std::array<std::size_t, 2> kProductOffsets = {4, 6};
constexpr std::size_t kRateOffset = 8;

struct Term {
    std::uint8_t amount = 0;
    std::uint8_t chemical = 0;
};

// A term is kept only when its chemical byte lies inside the data and is not kNoChemical. For
// example, a reaction cut off after three bytes keeps at most its first reactant, because the slot
// at offset 2 needs byte 3.
std::vector<Term> Terms(const GeneRecord& gene, const std::array<std::size_t, 2>& offsets)
{
    std::vector<Term> terms;
    for (std::size_t offset : offsets) {
        if (offset + 1 < gene.data.size() && gene.data[offset + 1] != kNoChemical)
            terms.push_back({gene.data[offset], gene.data[offset + 1]});
    }
    return terms;
}

// The chemical an emitter or receptor names: its one chemical field.
std::optional<std::uint8_t> SingleChemical(const GeneRecord& gene, GenomeVersion version)
{
    // Returns the first reference whose code is not kNoChemical. It returns nothing when there is
    // none, and the caller then skips the gene.
    for (const ChemicalReference& reference : ChemicalReferences(gene, version)) {
        if (reference.code != kNoChemical)
            return reference.code;
    }
    return std::nullopt;
}

// The name of the organ each gene acts in, by chain index (V2).
std::map<std::size_t, std::string> OrganNames(const Genome& genome)
{
    std::map<std::size_t, std::string> names;
    // A genome MapOrgans rejects gives an empty map, so no gene's detail names an organ.
    const auto organs = MapOrgans(genome);
    if (!organs)
        return names;
    for (const Organ& organ : organs->organs) {
        const GeneRecord& gene = genome.gene(organ.index);
        auto label = DescribeGeneId(genome.version(), gene.type(), gene.subtype(), gene.id());
        // An id the catalogue does not describe falls back to the description of the gene's type,
        // and then to LabelOrUnknown's text.
        if (!label)
            label = DescribeGeneType(genome.version(), gene.type());
        const std::string name = LabelOrUnknown(label, gene.id());
        for (std::size_t member : organ.genes)
            names[member] = name;
    }
    return names;
}

bool Mentions(const std::vector<Term>& terms, std::uint8_t code)
{
    return std::any_of(terms.begin(), terms.end(),
                       [code](const Term& term) { return term.chemical == code; });
}

} // namespace

std::optional<std::size_t> BiochemistryGraph::chemicalNode(std::uint8_t code) const
{
    // A linear scan that returns the first chemical node with the code.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].kind == GraphNodeKind::Chemical && nodes[i].chemical == code)
            return i;
    }
    return std::nullopt;
}

BiochemistryGraph BuildBiochemistryGraph(const Genome& genome, std::optional<std::uint8_t> around)
{
    const GenomeVersion version = genome.version();
    const std::map<std::size_t, std::string> organs = OrganNames(genome);

    // The genes of the graph, each with the chemicals it joins.
    struct Member {
        std::size_t gene = 0;
        EditorKind kind = EditorKind::None;
        std::vector<Term> in;  // reactants; the chemical a receptor senses
        std::vector<Term> out; // products; the chemical an emitter emits
    };
    std::vector<Member> members;
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        const GeneRecord& gene = genome.gene(index);
        const EditorKind kind = GeneEditorKind(gene);
        Member member{index, kind, {}, {}};
        if (kind == EditorKind::Reaction) {
            member.in = Terms(gene, kReactantOffsets);
            member.out = Terms(gene, kProductOffsets);
        } else if (kind == EditorKind::Emitter || kind == EditorKind::Receptor) {
            // An emitter or receptor without a chemical is dropped. The chemical it does have gets
            // amount 0, because only reactions carry amounts.
            const auto code = SingleChemical(gene, version);
            if (!code)
                continue;
            (kind == EditorKind::Emitter ? member.out : member.in).push_back({0, *code});
        } else {
            continue;
        }
        // With `around`, a gene that neither takes nor gives that chemical is left out. A reaction
        // that does keep it also keeps its other chemicals, which then become nodes too.
        if (around && !Mentions(member.in, *around) && !Mentions(member.out, *around))
            continue;
        // A reaction whose four chemical slots are all empty or cut off has no terms and gets no
        // node.
        if (member.in.empty() && member.out.empty())
            continue;
        members.push_back(std::move(member));
    }

    // Marks every chemical a kept gene names, so chemicals that were filtered out or never named
    // get no node.
    std::array<bool, 256> used{};
    for (const Member& member : members) {
        for (const auto* terms : {&member.in, &member.out}) {
            for (const Term& term : *terms)
                used[term.chemical] = true;
        }
    }

    const DamageReport damage = FindDamage(genome);
    BiochemistryGraph graph;
    // Maps a chemical code to its node index. It is filled only for used codes that the
    // cross-reference lists.
    std::array<std::size_t, 256> nodeOf{};
    for (const ChemicalEntry& entry : CrossReferenceChemicals(genome)) {
        if (!used[entry.code])
            continue;
        nodeOf[entry.code] = graph.nodes.size();
        GraphNode node;
        node.kind = GraphNodeKind::Chemical;
        node.chemical = entry.code;
        node.label = entry.name;
        // A half life of 0 is treated as having none.
        if (entry.halfLife && *entry.halfLife != 0)
            node.halfLife = entry.halfLife;
        graph.nodes.push_back(std::move(node));
    }

    for (const Member& member : members) {
        const GeneRecord& gene = genome.gene(member.gene);
        // The gene node's index is taken before the node is pushed, so the edges added below point
        // at it.
        const std::size_t node = graph.nodes.size();
        GraphNode added;
        added.gene = member.gene;
        added.damaged = damage.gene(member.gene) != nullptr;
        // Each gene's shape is named by the gene's description, as the gene list names it: a
        // genome has many emitters and receptors of one organ, and the colour tells the kind.
        added.label = LabelOrUnknown(
            DescribeGeneId(version, gene.type(), gene.subtype(), gene.id()), gene.id());
        const auto organ = organs.find(member.gene);
        if (member.kind == EditorKind::Reaction) {
            added.kind = GraphNodeKind::Reaction;
            // A reaction too short to hold its rate byte reads "rate -".
            added.detail = kRateOffset < gene.data.size()
                               ? "rate " + std::to_string(gene.data[kRateOffset])
                               : std::string("rate -");
            if (organ != organs.end())
                added.detail += ", " + organ->second;
        } else {
            added.kind = member.kind == EditorKind::Emitter ? GraphNodeKind::Emitter
                                                            : GraphNodeKind::Receptor;
            if (organ != organs.end())
                added.detail = organ->second;
        }
        graph.nodes.push_back(std::move(added));
        // Only reaction edges are labelled, with the amount in hex. Emitter and receptor edges
        // stay unlabelled, since their amount is the 0 set above.
        const bool amounts = member.kind == EditorKind::Reaction;
        for (const Term& term : member.in)
            graph.edges.push_back(
                {nodeOf[term.chemical], node, amounts ? HexByte(term.amount) : std::string()});
        for (const Term& term : member.out)
            graph.edges.push_back(
                {node, nodeOf[term.chemical], amounts ? HexByte(term.amount) : std::string()});
    }
    return graph;
}

} // namespace hw

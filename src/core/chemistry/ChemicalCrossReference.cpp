/*
 * Builds a per-chemical index of a genome in one pass over its genes. Each gene's chemical bytes
 * come from ChemicalReferences. A code gets its entry the first time it is named, and that entry
 * collects gene indices by kind, or the concentration from an initial concentration gene. The
 * first half-lives gene is only remembered during the pass. It is read at the end, as the entries
 * are emitted in code order.
 */
#include "core/chemistry/ChemicalCrossReference.h"

#include "core/catalogue/GeneEditorKind.h"
#include "core/chemistry/ChemicalFields.h"
#include "core/chemistry/ChemicalName.h"
#include "core/fields/FieldLayout.h"

#include <array>

namespace hw {
namespace {

// One slot per possible byte code, so an entry is found directly by its code.
constexpr std::size_t kCodeCount = 256;

// The list of an entry that a gene of this kind belongs in; nullptr for kinds that are not
// listed by gene (initial concentration, which gives a value instead).
std::vector<std::size_t>* ListFor(ChemicalEntry& entry, EditorKind kind)
{
    switch (kind) {
    case EditorKind::Emitter:
        return &entry.emitters;
    case EditorKind::Receptor:
        return &entry.receptors;
    case EditorKind::Reaction:
        return &entry.reactions;
    case EditorKind::Instinct:
        return &entry.instincts;
    case EditorKind::Stimulus:
        return &entry.stimuli;
    default:
        return nullptr;
    }
}

// The concentration byte of an initial concentration gene: its slider field.
std::optional<std::uint8_t> InitialConcentration(const GeneRecord& gene)
{
    // Reads the first Slider field within the gene's data. If there is no layout or no such field,
    // the result is nothing.
    const EditorLayout* layout = FindEditorLayout(EditorKind::InitialConcentration);
    if (layout == nullptr)
        return std::nullopt;
    for (const FieldSpec& field : layout->fields) {
        if (field.kind == FieldKind::Slider && field.offset < gene.data.size())
            return gene.data[field.offset];
    }
    return std::nullopt;
}

} // namespace

std::vector<ChemicalEntry> CrossReferenceChemicals(const Genome& genome)
{
    std::array<std::optional<ChemicalEntry>, kCodeCount> entries;
    const GeneRecord* halfLives = nullptr;

    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        const GeneRecord& gene = genome.gene(index);
        const EditorKind kind = GeneEditorKind(gene);
        // Half-lives genes name no chemicals; only the first one is kept, and later ones are
        // ignored.
        if (kind == EditorKind::HalfLives) {
            if (halfLives == nullptr)
                halfLives = &gene;
            continue;
        }
        for (const ChemicalReference& reference : ChemicalReferences(gene, genome.version())) {
            // Code 0 gets no entry, even when a gene's field holds it.
            if (reference.code == kNoChemical)
                continue;
            auto& entry = entries[reference.code];
            if (!entry) {
                entry.emplace();
                entry->code = reference.code;
                entry->name = ChemicalLabel(genome.version(), reference.code);
            }
            if (kind == EditorKind::InitialConcentration) {
                // Once the first initial concentration gene has given a value, later ones are
                // ignored. If that gene had no readable slider, a later gene can still supply the
                // value.
                if (!entry->initial)
                    entry->initial = InitialConcentration(gene);
            } else if (auto* list = ListFor(*entry, kind)) {
                // A gene that names one chemical twice, such as a reaction that has it as both
                // reactant and product, is listed once. Genes arrive in index order, so checking
                // the last element is enough.
                if (list->empty() || list->back() != index)
                    list->push_back(index);
            }
        }
    }

    std::vector<ChemicalEntry> result;
    for (auto& entry : entries) {
        if (!entry)
            continue;
        // Entries get a half-life only where the gene's data reaches their code. With 200 data
        // bytes, code 0xD0 gets none.
        if (halfLives != nullptr && entry->code < halfLives->data.size())
            entry->halfLife = halfLives->data[entry->code];
        result.push_back(std::move(*entry));
    }
    return result;
}

} // namespace hw

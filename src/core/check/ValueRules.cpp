/*
 * Checks the byte behind each list field in each gene's editor layout against the name table that
 * field shows in the genome's version. Chemical fields go through IsChemicalNamed, so codes a
 * version marks unused are reported as unnamed. Other lists use the field's own table, or the
 * table its selector bytes choose through FieldTable. Each gene's findings follow the layout's
 * field order, and genes without a layout are skipped.
 */
#include "core/catalogue/GeneEditorKind.h"
#include "core/catalogue/HexLabel.h"
#include "core/catalogue/NameKnown.h"
#include "core/check/CheckRules.h"
#include "core/check/FindingCodes.h"
#include "core/check/FindingMessages.h"
#include "core/chemistry/ChemicalName.h"
#include "core/fields/FieldLayout.h"
#include "core/fields/StimulusNeurone.h"

#include <array>

namespace hw::check {
namespace {

// The table a list field shows for this gene: its own, or the one its selector bytes choose.
// Nothing when a selector lies beyond the data.
std::optional<const NameTable*> FieldTable(const FieldSpec& field, const GeneRecord& gene)
{
    // A NameList, or a dependent list with no chooser, always shows its fixed table.
    if (field.kind == FieldKind::NameList || field.chooser == nullptr)
        return field.table;
    // Room for at most two selector bytes; the chooser sees only the first selectorCount of them.
    std::array<std::uint8_t, 2> selectors{};
    for (std::size_t i = 0; i < field.selectorCount; ++i) {
        if (field.selectors[i] >= gene.data.size())
            return std::nullopt;
        selectors[i] = gene.data[field.selectors[i]];
    }
    return field.chooser(std::span(selectors).first(field.selectorCount));
}

std::string FieldName(const FieldSpec& field)
{
    std::string name = field.caption;
    // Captions may span lines, and the finding needs them on one: "a\nb" becomes "a b".
    for (char& c : name) {
        if (c == '\n')
            c = ' ';
    }
    return name;
}

// The stimulus's "none" stands in for the last entry of its sensory neurone list.
bool IsStimulusNone(EditorKind kind, const FieldSpec& field, std::uint8_t value)
{
    // The exemption holds only for a Stimulus gene's field that uses the sensory event table.
    return kind == EditorKind::Stimulus && field.table == &SensoryEventNames &&
           value == kNoSensoryNeurone;
}

} // namespace

void CheckValues(const Genome& genome, GenomeFindings& findings)
{
    const GenomeVersion version = genome.version();
    const int versionNumber = static_cast<int>(version);
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        const GeneRecord& gene = genome.gene(index);
        const EditorKind kind = GeneEditorKind(gene);
        const EditorLayout* layout = FindEditorLayout(kind);
        if (layout == nullptr)
            continue;
        for (const FieldSpec& field : layout->fields) {
            if (field.kind != FieldKind::NameList && field.kind != FieldKind::DependentList)
                continue;
            // V2-only fields are not checked in other versions.
            if (field.versions == FieldVersions::V2Only && version != kGenomeV2)
                continue;
            // A field past the end of the data has no byte to check.
            if (field.offset >= gene.data.size())
                continue;
            const std::uint8_t value = gene.data[field.offset];
            // The chemical table is recognised by its address.
            if (field.table == &ChemicalNames) {
                if (!IsChemicalNamed(version, value)) {
                    findings.push_back(
                        {index, finding::kChemicalUnnamed,
                         msg::ChemicalUnnamedFinding(field.offset, ChemicalLabel(version, value),
                                                     versionNumber)});
                }
                // A chemical field gets only the chemical finding, never the general unknown-value
                // one as well.
                continue;
            }
            const auto table = FieldTable(field, gene);
            // A list without a table (an unknown organ's tissues) is the selector's finding.
            if (!table || *table == nullptr || IsNameKnown(*table, version, value) ||
                IsStimulusNone(kind, field, value))
                continue;
            findings.push_back(
                {index, finding::kValueUnknown,
                 msg::ValueUnknownFinding(field.offset, FieldName(field), value, versionNumber)});
        }
    }
}

} // namespace hw::check

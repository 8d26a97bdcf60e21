/*
 * Checks each lobe gene of a genome against the lobe layout of its version. It checks that the
 * lobe fits the grid, that no dendrite minimum exceeds its maximum, that each dendrite source is a
 * lobe that exists, and that state-rule bytes hold tokens the version names. CheckLobes looks up
 * the layout and counts the lobe genes once. It then runs the four checks, in that order, on each
 * lobe gene at least as long as the layout. Every check reads bytes through Byte and appends to
 * the shared findings list.
 */
#include "core/catalogue/GeneEditorKind.h"
#include "core/catalogue/HexLabel.h"
#include "core/catalogue/NameKnown.h"
#include "core/catalogue/NameTable.h"
#include "core/check/CheckRules.h"
#include "core/check/FindingCodes.h"
#include "core/check/FindingMessages.h"
#include "core/lobes/LobeLayout.h"
#include "core/lobes/LobeWiring.h"
#include "core/lobes/StateRule.h"

#include <array>
#include <optional>

namespace hw::check {
namespace {

// A lobe gene's bytes; nothing beyond its data.
std::optional<int> Byte(const GeneRecord& gene, std::size_t offset)
{
    // An offset past the data gives nothing, so callers skip that value instead of reading beyond
    // the gene.
    if (offset >= gene.data.size())
        return std::nullopt;
    return gene.data[offset];
}

void CheckGrid(const LobeLayout& layout, std::size_t index, const GeneRecord& gene,
               GenomeFindings& findings)
{
    const auto x = Byte(gene, layout.x);
    const auto y = Byte(gene, layout.y);
    const auto width = Byte(gene, layout.width);
    const auto height = Byte(gene, layout.height);
    // If any of the four bytes is missing, the grid is not checked at all.
    if (!x || !y || !width || !height)
        return;
    if (!LobeFitsGrid(*x, *y, *width, *height)) {
        findings.push_back({index, finding::kLobeOutsideGrid,
                            msg::LobeOutsideGridFinding(*x, *y, *width, *height)});
    }
}

void CheckDendriteRanges(const LobeLayout& layout, std::size_t index, const GeneRecord& gene,
                         GenomeFindings& findings)
{
    for (std::size_t d = 0; d < layout.dendrites.size(); ++d) {
        const DendriteGrowthLayout& growth = layout.dendrites[d].growth;
        // Three minimum and maximum offset pairs per dendrite type, each with the word the finding
        // uses for it.
        const struct {
            std::size_t minimum;
            std::size_t maximum;
            const char* what;
        } ranges[] = {
            {growth.minimum, growth.maximum, "count"},
            {growth.minLtw, growth.maxLtw, "LTW"},
            {growth.minStrength, growth.maxStrength, "strength"},
        };
        for (const auto& range : ranges) {
            const auto minimum = Byte(gene, range.minimum);
            const auto maximum = Byte(gene, range.maximum);
            // Only a minimum strictly above its maximum is reported; equal values pass. For
            // example, a count minimum of 5 with a maximum of 3 gives one finding naming dendrite
            // d, "count", 5 and 3.
            if (minimum && maximum && *minimum > *maximum) {
                findings.push_back(
                    {index, finding::kDendriteMinAboveMax,
                     msg::DendriteMinAboveMaxFinding(d, range.what, *minimum, *maximum)});
            }
        }
    }
}

// The tokens of one rule the version has no name for, up to and including its first <end>:
// the bytes after it carry nothing.
// Lobes are numbered in file order from 0; a dendrite type the gene grows (its maximum above 0)
// must come from one of them.
void CheckDendriteSources(const LobeLayout& layout, std::size_t lobeCount, std::size_t index,
                          const GeneRecord& gene, GenomeFindings& findings)
{
    for (std::size_t d = 0; d < layout.dendrites.size(); ++d) {
        const DendriteGrowthLayout& growth = layout.dendrites[d].growth;
        const auto maximum = Byte(gene, growth.maximum);
        const auto source = Byte(gene, growth.sourceLobe);
        // A source set to kNoSourceLobe is reported whatever the maximum is, and the range test
        // below is then skipped.
        if (source && *source == kNoSourceLobe) {
            findings.push_back(
                {index, finding::kLobeSourceMissing, msg::LobeSourceMissingFinding(d)});
        } else if (maximum && source && *maximum > 0 &&
                   static_cast<std::size_t>(*source) >= lobeCount) {
            findings.push_back({index, finding::kDendriteSourceMissing,
                                msg::DendriteSourceMissingFinding(d, *source, lobeCount)});
        }
    }
}

void CheckRule(GenomeVersion version, std::size_t index, const GeneRecord& gene, std::size_t offset,
               const std::string& name, GenomeFindings& findings)
{
    // Collects, as hex, the bytes the version's token table does not name, separated by ", ".
    std::string tokens;
    const std::size_t length = StateRuleLength(version);
    // The rule spans StateRuleLength bytes from offset, cut short where the gene's data ends.
    for (std::size_t i = offset; i < offset + length && i < gene.data.size(); ++i) {
        const std::uint8_t code = gene.data[i];
        if (!IsNameKnown(&StateRuleTokenNames, version, code)) {
            if (!tokens.empty())
                tokens += ", ";
            tokens += HexByte(code);
        }
        // The 0 byte is tested for a name before the loop stops at it.
        if (code == 0)
            break;
    }
    // One finding per rule lists all its unknown tokens at once, for example "3F, 80".
    if (!tokens.empty()) {
        findings.push_back({index, finding::kStateRuleToken,
                            msg::StateRuleTokenFinding(name, tokens, static_cast<int>(version))});
    }
}

// Indexed by rule number, so each dendrite's rule numbers must stay below kDendriteRuleCount. Rule
// 4 of dendrite 1 becomes "D1 forward rule".
constexpr std::array<const char*, kDendriteRuleCount> kRuleNames = {
    "gain every", "loose every", "susceptibility", "reinforcement", "forward", "backward"};

void CheckStateRules(const LobeLayout& layout, GenomeVersion version, std::size_t index,
                     const GeneRecord& gene, GenomeFindings& findings)
{
    CheckRule(version, index, gene, layout.neuroneRule, "neurone state rule", findings);
    for (std::size_t d = 0; d < layout.dendrites.size(); ++d) {
        const DendriteDynamicsLayout& dynamics = layout.dendrites[d].dynamics;
        for (std::size_t r = 0; r < dynamics.ruleCount; ++r) {
            std::string name = "D" + std::to_string(d);
            name.append(" ").append(kRuleNames[r]).append(" rule");
            CheckRule(version, index, gene, dynamics.rules[r], name, findings);
        }
    }
}

} // namespace

void CheckLobes(const Genome& genome, GenomeFindings& findings)
{
    // A version without a lobe layout gets no lobe checks.
    const LobeLayout* layout = FindLobeLayout(genome.version());
    if (layout == nullptr)
        return;
    // Counts every lobe gene before any check runs. A source is compared with the total, so it may
    // name a lobe that comes after the gene being checked.
    std::size_t lobeCount = 0;
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        if (GeneEditorKind(genome.gene(index)) == EditorKind::LobeSheet)
            ++lobeCount;
    }
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        const GeneRecord& gene = genome.gene(index);
        // A lobe gene shorter than its layout has lost bytes somewhere, so its later fields are not
        // where the layout puts them; only its length is pointed out (data-length).
        if (GeneEditorKind(gene) != EditorKind::LobeSheet || gene.dataLength() < layout->dataLength)
            continue;
        // The order of these calls is the order of each gene's lobe findings.
        CheckGrid(*layout, index, gene, findings);
        CheckDendriteRanges(*layout, index, gene, findings);
        CheckDendriteSources(*layout, lobeCount, index, gene, findings);
        CheckStateRules(*layout, genome.version(), index, gene, findings);
    }
}

} // namespace hw::check

/*
 * Finds what a text-mode transfer did to a genome by surveying each gene's body for byte marks and
 * comparing its length with its kind's layout. DamageFinder surveys every gene in its constructor;
 * report() then decides in a fixed order: encodings, line ends, then leftover lengths. Each step
 * takes the bytes it explains off a gene's remaining length difference, so the next step sees only
 * what is still unexplained. Kinds no gene took and genes with no kind are dropped at the end.
 * Kinds are sorted by enum order and genes stay in chain order, which DamageReport::gene needs for
 * its binary search.
 */
#include "core/damage/TransferDamage.h"

#include "core/catalogue/GeneFit.h"
#include "core/damage/TransferBytes.h"
#include "core/genome/GenomeFormat.h"

#include <algorithm>
#include <optional>

namespace hw {
namespace {

using transfer::IsContinuation;
using transfer::kCarriageReturn;
using transfer::kLineFeed;

// Cap on the file offsets kept per kind; AddOffsets and the direct pushes in lostBytes and
// decideLengths both stop once a kind holds this many, so later places are silently dropped.
constexpr std::size_t kMaxOffsets = 8;
// The size from which a genome is expected to hold a few line feeds and carriage returns: the
// game's genomes hold one in every 200 to 300 bytes.
constexpr std::size_t kTellingBytes = 1024;

// What one gene's body holds of each mark, with the places of each.
struct BodyMarks {
    std::vector<std::size_t> runs;      // EF BF BD
    std::vector<std::size_t> pairs;     // C2/C3 and a continuation byte
    std::vector<std::size_t> lineFeeds; // 0A
    std::vector<std::size_t> crLf;      // 0D 0A (the 0D's place)
    std::size_t carriageReturns = 0;
    std::size_t lineFeedsAlone = 0; // 0A without a 0D before it
};

// One pass, and a byte can count under several marks. For example, the body 41 0D 0A 0A gives
// lineFeeds {2,3}, crLf {1}, carriageReturns 1 and lineFeedsAlone 1, because the second 0A has no
// 0D before it.
BodyMarks FindMarks(const std::vector<std::uint8_t>& body)
{
    BodyMarks marks;
    for (std::size_t at = 0; at < body.size(); ++at) {
        const std::uint8_t byte = body[at];
        const bool hasNext = at + 1 < body.size();
        // The at + 2 bound keeps the lookahead inside the body, so a run cut off by the body's end
        // is not counted.
        if (byte == 0xEF && at + 2 < body.size() && body[at + 1] == 0xBF && body[at + 2] == 0xBD)
            marks.runs.push_back(at);
        if ((byte == 0xC2 || byte == 0xC3) && hasNext && IsContinuation(body[at + 1]))
            marks.pairs.push_back(at);
        if (byte == kLineFeed) {
            marks.lineFeeds.push_back(at);
            // A line feed at the body's first byte always counts as alone, because a 0D in the
            // previous gene is not looked at.
            if (at == 0 || body[at - 1] != kCarriageReturn)
                ++marks.lineFeedsAlone;
        }
        if (byte == kCarriageReturn) {
            ++marks.carriageReturns;
            if (hasNext && body[at + 1] == kLineFeed)
                marks.crLf.push_back(at);
        }
    }
    return marks;
}

struct GeneSurvey {
    std::size_t markerOffset = 0;
    std::optional<std::ptrdiff_t> delta; // body length less the layout's, when it is known
    BodyMarks marks;
};

// Turns body places into file offsets by adding `base`, which is the body's file offset.
void AddOffsets(std::vector<std::size_t>& to, std::size_t base, const std::vector<std::size_t>& at)
{
    for (std::size_t place : at) {
        if (to.size() == kMaxOffsets)
            return;
        to.push_back(base + place);
    }
}

class DamageFinder {
public:
    // All surveying happens here, so report() only decides; report() moves m_report out when it
    // returns it.
    explicit DamageFinder(const Genome& genome) : m_genome(genome) { survey(); }

    DamageReport report()
    {
        // The order is required: exactDelta, used by decideLineEnds, reads m_doubleEncoded, and
        // decideLengths reads the m_deltas that the line-end steps reduce or zero.
        decideEncodings();
        decideLineEnds();
        decideLengths();
        std::erase_if(m_report.kinds, [](const DamageEvidence& kind) { return kind.genes == 0; });
        std::sort(m_report.kinds.begin(), m_report.kinds.end(),
                  [](const DamageEvidence& a, const DamageEvidence& b) { return a.kind < b.kind; });
        // erase_if keeps the survivors' order, so genes stay sorted by index for
        // DamageReport::gene.
        std::erase_if(m_report.genes, [](const DamagedGene& gene) { return gene.kinds.empty(); });
        return std::move(m_report);
    }

private:
    void survey()
    {
        // File offsets start after the version 2 magic, or at 0 otherwise. Each gene then advances
        // by its header size plus its data length, so every offset lands on a "gene" marker.
        std::size_t offset = m_genome.version() == kGenomeV2 ? kV2Magic.size() : 0;
        const std::size_t headerSize = GeneHeaderSize(m_genome.version());
        m_surveys.reserve(m_genome.geneCount());
        // One entry per gene, indexed like m_surveys, so mark() can reach a gene by its index; the
        // entries left with no kind are erased in report().
        m_report.genes.resize(m_genome.geneCount());
        for (std::size_t index = 0; index < m_genome.geneCount(); ++index) {
            const GeneRecord& gene = m_genome.gene(index);
            const auto body = GeneBody(gene, m_genome.version());
            GeneSurvey survey{offset, std::nullopt, FindMarks(body)};
            // A layout length of 0 means unknown, so delta stays empty and the gene is never
            // judged by its length. For example, a body of 20 bytes with a layout of 18 gives a
            // delta of +2.
            if (const std::size_t layout = LayoutBodyLength(gene, m_genome.version()))
                survey.delta =
                    static_cast<std::ptrdiff_t>(body.size()) - static_cast<std::ptrdiff_t>(layout);
            m_totalLineFeeds += survey.marks.lineFeeds.size();
            m_bodyBytes += body.size();
            m_totalCarriageReturns += survey.marks.carriageReturns;
            m_lineFeedsAlone += survey.marks.lineFeedsAlone;
            // lengthDelta records the raw difference, before any kind explains it, and is 0 when
            // the layout is unknown.
            m_report.genes[index] = {index, offset, survey.delta.value_or(0), {}};
            m_surveys.push_back(std::move(survey));
            offset += headerSize + gene.dataLength();
        }
    }

    // Find-or-add by linear search; a new entry starts with zero count, no offsets and zero genes.
    DamageEvidence& evidence(DamageKind kind)
    {
        for (auto& found : m_report.kinds) {
            if (found.kind == kind)
                return found;
        }
        return m_report.kinds.emplace_back(DamageEvidence{kind, 0, {}, 0});
    }

    // A kind is added to a gene at most once, so evidence.genes counts distinct genes.
    void mark(std::size_t index, DamageKind kind)
    {
        auto& kinds = m_report.genes[index].kinds;
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
            kinds.push_back(kind);
            ++evidence(kind).genes;
        }
    }

    std::size_t bodyOffset(std::size_t index) const
    {
        return m_surveys[index].markerOffset + kGeneMarker.size();
    }

    // Replacement characters are damage wherever they stand; double encoding only where it
    // explains a gene's extra length (a sound gene may hold C3 A0 as two of its values).
    void decideEncodings()
    {
        // Genes vote only when they have pairs and a known, nonzero delta. A gene is explained
        // when its extra length equals its pair count, since each double-encoded byte grew by one.
        // For example, 3 pairs with a delta of +3 is explained, 3 pairs with +1 is not, and 3
        // pairs with 0 does not vote.
        std::size_t explained = 0;
        std::size_t unexplained = 0;
        for (const auto& survey : m_surveys) {
            if (survey.marks.pairs.empty() || !survey.delta || *survey.delta == 0)
                continue;
            const auto pairs = static_cast<std::ptrdiff_t>(survey.marks.pairs.size());
            (*survey.delta == pairs ? explained : unexplained) += 1;
        }
        // One decision for the whole genome; a tie counts for double encoding, but at least one
        // explained gene is needed. Once decided, every gene's pairs are marked, including genes
        // whose layout is unknown.
        m_doubleEncoded = explained > 0 && explained >= unexplained;
        for (std::size_t index = 0; index < m_surveys.size(); ++index) {
            const auto& marks = m_surveys[index].marks;
            if (!marks.runs.empty()) {
                mark(index, DamageKind::ReplacementCharacters);
                auto& found = evidence(DamageKind::ReplacementCharacters);
                found.count += marks.runs.size();
                AddOffsets(found.offsets, bodyOffset(index), marks.runs);
            }
            if (m_doubleEncoded && !marks.pairs.empty()) {
                mark(index, DamageKind::DoubleEncoded);
                auto& found = evidence(DamageKind::DoubleEncoded);
                found.count += marks.pairs.size();
                AddOffsets(found.offsets, bodyOffset(index), marks.pairs);
            }
        }
    }

    // The length a gene has beyond its layout once the encodings are accounted for; nothing
    // when it cannot be told (no layout, or replacement runs that stand for unknown counts).
    std::optional<std::ptrdiff_t> exactDelta(std::size_t index) const
    {
        const auto& survey = m_surveys[index];
        // A run stands for one or a few lost bytes, so a gene holding any run has no exact delta.
        if (!survey.delta || !survey.marks.runs.empty())
            return std::nullopt;
        std::ptrdiff_t delta = *survey.delta;
        // Each pair is one byte that became two. For example, a delta of +4 with 3 pairs leaves 1.
        if (m_doubleEncoded)
            delta -= static_cast<std::ptrdiff_t>(survey.marks.pairs.size());
        return delta;
    }

    void decideLineEnds()
    {
        // m_deltas holds each gene's still-unexplained length difference; the steps below subtract
        // from it, and lostBytes sets it to 0.
        m_deltas.resize(m_surveys.size());
        std::size_t crLfExplained = 0;
        for (std::size_t index = 0; index < m_surveys.size(); ++index) {
            m_deltas[index] = exactDelta(index);
            const auto crLf = static_cast<std::ptrdiff_t>(m_surveys[index].marks.crLf.size());
            // Comparing the optional with a number is false when the optional is empty, so a gene
            // of unknown length never counts.
            if (crLf > 0 && m_deltas[index] == crLf)
                ++crLfExplained;
        }
        // CR LF damage needs at least one gene whose remaining extra length equals its CR LF
        // count, and no 0A anywhere in the genome without a 0D before it.
        if (crLfExplained > 0 && m_lineFeedsAlone == 0) {
            for (std::size_t index = 0; index < m_surveys.size(); ++index) {
                const auto& crLf = m_surveys[index].marks.crLf;
                if (crLf.empty())
                    continue;
                mark(index, DamageKind::LineFeedsToCrLf);
                auto& found = evidence(DamageKind::LineFeedsToCrLf);
                found.count += crLf.size();
                AddOffsets(found.offsets, bodyOffset(index), crLf);
                // Genes of unknown length are still marked, but they have no delta to reduce.
                if (m_deltas[index])
                    *m_deltas[index] -= static_cast<std::ptrdiff_t>(crLf.size());
            }
        }
        // Genes still shorter than their layout are the ones a lost line-end byte could explain.
        std::vector<std::size_t> shortGenes;
        for (std::size_t index = 0; index < m_surveys.size(); ++index) {
            if (m_deltas[index] && *m_deltas[index] < 0)
                shortGenes.push_back(index);
        }
        // A small genome without a line feed says little: the marks of a transfer are only
        // believed in a genome large enough to be expected to hold some; otherwise a short gene
        // is a gene of a changed length.
        const bool telling = m_bodyBytes >= kTellingBytes;
        // In a small genome the short genes are left alone here, and decideLengths returns for the
        // same size, so they go unreported.
        if (shortGenes.empty() || !telling)
            return;
        // No 0A at all means the line feeds were removed, and the short genes are the ones that
        // lost them.
        if (m_totalLineFeeds == 0) {
            lostBytes(shortGenes, DamageKind::LineFeedsRemoved);
        } else if (m_totalCarriageReturns == 0) {
            lostBytes(shortGenes, DamageKind::LineFeedsRemoved);
            for (std::size_t index = 0; index < m_surveys.size(); ++index) {
                const auto& lineFeeds = m_surveys[index].marks.lineFeeds;
                if (lineFeeds.empty())
                    continue;
                mark(index, DamageKind::CarriageReturnsToLineFeeds);
                auto& found = evidence(DamageKind::CarriageReturnsToLineFeeds);
                found.count += lineFeeds.size();
                AddOffsets(found.offsets, bodyOffset(index), lineFeeds);
            }
        } else if (std::all_of(shortGenes.begin(), shortGenes.end(), [this](std::size_t index) {
                       return static_cast<std::ptrdiff_t>(
                                  m_surveys[index].marks.lineFeeds.size()) >= -*m_deltas[index];
                   })) {
            lostBytes(shortGenes, DamageKind::CrLfToLineFeeds);
        }
    }

    // Each shortfall counts as lost bytes. The offset kept is the gene's marker, because the lost
    // bytes' places are unknown. Setting the delta to 0 stops decideLengths from also reporting
    // these genes as LengthChanged.
    void lostBytes(const std::vector<std::size_t>& shortGenes, DamageKind kind)
    {
        auto& found = evidence(kind);
        for (std::size_t index : shortGenes) {
            mark(index, kind);
            found.count += static_cast<std::size_t>(-*m_deltas[index]);
            if (found.offsets.size() < kMaxOffsets)
                found.offsets.push_back(m_surveys[index].markerOffset);
            m_deltas[index] = 0;
        }
    }

    // Whatever length is still unexplained is damage of no known kind, in a genome large enough
    // to be a creature's: a small one with a gene of another length is more likely made by hand.
    void decideLengths()
    {
        // Uses the same size threshold as decideLineEnds, so in a small genome a changed length is
        // never reported.
        if (m_bodyBytes < kTellingBytes)
            return;
        for (std::size_t index = 0; index < m_surveys.size(); ++index) {
            // Skips genes of unknown length and genes the earlier steps fully explained; count
            // here is one per gene, not per byte.
            if (!m_deltas[index] || *m_deltas[index] == 0)
                continue;
            mark(index, DamageKind::LengthChanged);
            auto& found = evidence(DamageKind::LengthChanged);
            found.count += 1;
            if (found.offsets.size() < kMaxOffsets)
                found.offsets.push_back(m_surveys[index].markerOffset);
        }
    }

    // Held by reference, so the genome must outlive the finder; FindDamage keeps the finder only
    // for the call.
    const Genome& m_genome;
    DamageReport m_report;
    std::vector<GeneSurvey> m_surveys;
    // Filled by decideLineEnds and read by lostBytes and decideLengths.
    std::vector<std::optional<std::ptrdiff_t>> m_deltas;
    std::size_t m_totalLineFeeds = 0;
    std::size_t m_bodyBytes = 0;
    std::size_t m_totalCarriageReturns = 0;
    std::size_t m_lineFeedsAlone = 0;
    bool m_doubleEncoded = false;
};

} // namespace

// True when any kind other than LengthChanged was found.
bool DamageReport::byTextTransfer() const
{
    return std::any_of(kinds.begin(), kinds.end(),
                       [](const DamageEvidence& found) { return IsTextTransfer(found.kind); });
}

bool DamageReport::has(DamageKind kind) const
{
    return std::any_of(kinds.begin(), kinds.end(),
                       [kind](const DamageEvidence& found) { return found.kind == kind; });
}

// Binary search by index, which needs genes sorted by index, as report() leaves them; the pointer
// points into `genes` itself.
const DamagedGene* DamageReport::gene(std::size_t index) const
{
    const auto found = std::lower_bound(
        genes.begin(), genes.end(), index,
        [](const DamagedGene& gene, std::size_t wanted) { return gene.index < wanted; });
    return found != genes.end() && found->index == index ? &*found : nullptr;
}

// Copies the header bytes that follow the marker, up to the version's header size, then appends
// all data bytes.
std::vector<std::uint8_t> GeneBody(const GeneRecord& gene, GenomeVersion version)
{
    const std::size_t headerSize = GeneHeaderSize(version);
    std::vector<std::uint8_t> body(gene.header.begin() + kGeneMarker.size(),
                                   gene.header.begin() + static_cast<std::ptrdiff_t>(headerSize));
    body.insert(body.end(), gene.data.begin(), gene.data.end());
    return body;
}

// Returns 0 when the gene's kind is unknown or absent from the version, which callers read as "no
// layout". Otherwise it returns the header bytes after the marker plus the expected data length.
std::size_t LayoutBodyLength(const GeneRecord& gene, GenomeVersion version)
{
    const GeneFit fit = CheckGeneFit(version, gene);
    if (!fit.known() || !fit.presentInVersion)
        return 0;
    return GeneHeaderSize(version) - kGeneMarker.size() + fit.expectedLength;
}

// A temporary finder does the whole survey and returns its report by value.
DamageReport FindDamage(const Genome& genome)
{
    return DamageFinder(genome).report();
}

} // namespace hw

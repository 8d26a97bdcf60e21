/*
 * Repairs a damaged genome gene by gene against a reference of the same version that shows no
 * damage. RepairGenome checks both of those conditions, then Repairer copies every gene. For each
 * gene FindDamage lists, Repairer first tries to rebuild the body from the damaged bytes alone and
 * otherwise realigns it against the best-fitting reference gene of its kind. Each repaired gene is
 * marked restored or guessed, with a reason for a guess, and its body is written into the copy.
 * m_result carries that body from finish to write, so it must be written before the next gene is
 * repaired.
 */
#include "core/damage/GenomeRepair.h"

#include "core/damage/DamageMessages.h"
#include "core/genome/GenomeFormat.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace hw {
namespace {

// The most reference genes of one kind a damaged gene is lined up against.
constexpr std::size_t kMaxCandidates = 256;

// Each kind found anywhere in the genome allows its edit in every damaged gene. anyLength stays
// false here, and repairGene sets it from each gene's own kinds.
DamageEdits EditsFor(const DamageReport& damage)
{
    DamageEdits edits;
    edits.lineFeedsLost = damage.has(DamageKind::LineFeedsRemoved);
    edits.carriageReturnsAsLineFeeds = damage.has(DamageKind::CarriageReturnsToLineFeeds);
    edits.lineFeedsAsCrLf = damage.has(DamageKind::LineFeedsToCrLf);
    edits.carriageReturnsLost = damage.has(DamageKind::CrLfToLineFeeds);
    edits.replacementRuns = damage.has(DamageKind::ReplacementCharacters);
    edits.doubleEncoded = damage.has(DamageKind::DoubleEncoded);
    return edits;
}

// The edits whose every byte and place the damaged bytes themselves give.
DamageEdits DeterministicPart(const DamageEdits& edits)
{
    DamageEdits part;
    part.carriageReturnsAsLineFeeds = edits.carriageReturnsAsLineFeeds;
    part.lineFeedsAsCrLf = edits.lineFeedsAsCrLf;
    part.doubleEncoded = edits.doubleEncoded;
    return part;
}

// Whether the gene's damage is only bytes turned into others, which say themselves what they
// were: no lost bytes, no replacement runs, no length change of no known kind.
bool OnlyTurnedBytes(const DamagedGene& damaged, const std::vector<std::uint8_t>& body,
                     const DamageEdits& edits)
{
    for (DamageKind kind : damaged.kinds) {
        if (kind == DamageKind::LineFeedsRemoved || kind == DamageKind::CrLfToLineFeeds ||
            kind == DamageKind::LengthChanged || kind == DamageKind::ReplacementCharacters)
            return false;
    }
    const std::array<std::uint8_t, 3> run{0xEF, 0xBF, 0xBD};
    // When runs are allowed, an EF BF BD anywhere in the body means bytes whose value is lost,
    // even if this gene's own kinds do not list it.
    return !edits.replacementRuns ||
           std::search(body.begin(), body.end(), run.begin(), run.end()) == body.end();
}

// Only these two edits choose a place to put back a byte the damaged body does not show. Restored
// needs the reference to agree at every such place.
bool IsPlaceChosen(RepairStepKind kind)
{
    return kind == RepairStepKind::LineFeedRestored ||
           kind == RepairStepKind::CarriageReturnRestored;
}

// The checks run in order and the first that applies gives the reason: a foreign identity, then
// bytes taken from the reference, then a removed byte, then more than one fit, and otherwise a
// byte put back where the reference differs.
std::string GuessReason(const Realignment& alignment, bool ownIdentity, bool otherGeneFits)
{
    if (!ownIdentity)
        return "the reference has no gene of this identity; one of its kind showed the way";
    const auto filled = std::count_if(alignment.changes.begin(), alignment.changes.end(),
                                      [](const RepairStep& change) {
                                          return change.kind == RepairStepKind::ReplacementFilled ||
                                                 change.kind == RepairStepKind::ByteFilled;
                                      });
    if (filled > 0)
        return "bytes the damage lost were taken from the reference";
    if (std::any_of(
            alignment.changes.begin(), alignment.changes.end(),
            [](const RepairStep& change) { return change.kind == RepairStepKind::ByteRemoved; }))
        return "the byte taken out was chosen by the reference";
    if (!alignment.unique || otherGeneFits)
        return "more than one place fits; the one closest to the reference was taken";
    return "a byte was put back where the reference has another";
}

class Repairer {
public:
    // Reference bodies are indexed by their first two bytes, keeping reference order within each
    // list; a body shorter than 2 bytes is never a candidate.
    Repairer(const Genome& damaged, const Genome& reference) : m_damaged(damaged)
    {
        for (std::size_t index = 0; index < reference.geneCount(); ++index) {
            m_referenceBodies.push_back(GeneBody(reference.gene(index), reference.version()));
            const auto& body = m_referenceBodies.back();
            if (body.size() >= 2)
                m_byKind[{body[0], body[1]}].push_back(index);
        }
    }

    GenomeRepair run()
    {
        GenomeRepair repair;
        repair.damage = FindDamage(m_damaged);
        m_edits = EditsFor(repair.damage);
        repair.genome = std::make_unique<Genome>(m_damaged.version());
        // The result starts as an exact copy of every gene, so undamaged genes and genes left
        // unrepaired keep their bytes.
        for (const auto& gene : m_damaged.genes()) {
            auto copy = std::make_unique<GeneRecord>();
            copy->header = gene->header;
            copy->data = gene->data;
            repair.genome->append(std::move(copy));
        }
        for (const DamagedGene& damaged : repair.damage.genes) {
            GeneRepair gene = repairGene(damaged);
            // This must follow repairGene directly, since m_result holds only the body that finish
            // stored last.
            if (gene.status != RepairStatus::Unrepaired)
                write(*repair.genome, gene.index, m_result);
            repair.genes.push_back(std::move(gene));
        }
        return repair;
    }

private:
    GeneRepair repairGene(const DamagedGene& damaged)
    {
        const GeneRecord& gene = m_damaged.gene(damaged.index);
        const auto body = GeneBody(gene, m_damaged.version());
        GeneRepair repair;
        repair.index = damaged.index;
        repair.kinds = damaged.kinds;
        // lengthAfter stays the damaged length unless finish replaces it.
        repair.lengthBefore = body.size();
        repair.lengthAfter = body.size();
        const bool anyLength = std::find(damaged.kinds.begin(), damaged.kinds.end(),
                                         DamageKind::LengthChanged) != damaged.kinds.end();
        DamageEdits edits = m_edits;
        edits.anyLength = anyLength;

        // Damage that says itself what it replaced needs no reference: a gene that only has the
        // bytes an encoding or a line end turned into others.
        if (const std::size_t layout = LayoutBodyLength(gene, m_damaged.version());
            layout != 0 && OnlyTurnedBytes(damaged, body, edits)) {
            Realignment alone = RealignToLength(body, layout, DeterministicPart(edits));
            // Restored only when a single alignment reaches the layout length; otherwise the
            // reference decides.
            if (alone.feasible && alone.unique) {
                repair.status = RepairStatus::Restored;
                return finish(repair, std::move(alone));
            }
        }

        const auto candidates = candidatesFor(body, damaged.index);
        if (candidates.empty()) {
            repair.reason = "the reference has no gene of this kind";
            return repair;
        }
        // The reference gene that fits with the fewest differences is followed, the likeliest
        // first when several fit as well; it is only trusted to restore a gene of its identity.
        std::optional<Realignment> best;
        bool bestOwnIdentity = false;
        bool otherGeneFits = false;
        bool tooLong = false;
        for (std::size_t candidate : candidates) {
            const auto& referenceBody = m_referenceBodies[candidate];
            // The same product bound as in Aligner is checked here, so the reason can say the gene
            // is too long.
            if ((body.size() + 1) * (referenceBody.size() + 1) > kMaxAlignmentCells) {
                tooLong = true;
                continue;
            }
            // Once a best exists, costlier alignments are scored but not traced, and they are
            // skipped below.
            const std::size_t costWanted =
                best ? best->cost : std::numeric_limits<std::size_t>::max();
            Realignment alignment = Realign(body, referenceBody, edits, costWanted);
            if (!alignment.feasible || alignment.cost > costWanted)
                continue;
            // A strictly cheaper fit replaces the best and clears otherGeneFits. An equal-cost fit
            // whose bytes differ marks the result ambiguous, and one with the same bytes changes
            // nothing.
            if (!best || alignment.cost < best->cost) {
                // Identity is judged on the rebuilt body's first three bytes, not on the damaged
                // ones.
                bestOwnIdentity = SameIdentity(alignment.body, referenceBody);
                best = std::move(alignment);
                repair.referenceIndex = candidate;
                otherGeneFits = false;
            } else if (alignment.body != best->body) {
                otherGeneFits = true;
            }
            // A gene of its own identity that fits without a difference cannot be bettered.
            if (bestOwnIdentity && best->cost == 0)
                break;
        }
        if (!best) {
            repair.reason = tooLong ? "the gene is too long to line up"
                                    : "no gene of its kind in the reference can be made from it";
            return repair;
        }
        const bool placesAgree =
            std::all_of(best->changes.begin(), best->changes.end(), [](const RepairStep& change) {
                return !IsPlaceChosen(change.kind) || change.agreesWithReference;
            });
        // Failing any one condition gives Guessed. For example, a gene with its own LengthChanged
        // kind is never Restored, even at cost 0, and OnlyTurnedBytes also keeps it off the
        // reference-free path.
        const bool restored = bestOwnIdentity && best->unique && !otherGeneFits &&
                              !best->usesReferenceBytes() && !anyLength && placesAgree;
        repair.status = restored ? RepairStatus::Restored : RepairStatus::Guessed;
        if (!restored)
            repair.reason = GuessReason(*best, bestOwnIdentity, otherGeneFits);
        return finish(repair, std::move(*best));
    }

    GeneRepair& finish(GeneRepair& repair, Realignment alignment)
    {
        repair.lengthAfter = alignment.body.size();
        repair.differencesFromReference = alignment.cost;
        repair.changes = std::move(alignment.changes);
        m_result = std::move(alignment.body);
        return repair;
    }

    static bool SameIdentity(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
    {
        // Identity is the first three body bytes; a body shorter than 3 bytes matches nothing.
        return a.size() >= 3 && b.size() >= 3 && std::equal(a.begin(), a.begin() + 3, b.begin());
    }

    // The reference's genes of the damaged gene's type and sub type, the likeliest first: those
    // of its identity (the one at the same place among them first), then the others by how far
    // their place among the genes of the kind is from the damaged gene's (an identity the damage
    // changed is found there).
    std::vector<std::size_t> candidatesFor(const std::vector<std::uint8_t>& body,
                                           std::size_t index) const
    {
        if (body.size() < 2)
            return {};
        const auto found = m_byKind.find({body[0], body[1]});
        if (found == m_byKind.end())
            return {};
        // occurrence counts earlier damaged genes that GeneRecord::sameIdentity matches, and rank
        // counts earlier ones of the same type and subtype; together they say where among the
        // reference genes to start.
        std::size_t occurrence = 0;
        std::size_t rank = 0;
        const GeneRecord& gene = m_damaged.gene(index);
        for (std::size_t before = 0; before < index; ++before) {
            const GeneRecord& earlier = m_damaged.gene(before);
            occurrence += earlier.sameIdentity(gene) ? 1 : 0;
            rank += earlier.type() == gene.type() && earlier.subtype() == gene.subtype() ? 1 : 0;
        }
        const auto& kind = found->second;
        std::vector<std::size_t> same;
        std::vector<std::size_t> others;
        for (std::size_t at = 0; at < kind.size(); ++at)
            (SameIdentity(m_referenceBodies[kind[at]], body) ? same : others).push_back(at);
        // The rotation puts the occurrence-th same-identity reference gene first and wraps the
        // earlier ones to the end: occurrence 2 turns [a, b, c, d] into [c, d, a, b]. If the
        // damaged genome has more genes of this identity than the reference, the order stays as it
        // is.
        if (occurrence < same.size())
            std::rotate(same.begin(), same.begin() + static_cast<std::ptrdiff_t>(occurrence),
                        same.end());
        const auto distance = [rank](std::size_t at) { return at > rank ? at - rank : rank - at; };
        // The sort is stable, so between equal distances the earlier position stays first: with
        // rank 3, positions 2 and 4 keep the order 2, 4.
        std::stable_sort(others.begin(), others.end(),
                         [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
        same.insert(same.end(), others.begin(), others.end());
        if (same.size() > kMaxCandidates)
            same.resize(kMaxCandidates);
        // Positions within the kind's list become reference gene indices only here, after
        // ordering.
        for (std::size_t& at : same)
            at = kind[at];
        return same;
    }

    void write(Genome& genome, std::size_t index, const std::vector<std::uint8_t>& body) const
    {
        GeneRecord& gene = genome.gene(index);
        // The body's first bytes fill the header after the gene marker, and the rest becomes data.
        // A body shorter than that space leaves the rest of the header unchanged and the data
        // empty.
        const std::size_t headerBytes = GeneHeaderSize(genome.version()) - kGeneMarker.size();
        const std::size_t inHeader = std::min(headerBytes, body.size());
        std::copy_n(body.begin(), inHeader, gene.header.begin() + kGeneMarker.size());
        gene.data = std::vector<std::uint8_t>(body.begin() + static_cast<std::ptrdiff_t>(inHeader),
                                              body.end());
        gene.modified = true;
    }

    const Genome& m_damaged;
    std::vector<std::vector<std::uint8_t>> m_referenceBodies;
    std::map<std::pair<std::uint8_t, std::uint8_t>, std::vector<std::size_t>> m_byKind;
    DamageEdits m_edits;
    std::vector<std::uint8_t> m_result;
};

} // namespace

std::size_t GenomeRepair::count(RepairStatus status) const
{
    return static_cast<std::size_t>(
        std::count_if(genes.begin(), genes.end(),
                      [status](const GeneRepair& gene) { return gene.status == status; }));
}

Result<GenomeRepair> RepairGenome(const Genome& damaged, const Genome& reference)
{
    // The version is checked first, so a reference of another version gets the version message
    // even if it is also damaged.
    if (damaged.version() != reference.version())
        return Failure{msg::ReferenceVersionText(reference.version(), damaged.version())};
    if (FindDamage(reference).damaged())
        return Failure{msg::kReferenceDamaged};
    return Repairer(damaged, reference).run();
}

} // namespace hw

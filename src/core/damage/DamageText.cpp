/*
 * Turns damage findings and repair steps into the words a player or a script reads. The code
 * functions map each damage kind and repair step kind to a fixed hyphenated name. The phrase
 * functions map each kind to an English clause. DamageSummary, DamageEvidenceText and
 * GeneDamageText build sentences from a report, a piece of evidence or one gene by joining those
 * phrases with counts. RepairStepsText walks a gene's steps in order and folds runs of like steps
 * into one entry; nothing is kept between calls.
 */
#include "core/damage/DamageText.h"

#include "core/catalogue/GeneText.h"

#include <algorithm>
#include <cstdlib>

namespace hw {
namespace {

// Only a count of exactly 1 takes the singular, so 0 reads as plural: Counted(1, "byte", "bytes")
// gives "1 byte", and Counted(0, ...) gives "0 bytes".
std::string Counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Empty when the evidence has no offsets, so the sentence then ends right after its counts.
std::string FirstOffset(const DamageEvidence& evidence)
{
    if (evidence.offsets.empty())
        return {};
    return " (the first at offset " + std::to_string(evidence.offsets.front()) + ")";
}

} // namespace

// Returns an empty string for a value outside the listed kinds, as every switch in this file does;
// these names are what JSON and scripts match on.
std::string DamageKindCode(DamageKind kind)
{
    switch (kind) {
    case DamageKind::LineFeedsRemoved:
        return "line-feeds-removed";
    case DamageKind::CarriageReturnsToLineFeeds:
        return "carriage-returns-to-line-feeds";
    case DamageKind::LineFeedsToCrLf:
        return "line-feeds-to-cr-lf";
    case DamageKind::CrLfToLineFeeds:
        return "cr-lf-to-line-feeds";
    case DamageKind::ReplacementCharacters:
        return "replacement-characters";
    case DamageKind::DoubleEncoded:
        return "double-encoded";
    case DamageKind::LengthChanged:
        return "length-changed";
    }
    return {};
}

std::string DamageKindPhrase(DamageKind kind)
{
    switch (kind) {
    case DamageKind::LineFeedsRemoved:
        return "line feeds were removed";
    case DamageKind::CarriageReturnsToLineFeeds:
        return "carriage returns were turned into line feeds";
    case DamageKind::LineFeedsToCrLf:
        return "line feeds were turned into carriage return and line feed pairs";
    case DamageKind::CrLfToLineFeeds:
        return "carriage returns before line feeds were removed";
    case DamageKind::ReplacementCharacters:
        return "bytes above 127 were replaced by the Unicode replacement character";
    case DamageKind::DoubleEncoded:
        return "bytes above 127 were encoded twice as UTF-8";
    case DamageKind::LengthChanged:
        return "genes gained or lost bytes";
    }
    return {};
}

// Phrases are joined with commas and a final "and": three kinds give "a, b and c", and two give "a
// and b". The gene count comes from report.genes, not from the evidence counts.
std::string DamageSummary(const DamageReport& report)
{
    if (!report.damaged())
        return "This genome shows no damage.";
    std::string text = report.byTextTransfer()
                           ? "This genome looks damaged by a text-mode transfer: "
                           : "This genome looks damaged: ";
    for (std::size_t at = 0; at < report.kinds.size(); ++at) {
        if (at > 0)
            text += at + 1 == report.kinds.size() ? " and " : ", ";
        text += DamageKindPhrase(report.kinds[at].kind);
    }
    const std::size_t genes = report.genes.size();
    text += ". " + Counted(genes, "gene is", "genes are") + " affected.";
    return text;
}

std::string DamageEvidenceText(const DamageEvidence& evidence)
{
    // The gene words are built once; each case adds its own "is"/"are" or "its"/"their" by
    // evidence.genes, so the verb agrees with the gene count and not with the byte count.
    const std::string genes = Counted(evidence.genes, "gene", "genes");
    switch (evidence.kind) {
    case DamageKind::LineFeedsRemoved:
        return "No byte 0A is left where one belongs; " + genes + " " +
               (evidence.genes == 1 ? "is " : "are ") + Counted(evidence.count, "byte", "bytes") +
               " short in all" + FirstOffset(evidence) + ".";
    case DamageKind::CarriageReturnsToLineFeeds:
        return "No byte 0D is left; " +
               Counted(evidence.count, "byte 0A stands", "bytes 0A stand") +
               " where a 0D stood, in " + genes + FirstOffset(evidence) + ".";
    case DamageKind::LineFeedsToCrLf:
        return Counted(evidence.count, "line feed has", "line feeds have") +
               " a carriage return before them that lengthens their gene, in " + genes +
               FirstOffset(evidence) + ".";
    case DamageKind::CrLfToLineFeeds:
        return genes + " holding line feeds " + (evidence.genes == 1 ? "is " : "are ") +
               Counted(evidence.count, "byte", "bytes") + " short in all" + FirstOffset(evidence) +
               ".";
    case DamageKind::ReplacementCharacters:
        return Counted(evidence.count, "run", "runs") + " of EF BF BD in " + genes +
               FirstOffset(evidence) + ".";
    case DamageKind::DoubleEncoded:
        return Counted(evidence.count, "pair", "pairs") +
               " of C2 or C3 and a continuation byte lengthen " + genes + FirstOffset(evidence) +
               ".";
    case DamageKind::LengthChanged:
        return genes + " of a length " + (evidence.genes == 1 ? "its" : "their") +
               " layout does not have" + FirstOffset(evidence) + ".";
    }
    return {};
}

// Joins phrases the same way as DamageSummary and says "in transfer" when IsTextTransfer holds for
// any of the gene's kinds. A lengthDelta of -2 adds ": 2 bytes short", +3 adds ": 3 bytes too
// many", and 0 adds nothing.
std::string GeneDamageText(const DamagedGene& gene)
{
    std::string phrases;
    for (std::size_t at = 0; at < gene.kinds.size(); ++at) {
        if (at > 0)
            phrases += at + 1 == gene.kinds.size() ? " and " : ", ";
        phrases += DamageKindPhrase(gene.kinds[at]);
    }
    const bool transfer = std::any_of(gene.kinds.begin(), gene.kinds.end(), IsTextTransfer);
    std::string text = (transfer ? "Damaged in transfer (" : "Damaged (") + phrases + ")";
    if (gene.lengthDelta != 0) {
        // The absolute value is taken while the delta is still signed, so a negative delta does
        // not become a huge size_t.
        const auto bytes = static_cast<std::size_t>(std::abs(gene.lengthDelta));
        text += ": " + Counted(bytes, "byte", "bytes") +
                (gene.lengthDelta < 0 ? " short" : " too many");
    }
    return text + ".";
}

std::string RepairStatusName(RepairStatus status)
{
    switch (status) {
    case RepairStatus::Restored:
        return "restored";
    case RepairStatus::Guessed:
        return "guessed";
    case RepairStatus::Unrepaired:
        return "unrepaired";
    }
    return {};
}

std::string RepairStepCode(RepairStepKind kind)
{
    switch (kind) {
    case RepairStepKind::LineFeedRestored:
        return "line-feed-restored";
    case RepairStepKind::CarriageReturnRestored:
        return "carriage-return-restored";
    case RepairStepKind::CarriageReturnFromLineFeed:
        return "carriage-return-from-line-feed";
    case RepairStepKind::CarriageReturnRemoved:
        return "carriage-return-removed";
    case RepairStepKind::ByteDecoded:
        return "byte-decoded";
    case RepairStepKind::ReplacementFilled:
        return "replacement-filled";
    case RepairStepKind::ByteRemoved:
        return "byte-removed";
    case RepairStepKind::ByteFilled:
        return "byte-filled";
    }
    return {};
}

// Three LineFeedRestored steps with bytes {0A} at offsets 14, 15 and 16 read "0A put back at 14-16
// (3 times)"; the range ends at the start of the last step, not at its last byte.
std::string RepairStepsText(const std::vector<RepairStep>& changes)
{
    std::string text;
    for (std::size_t at = 0; at < changes.size();) {
        const RepairStep& change = changes[at];
        // Steps of one kind that chose the same bytes one after another are told once.
        std::size_t last = at;
        // A step joins the group only if its offset follows straight on from the previous one.
        // Steps with no bytes never join, because the next offset would then equal their own and
        // every removal in a row would merge.
        while (last + 1 < changes.size() && changes[last + 1].kind == change.kind &&
               changes[last + 1].bytes == change.bytes &&
               changes[last + 1].offset == changes[last].offset + change.bytes.size() &&
               !change.bytes.empty())
            ++last;
        if (!text.empty())
            text += "; ";
        std::string place = " at " + std::to_string(change.offset);
        if (last > at)
            place += "-" + std::to_string(changes[last].offset) + " (" +
                     std::to_string(last - at + 1) + " times)";
        switch (change.kind) {
        case RepairStepKind::CarriageReturnRemoved:
            text += "0D taken out before 0A" + place;
            break;
        case RepairStepKind::ByteRemoved:
            // A removal has no bytes in the repaired body, so it is placed by damagedOffset, its
            // position in the damaged body, and place is not used.
            text += "byte " + std::to_string(change.damagedOffset) + " taken out";
            break;
        case RepairStepKind::ReplacementFilled:
            text += "EF BF BD -> " + HexBytes(change.bytes) + place;
            break;
        case RepairStepKind::ByteDecoded:
            text += "C2/C3 pair -> " + HexBytes(change.bytes) + place;
            break;
        case RepairStepKind::CarriageReturnFromLineFeed:
            text += "0A -> 0D" + place;
            break;
        case RepairStepKind::ByteFilled:
            text += HexBytes(change.bytes) + " taken from the reference" + place;
            break;
        case RepairStepKind::LineFeedRestored:
        case RepairStepKind::CarriageReturnRestored:
            text += HexBytes(change.bytes) + " put back" + place;
            break;
        }
        // Resumes after the last step folded in, so each step is told exactly once.
        at = last + 1;
    }
    return text;
}

} // namespace hw

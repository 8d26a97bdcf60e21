#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

// Lines up a damaged gene body against a sound one of the same kind (the reference) and undoes
// the damage: the bytes the damage took out are put back, those it put in are taken out, those it
// replaced are replaced again. The alignment allows only the edits the damage the genome shows
// can have made, so what it restores is what was there; the creature's own bytes stay even where
// they differ from the reference's, and the alignment chosen is the one with fewest of those.
namespace hw {

// The edits the damage may have made, from the damage found in the genome as a whole.
struct DamageEdits {
    bool lineFeedsLost = false;              // a 0A was taken out anywhere
    bool carriageReturnsLost = false;        // a 0D was taken out before a 0A
    bool carriageReturnsAsLineFeeds = false; // every 0A stands for a 0D
    bool lineFeedsAsCrLf = false;            // every 0D 0A stands for a 0A
    bool replacementRuns = false;            // every EF BF BD stands for one to three unknown bytes
    bool doubleEncoded = false; // every C2/C3 and continuation byte stands for one byte
    bool anyLength = false;     // any byte may have been added or lost
};

enum class RepairStepKind {
    LineFeedRestored,           // 0A put back
    CarriageReturnRestored,     // 0D put back before 0A
    CarriageReturnFromLineFeed, // 0A turned back into 0D
    CarriageReturnRemoved,      // the 0D of a 0D 0A taken out
    ByteDecoded,                // C2/C3 and a continuation byte made one byte again
    ReplacementFilled,          // EF BF BD replaced by the reference's bytes there
    ByteRemoved,                // a byte the damage added, taken out
    ByteFilled,                 // a lost byte, taken from the reference
};

struct RepairStep {
    RepairStepKind kind;
    std::size_t offset = 0;          // in the repaired body
    std::vector<std::uint8_t> bytes; // the bytes chosen there (none for a removal)
    std::size_t damagedOffset = 0;   // where the damaged body had it
    bool agreesWithReference = true; // the reference has the same bytes there
};

struct Realignment {
    bool feasible = false; // the damage edits can make a body of the reference's length
    std::size_t cost = 0;  // bytes of the result that differ from the reference
    bool unique = false;   // no other alignment of that cost gives another result
    std::vector<std::uint8_t> body;
    std::vector<RepairStep> changes;

    // Whether any byte had to be taken from the reference because the creature's own is lost.
    bool usesReferenceBytes() const;
};

// The largest alignment tried (damaged length times reference length): beyond it a gene is left
// unrepaired rather than spending time and memory out of all proportion to a genome.
inline constexpr std::size_t kMaxAlignmentCells = std::size_t{1} << 20;

// Lines `damaged` up against `reference`, which also gives the length the result must have.
// An empty reference with `length` instead aligns by the edits alone (every byte agrees).
// An alignment that costs more than `costWanted` is not traced: it has its cost, no body.
Realignment Realign(std::span<const std::uint8_t> damaged, std::span<const std::uint8_t> reference,
                    const DamageEdits& edits,
                    std::size_t costWanted = std::numeric_limits<std::size_t>::max());
Realignment RealignToLength(std::span<const std::uint8_t> damaged, std::size_t length,
                            const DamageEdits& edits);

} // namespace hw

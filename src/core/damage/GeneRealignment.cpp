/*
 * Finds, by dynamic programming, the cheapest way to turn a damaged gene body into a body of a
 * given length using only the edits the damage allows, then rebuilds that body. Aligner fills a
 * table of cells indexed by damaged bytes read and result bytes made. Each cell keeps the lowest
 * cost, a path count capped at 2, and the last step of the first path found at that cost; cost
 * counts result bytes that differ from the reference. Only the band of lags (read minus made)
 * worked out in the constructor is stored. run fills the table, then traceBack replays the chosen
 * steps through apply to make the body and its list of changes.
 */
#include "core/damage/GeneRealignment.h"

#include "core/damage/TransferBytes.h"

#include <algorithm>
#include <limits>

namespace hw {
namespace {

using transfer::Decoded;
using transfer::IsContinuation;
using transfer::kCarriageReturn;
using transfer::kLineFeed;

// Marks a cell no path reaches; before filling, the start cell is the only one given a cost.
constexpr std::uint32_t kUnreached = std::numeric_limits<std::uint32_t>::max();
constexpr int kMaxRunBytes = 3; // the longest sequence a decoder replaces by one character
// How far bytes added and lost where any length may have changed can stray from the difference
// in length: a few bytes of a gene moved about.
constexpr std::ptrdiff_t kLengthSlack = 8;

// One step of an alignment: how many damaged bytes it reads and result bytes it makes.
enum Step : std::uint8_t {
    kNoStep,
    kKeep,
    kLineFeedLost,
    kCarriageReturnLost,
    kLineFeedForCarriageReturn,
    // kRun1 to kRun3 each read one EF BF BD run and make 1, 2 or 3 bytes. Their values must stay
    // consecutive, since extend picks kRun1 + bytes - 1.
    kRun1,
    kRun2,
    kRun3,
    kPair,
    kCrLf,
    kExtraByte,
    kLostByte,
};

struct StepSize {
    std::size_t read;
    std::size_t made;
};

// traceBack walks backwards by these sizes, so each entry must match the read and made that extend
// offered for that step.
StepSize SizeOf(Step step)
{
    switch (step) {
    case kKeep:
    case kLineFeedForCarriageReturn:
        return {1, 1};
    case kLineFeedLost:
    case kLostByte:
        return {0, 1};
    case kCarriageReturnLost:
        return {1, 2};
    case kRun1:
        return {3, 1};
    case kRun2:
        return {3, 2};
    case kRun3:
        return {3, 3};
    case kPair:
    case kCrLf:
        return {2, 1};
    case kExtraByte:
        return {1, 0};
    case kNoStep:
        break;
    }
    return {0, 0};
}

// The best way found to a point of the alignment: its cost, how many ways (up to 2) reach it at
// that cost, and the last step of the first one.
struct Cell {
    std::uint32_t cost = kUnreached;
    std::uint8_t paths = 0;
    Step step = kNoStep;
};

class Aligner {
public:
    Aligner(std::span<const std::uint8_t> damaged, std::span<const std::uint8_t> reference,
            std::size_t length, const DamageEdits& edits)
        : m_damaged(damaged), m_reference(reference), m_length(length), m_edits(edits)
    {
        setBand();
    }

    Realignment run(std::size_t costWanted)
    {
        Realignment result;
        // Inputs above the cap are refused before the table size is worked out, and a band table
        // above the cap is refused after. Either way the result keeps feasible false.
        if (m_length > kMaxAlignmentCells || m_damaged.size() > kMaxAlignmentCells)
            return result;
        const std::size_t cells = (m_damaged.size() + 1) * m_width;
        if (cells > kMaxAlignmentCells)
            return result;
        // The table is kept from one alignment to the next: a genome's repair makes thousands.
        thread_local std::vector<Cell> table;
        table.assign(cells, Cell{});
        m_cells = table.data();
        m_cells[cell(0, 0)] = Cell{0, 1, kNoStep};
        // Every step moves forward in read, or in made within the same row. Visiting rows in read
        // order and each row by ascending made therefore reaches a cell only after every cell that
        // can offer into it.
        for (std::size_t read = 0; read <= m_damaged.size(); ++read) {
            // The lag bounds become a range of made: lag ≤ m_lagMost means made ≥ read -
            // m_lagMost, and lag ≥ m_lagLeast means made ≤ read - m_lagLeast.
            const auto lowest = std::max<std::ptrdiff_t>(0, Signed(read) - m_lagMost);
            const auto highest = std::min(Signed(m_length), Signed(read) - m_lagLeast);
            for (auto made = lowest; made <= highest; ++made) {
                if (m_cells[cell(read, static_cast<std::size_t>(made))].cost != kUnreached)
                    extend(read, static_cast<std::size_t>(made));
            }
        }
        // If the net lag of the two lengths lies outside the band, the end cell has no slot in the
        // table, so no alignment exists.
        if (!inBand(m_damaged.size(), m_length))
            return result;
        const std::size_t end = cell(m_damaged.size(), m_length);
        if (m_cells[end].cost == kUnreached)
            return result;
        result.feasible = true;
        result.cost = m_cells[end].cost;
        // paths counts alignments at that cost, capped at 2, so two alignments that give the same
        // bytes still make unique false.
        result.unique = m_cells[end].paths == 1;
        // An alignment costing more than wanted keeps feasible and cost but gets no body or
        // changes.
        if (result.cost <= costWanted)
            traceBack(result);
        return result;
    }

private:
    static std::ptrdiff_t Signed(std::size_t value) { return static_cast<std::ptrdiff_t>(value); }

    // How far the damaged bytes read can run ahead of the bytes made (the lag) and behind them:
    // each edit moves the lag by a known step, and the damaged bytes say how many of each can
    // be, so the table holds only the band of lags a path can have.
    void setBand()
    {
        std::ptrdiff_t ahead = 0; // the most all edits that read more than they make can add
        for (std::size_t read = 0; read < m_damaged.size(); ++read) {
            // A run reads 3 bytes and makes at least 1, so it can raise the lag by up to 2; a pair
            // or a 0D 0A reads 2 and makes 1, raising it by 1.
            if (m_edits.replacementRuns && isRun(read))
                ahead += 2;
            else if ((m_edits.doubleEncoded && isPair(read)) ||
                     (m_edits.lineFeedsAsCrLf && isCrLf(read)))
                ahead += 1;
        }
        const std::ptrdiff_t lag = Signed(m_damaged.size()) - Signed(m_length);
        if (m_edits.anyLength)
            ahead += std::abs(lag) + kLengthSlack;
        // Only the lost-byte edits make more than they read and lower the lag; without them no
        // path's lag goes below min(0, lag).
        const bool canLose =
            m_edits.lineFeedsLost || m_edits.carriageReturnsLost || m_edits.anyLength;
        // Damaged 10 bytes, length 12, only lineFeedsLost: ahead is 0 and lag is -2, so m_lagMost
        // is 0, m_lagLeast is -2 - (0 + 2) = -4, and the width is 5.
        m_lagMost = std::max<std::ptrdiff_t>(0, lag) + ahead;
        m_lagLeast = std::min<std::ptrdiff_t>(0, lag) -
                     (canLose ? ahead + std::max<std::ptrdiff_t>(0, -lag) : 0);
        m_width = static_cast<std::size_t>(m_lagMost - m_lagLeast + 1);
    }

    bool inBand(std::size_t read, std::size_t made) const
    {
        const std::ptrdiff_t lag = Signed(read) - Signed(made);
        return lag >= m_lagLeast && lag <= m_lagMost;
    }

    std::size_t cell(std::size_t read, std::size_t made) const
    {
        // The column is m_lagMost - lag, which runs from 0 to m_width - 1 inside the band.
        return read * m_width + static_cast<std::size_t>(Signed(made) - Signed(read) + m_lagMost);
    }

    std::uint32_t differs(std::uint8_t byte, std::size_t made) const
    {
        // With an empty reference every byte agrees, so RealignToLength scores every path 0 except
        // for the anyLength steps.
        return !m_reference.empty() && m_reference[made] != byte ? 1 : 0;
    }

    std::uint8_t referenceByte(std::size_t made) const
    {
        // Without a reference, filled bytes come out as 0.
        return m_reference.empty() ? 0 : m_reference[made];
    }

    bool isRun(std::size_t read) const
    {
        return read + 2 < m_damaged.size() && m_damaged[read] == 0xEF &&
               m_damaged[read + 1] == 0xBF && m_damaged[read + 2] == 0xBD;
    }

    bool isPair(std::size_t read) const
    {
        return read + 1 < m_damaged.size() &&
               (m_damaged[read] == 0xC2 || m_damaged[read] == 0xC3) &&
               IsContinuation(m_damaged[read + 1]);
    }

    bool isCrLf(std::size_t read) const
    {
        return read + 1 < m_damaged.size() && m_damaged[read] == kCarriageReturn &&
               m_damaged[read + 1] == kLineFeed;
    }

    void offer(std::size_t from, std::size_t read, std::size_t made, Step step, std::uint32_t extra)
    {
        // Steps that run past either end or leave the band are dropped here, so extend does not
        // check for them.
        if (read > m_damaged.size() || made > m_length || !inBand(read, made))
            return;
        Cell& to = m_cells[cell(read, made)];
        const Cell& origin = m_cells[from];
        const std::uint32_t cost = origin.cost + extra;
        // A strictly cheaper way replaces the cell's step, while an equal one only adds to paths.
        // The step traced is therefore the first one found at the lowest cost.
        if (cost < to.cost) {
            to = Cell{cost, origin.paths, step};
        } else if (cost == to.cost) {
            to.paths = static_cast<std::uint8_t>(std::min(2, to.paths + origin.paths));
        }
    }

    void extend(std::size_t read, std::size_t made)
    {
        const std::size_t from = cell(read, made);
        const bool hasByte = read < m_damaged.size();
        const bool room = made < m_length;
        bool forced = false;
        if (hasByte && room) {
            const std::uint8_t byte = m_damaged[read];
            // When an allowed edit matches here, it stands for every such byte sequence, so the
            // bytes are not also offered as kept. The lost-byte and length edits below are still
            // tried.
            if (m_edits.replacementRuns && isRun(read)) {
                forced = true;
                for (int bytes = 1; bytes <= kMaxRunBytes && made + bytes <= m_length; ++bytes) {
                    std::uint32_t impossible = 0;
                    for (int at = 0; at < bytes; ++at)
                        impossible += referenceByte(made + at) < 0x80 && !m_reference.empty();
                    offer(from, read + 3, made + bytes, static_cast<Step>(kRun1 + bytes - 1),
                          impossible);
                }
            } else if (m_edits.doubleEncoded && isPair(read)) {
                forced = true;
                offer(from, read + 2, made + 1, kPair,
                      differs(Decoded(byte, m_damaged[read + 1]), made));
            } else if (m_edits.lineFeedsAsCrLf && isCrLf(read)) {
                forced = true;
                offer(from, read + 2, made + 1, kCrLf, differs(kLineFeed, made));
            } else if (m_edits.carriageReturnsAsLineFeeds && byte == kLineFeed) {
                forced = true;
                offer(from, read + 1, made + 1, kLineFeedForCarriageReturn,
                      differs(kCarriageReturn, made));
            }
            if (!forced)
                offer(from, read + 1, made + 1, kKeep, differs(byte, made));
            // A 0A here can stand for a lost 0D and the 0A: the step reads one byte and makes two.
            if (m_edits.carriageReturnsLost && byte == kLineFeed && made + 2 <= m_length)
                offer(from, read + 1, made + 2, kCarriageReturnLost,
                      differs(kCarriageReturn, made) + differs(kLineFeed, made + 1));
        }
        if (room && m_edits.lineFeedsLost)
            offer(from, read, made + 1, kLineFeedLost, differs(kLineFeed, made));
        // Arbitrary added or lost bytes cost 1 each whatever the reference holds, so among equal
        // fits the paths with fewer of them are cheaper.
        if (m_edits.anyLength) {
            if (hasByte)
                offer(from, read + 1, made, kExtraByte, 1);
            if (room)
                offer(from, read, made + 1, kLostByte, 1);
        }
    }

    void traceBack(Realignment& result) const
    {
        std::vector<Step> steps;
        std::size_t read = m_damaged.size();
        std::size_t made = m_length;
        // Only offer sets a cost, and it always stores a real step, so the walk ends at (0, 0).
        // read is 0 again when apply starts replaying the steps.
        while (read > 0 || made > 0) {
            const Step step = m_cells[cell(read, made)].step;
            steps.push_back(step);
            const StepSize size = SizeOf(step);
            read -= size.read;
            made -= size.made;
        }
        std::reverse(steps.begin(), steps.end());
        result.body.reserve(m_length);
        for (Step step : steps)
            apply(step, read, result);
    }

    // Makes the bytes of one step, recording every change the damage needed.
    void apply(Step step, std::size_t& read, Realignment& result) const
    {
        // made is taken before the step adds its bytes, so each change's offset is its place in
        // the repaired body.
        const std::size_t made = result.body.size();
        auto change = [&](RepairStepKind kind, std::vector<std::uint8_t> bytes) {
            bool agrees = true;
            for (std::size_t at = 0; at < bytes.size(); ++at)
                agrees = agrees && differs(bytes[at], made + at) == 0;
            // agreesWithReference is true when every chosen byte matches the reference at its
            // place, and always true with an empty reference.
            result.changes.push_back({kind, made, bytes, read, agrees});
            result.body.insert(result.body.end(), bytes.begin(), bytes.end());
        };
        switch (step) {
        case kKeep:
            result.body.push_back(m_damaged[read]);
            break;
        case kLineFeedLost:
            change(RepairStepKind::LineFeedRestored, {kLineFeed});
            break;
        case kCarriageReturnLost:
            change(RepairStepKind::CarriageReturnRestored, {kCarriageReturn});
            // Only the restored 0D is a change; the 0A that was read is kept after it without a
            // record.
            result.body.push_back(kLineFeed);
            break;
        case kLineFeedForCarriageReturn:
            change(RepairStepKind::CarriageReturnFromLineFeed, {kCarriageReturn});
            break;
        case kRun1:
        case kRun2:
        case kRun3: {
            std::vector<std::uint8_t> bytes;
            for (std::size_t at = 0; at < SizeOf(step).made; ++at)
                bytes.push_back(referenceByte(made + at));
            change(RepairStepKind::ReplacementFilled, bytes);
            break;
        }
        case kPair:
            change(RepairStepKind::ByteDecoded, {Decoded(m_damaged[read], m_damaged[read + 1])});
            break;
        case kCrLf:
            // The removed 0D is recorded with no bytes, at the offset of the 0A that follows it.
            change(RepairStepKind::CarriageReturnRemoved, {});
            result.body.push_back(kLineFeed);
            break;
        case kExtraByte:
            change(RepairStepKind::ByteRemoved, {});
            break;
        case kLostByte:
            change(RepairStepKind::ByteFilled, {referenceByte(made)});
            break;
        case kNoStep:
            break;
        }
        // read advances only after the change is recorded, so damagedOffset is where the step's
        // bytes began in the damaged body.
        read += SizeOf(step).read;
    }

    std::span<const std::uint8_t> m_damaged;
    std::span<const std::uint8_t> m_reference;
    std::size_t m_length;
    DamageEdits m_edits;
    std::ptrdiff_t m_lagMost = 0;
    std::ptrdiff_t m_lagLeast = 0;
    std::size_t m_width = 1;
    Cell* m_cells = nullptr;
};

} // namespace

bool Realignment::usesReferenceBytes() const
{
    return std::any_of(changes.begin(), changes.end(), [](const RepairStep& change) {
        return change.kind == RepairStepKind::ReplacementFilled ||
               change.kind == RepairStepKind::ByteFilled;
    });
}

Realignment Realign(std::span<const std::uint8_t> damaged, std::span<const std::uint8_t> reference,
                    const DamageEdits& edits, std::size_t costWanted)
{
    // The reference's size is the length the result must have.
    return Aligner(damaged, reference, reference.size(), edits).run(costWanted);
}

Realignment RealignToLength(std::span<const std::uint8_t> damaged, std::size_t length,
                            const DamageEdits& edits)
{
    // There is no reference and no cost limit, so any feasible alignment is traced.
    return Aligner(damaged, {}, length, edits).run(std::numeric_limits<std::size_t>::max());
}

} // namespace hw

/*
 * Applies a GeneHeaderChange to the header bytes of one gene, and turns the names the command-line
 * tool takes into flag bits and sex dependence codes. ApplyHeaderChange changes only the flags
 * byte, the active-since byte and, where the version has one, the mutation rate byte;
 * HeaderChangeProblem reports the one part it leaves out.
 */
#include "core/genome/GeneHeaderChange.h"

#include <array>
#include <utility>

namespace hw {
namespace {

constexpr std::array<std::pair<std::string_view, std::uint8_t>, 4> kFlagNames = {{
    {"mutable", kFlagMutable},
    {"duplicatable", kFlagDuplicatable},
    {"deletable", kFlagDeletable},
    {"dormant", kFlagDormant},
}};

constexpr std::array<std::string_view, 4> kSexNames = {"none", "male", "female", "both"};

} // namespace

GeneHeaderChange LockChange()
{
    GeneHeaderChange change;
    change.clearFlags = kFlagMutable | kFlagDuplicatable | kFlagDeletable;
    return change;
}

bool ApplyHeaderChange(GeneRecord& gene, const GeneHeaderChange& change, GenomeVersion version)
{
    const auto before = gene.header;
    std::uint8_t flags = gene.flags();
    // Clearing comes before setting, so a flag named in both ends up set; masking with
    // kSettableFlags keeps the sex bits and any other bits as they are. For example, flags 0x07
    // with clear 0x01 and set 0x20 become 0x26.
    flags = static_cast<std::uint8_t>(flags & ~(change.clearFlags & kSettableFlags));
    flags = static_cast<std::uint8_t>(flags | (change.setFlags & kSettableFlags));
    if (change.sexDependence) {
        // The code is shifted into bits 3 and 4, so code 2 becomes 0x10; the mask drops any bits
        // of a code above 3.
        flags = static_cast<std::uint8_t>(
            (flags & ~kFlagSexMask) | ((*change.sexDependence << kFlagSexShift) & kFlagSexMask));
    }
    gene.header[kFlagsByte] = flags;
    if (change.activeSince)
        gene.header[kActiveSinceByte] = *change.activeSince;
    // Without a mutation rate byte in this version the field is skipped here, not refused.
    if (change.mutationRate && HasMutationRate(version))
        gene.header[kMutationRateByte] = *change.mutationRate;
    // Compares the whole header with the copy taken first, so setting a flag the gene already has
    // returns false.
    return gene.header != before;
}

const char* HeaderChangeProblem(const GeneHeaderChange& change, GenomeVersion version)
{
    return change.mutationRate && !HasMutationRate(version) ? kNoMutationRateInV1 : nullptr;
}

std::optional<std::uint8_t> SettableFlagNamed(std::string_view name)
{
    for (const auto& [flagName, flag] : kFlagNames) {
        if (name == flagName)
            return flag;
    }
    return std::nullopt;
}

std::optional<std::uint8_t> SexDependenceNamed(std::string_view name)
{
    // A name's position in kSexNames is its code, so "female" gives 2.
    for (std::size_t code = 0; code < kSexNames.size(); ++code) {
        if (name == kSexNames[code])
            return static_cast<std::uint8_t>(code);
    }
    return std::nullopt;
}

} // namespace hw

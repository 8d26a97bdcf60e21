#pragma once

#include "core/genome/GeneRecord.h"
#include "core/genome/GenomeVersion.h"

#include <cstdint>
#include <optional>
#include <string_view>

// One change to the headers of many genes at once: flags to set or clear, and fields to set.
// What is not named is left as each gene has it. Both the editor's "Set header of selected
// genes…" and the command-line tool's `set` apply it, gene by gene.
namespace hw {

// The four flags that can be set or cleared by name; the sex dependence is a field of its own.
inline constexpr std::uint8_t kSettableFlags =
    kFlagMutable | kFlagDuplicatable | kFlagDeletable | kFlagDormant;

struct GeneHeaderChange {
    std::uint8_t setFlags = 0;   // of kSettableFlags
    std::uint8_t clearFlags = 0; // of kSettableFlags; a flag in both is set
    std::optional<std::uint8_t> activeSince;
    std::optional<std::uint8_t> sexDependence; // 0 none, 1 male, 2 female, 3 both
    std::optional<std::uint8_t> mutationRate;  // only where HasMutationRate(version)

    bool empty() const
    {
        return setFlags == 0 && clearFlags == 0 && !activeSince && !sexDependence && !mutationRate;
    }
};

// Locking a gene: clearing mutable, duplicatable and deletable, so that the game neither
// mutates, copies nor drops it.
GeneHeaderChange LockChange();

inline constexpr const char* kNoMutationRateInV1 = "V1 genes have no mutation rate.";

// Why the change cannot be made to the genes of a version ("V1 genes have no mutation rate."),
// or nullptr when it can. The editor offers only what can be made; the command-line tool refuses
// the rest with this text.
const char* HeaderChangeProblem(const GeneHeaderChange& change, GenomeVersion version);

// Applies the change to the gene's header; true when a byte changed. A part the version cannot
// hold (HeaderChangeProblem) is left out.
bool ApplyHeaderChange(GeneRecord& gene, const GeneHeaderChange& change, GenomeVersion version);

// The flag of a name: "mutable", "duplicatable", "deletable" or "dormant"; nothing for any other.
std::optional<std::uint8_t> SettableFlagNamed(std::string_view name);

// The sex dependence of a name: "none", "male", "female" or "both".
std::optional<std::uint8_t> SexDependenceNamed(std::string_view name);

} // namespace hw

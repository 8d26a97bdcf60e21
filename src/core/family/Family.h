#pragma once

#include "core/genome/GenomeVersion.h"
#include "core/genome/Result.h"

#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A folder of genome files read as a family: the game names each creature's genome file by its
// moniker, and each genus gene names the creature's mother and father, so the files of one folder
// make a pedigree.
namespace hw {

// Where a child's genes came from, in counts (comparison/ParentComparison.h).
struct FamilyCounts {
    std::size_t mutated = 0;
    std::size_t newGenes = 0;
    std::size_t duplicate = 0;
    std::size_t missing = 0;
    std::size_t crossovers = 0;

    bool operator==(const FamilyCounts&) const = default;
};

struct FamilyMember {
    QString file;    // relative to the folder, with "/" between folders
    QString moniker; // the file's base name
    GenomeVersion version = kGenomeV2;
    std::size_t geneCount = 0;
    // The genes a text-mode transfer damaged (core/damage/TransferDamage.h); 0 for a sound file.
    // Its genes still count in the comparison with its parents, as they stand.
    std::size_t damagedGenes = 0;
    std::optional<std::uint8_t> species; // the genus gene's; nothing without one
    std::optional<QString> mother;       // as the genus gene names them; nothing for none
    std::optional<QString> father;
    // The parents among the members (indices into Family::members); nothing when not in the
    // folder.
    std::optional<std::size_t> motherMember;
    std::optional<std::size_t> fatherMember;
    // 0 without a parent in the folder, else one more than the higher of its parents'.
    int generation = 0;
    // When both parents are in the folder: the origins of the genes, or why the three genomes
    // could not be compared (comparisonFailure).
    std::optional<FamilyCounts> counts;
    std::string comparisonFailure;
};

// A file that did not load, with the reader's message.
struct UnreadableGenome {
    QString file; // relative to the folder
    Failure failure;
};

// A moniker that more than one file carries (in different subfolders). The first of them in
// `members` order is the one taken as a parent.
struct RepeatedMoniker {
    QString moniker;
    std::vector<std::size_t> members; // indices into Family::members
};

struct Family {
    std::vector<FamilyMember> members; // in order of their paths
    std::vector<UnreadableGenome> unreadable;
    std::vector<RepeatedMoniker> repeated;
};

struct FamilyOptions {
    bool recursive = false; // also read the subfolders, and theirs
    // Threads that load and compare; 0 for one per processor core.
    int threads = 0;
};

// Progress of a read: `done` of `total` steps. Each file is two steps, its loading and its
// comparison with its parents (a file without one has it done when the loading ends), so the
// total is known from the start and never changes.
using FamilyProgress = std::function<void(std::size_t done, std::size_t total)>;

// Stops a read from another thread: once set, no further file is loaded or compared, and the read
// returns its failure msg::kFamilyCancelled.
using FamilyCancel = std::atomic<bool>;

// Reads every ".gen" file of the folder (and, if asked, its subfolders) on all processor cores.
// Files that do not load are listed in `unreadable` and the scan goes on. Fails only when the
// folder cannot be read or the read was cancelled. `progress` is called on the calling thread.
Result<Family> ReadFamily(const QString& folder, const FamilyOptions& options = {},
                          const FamilyProgress& progress = {},
                          const FamilyCancel* cancel = nullptr);

// The generation of every member from its parents in the folder, given in motherMember and
// fatherMember. Where parents make a loop (a creature its own ancestor, which only edited genus
// genes make), the link that closes the loop, walking the members in order, does not count.
void AssignGenerations(std::vector<FamilyMember>& members);

} // namespace hw

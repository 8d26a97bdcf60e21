#pragma once

#include "core/genome/Genome.h"
#include "core/genome/Result.h"

#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Searching a genome for the genes of another (the named-gene search) and moving the genes of
// one genome into another (injection and import). Genes are matched by gene type, sub type and
// sub type number.
namespace hw {

inline constexpr const char* kImportMustBeV1 =
    QT_TRANSLATE_NOOP("CoreTexts", "Import file must be V1 genome!");
inline constexpr const char* kImportMustBeV2 =
    QT_TRANSLATE_NOOP("CoreTexts", "Import file must be V2 genome!");
inline constexpr const char* kGenesInsertedCaption =
    QT_TRANSLATE_NOOP("CoreTexts", "Genes inserted");
inline constexpr const char* kAllInsertedMarked =
    QT_TRANSLATE_NOOP("CoreTexts", "All inserted genes have been marked.");
inline constexpr const char* kGenesFoundCaption = QT_TRANSLATE_NOOP("CoreTexts", "Genes found");
inline constexpr const char* kAllGenesFound =
    QT_TRANSLATE_NOOP("CoreTexts", "All genes could be found and have been marked.");
inline constexpr const char* kSomeGenesFound =
    QT_TRANSLATE_NOOP("CoreTexts", "Some genes could be found; the found ones have been marked.");
inline constexpr const char* kNoGeneFound =
    QT_TRANSLATE_NOOP("CoreTexts", "Could not find even one gene.");
inline constexpr const char* kSearchedEmptyGenome =
    QT_TRANSLATE_NOOP("CoreTexts", "Searched for an empty genome; nothing to do.");

// The version message when `source` does not have the version of `target`.
std::optional<std::string> VersionMismatchMessage(const Genome& target, const Genome& source);

struct SearchOutcome {
    std::size_t finds = 0;
    std::size_t misses = 0;
    std::string message; // shown in the "Genes found" box
};

// Clears every found flag of the genome, then marks the first gene of each stored gene's
// identity whose data equals the stored gene's (header bytes other than the identity are not
// compared). Fails with the version message when the versions differ, changing nothing.
Result<SearchOutcome> SearchGenes(Genome& genome, const Genome& stored);

// One step of a merge, enough to take it back: the gene at `index` was put in place of
// `replaced`, or appended there when `replaced` is null.
struct MergeStep {
    std::size_t index = 0;
    std::unique_ptr<GeneRecord> replaced;
};

struct MergeOutcome {
    std::vector<MergeStep> steps; // in the order they were made
    std::string message;          // shown in the "Genes inserted" box
};

// Moves every gene of `source` into `target`, in source order: a gene replaces the first target
// gene of its identity in place (taking over its selected flag) or is appended unselected; each
// moved gene is marked injected and not modified. The replaced records are handed back in the
// outcome instead of being freed. Fails with the version message when the versions differ,
// moving nothing. `source` is empty afterwards.
Result<MergeOutcome> MergeGenes(Genome& target, Genome& source);

// Takes a merge back: the genome is as it was before MergeGenes, with the replaced records (and
// their flags) back in their places, and the steps are used up. The moved genes are handed back
// in the order they were moved in, so that the merge can be made again. The genome must not
// have changed since the merge.
std::vector<std::unique_ptr<GeneRecord>> UndoMerge(Genome& target, MergeOutcome& outcome);

} // namespace hw

#include "core/family/Family.h"

#include "core/comparison/ParentComparison.h"
#include "core/damage/TransferDamage.h"
#include "core/family/FamilyMessages.h"
#include "core/family/GenusMonikers.h"
#include "core/files/FileMessages.h"
#include "core/genome/GenomeFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <memory>
#include <new>

namespace hw {
namespace {

// The ".gen" files of the folder, relative to it, in order of their paths. Symbolic links to
// folders are not followed, so a link back up the tree cannot make the walk endless.
QStringList GenomeFiles(const QDir& folder, bool recursive)
{
    QDirIterator it(folder.path(), {QStringLiteral("*.gen")}, QDir::Files,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    QStringList files;
    while (it.hasNext())
        files.append(folder.relativeFilePath(it.next()));
    files.sort();
    return files;
}

// Runs `work` for 0 .. count-1 on the pool's threads and calls `finished` on this thread after
// each, in the order they end. Once `cancel` is set the work still to start is skipped.
template <class Work>
void RunOnPool(QThreadPool& pool, std::size_t count, const FamilyCancel* cancel, Work work,
               const std::function<void()>& finished)
{
    QSemaphore ended;
    for (std::size_t index = 0; index < count; ++index) {
        pool.start([&ended, &work, cancel, index] {
            if (cancel == nullptr || !cancel->load(std::memory_order_relaxed))
                work(index);
            ended.release();
        });
    }
    for (std::size_t index = 0; index < count; ++index) {
        ended.acquire();
        finished();
    }
    // The last task may still be on its way out of release(); `ended` must outlive it.
    pool.waitForDone();
}

bool Cancelled(const FamilyCancel* cancel)
{
    return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

struct LoadedFile {
    std::shared_ptr<const Genome> genome; // nothing when it did not load
    Failure failure;
    GenusMonikers genus;
    std::size_t damagedGenes = 0;
};

// Loads one file; running out of memory on one file is that file's failure, not the scan's.
LoadedFile LoadOne(const QString& path)
{
    LoadedFile loaded;
    try {
        auto genome = LoadGenomeFile(path);
        if (!genome) {
            loaded.failure = genome.failure();
            return loaded;
        }
        loaded.genus = ReadGenusMonikers(*genome.value());
        loaded.damagedGenes = FindDamage(*genome.value()).genes.size();
        loaded.genome = std::move(genome).value();
    } catch (const std::bad_alloc&) {
        loaded.genome.reset();
        loaded.failure = {msg::kOutOfMemory};
    }
    return loaded;
}

// Gives each member its parents among the members; a moniker carried by more than one file is
// reported, and its first file is the parent.
void LinkParents(Family& family)
{
    QHash<QString, std::size_t> byMoniker;
    QHash<QString, std::size_t> repeated; // moniker -> index into family.repeated
    for (std::size_t index = 0; index < family.members.size(); ++index) {
        const QString& moniker = family.members[index].moniker;
        const auto first = byMoniker.constFind(moniker);
        if (first == byMoniker.cend()) {
            byMoniker.insert(moniker, index);
            continue;
        }
        auto known = repeated.constFind(moniker);
        if (known == repeated.cend()) {
            known = repeated.insert(moniker, family.repeated.size());
            family.repeated.push_back({moniker, {*first}});
        }
        family.repeated[*known].members.push_back(index);
    }
    auto find = [&](const std::optional<QString>& moniker) -> std::optional<std::size_t> {
        if (!moniker)
            return std::nullopt;
        const auto found = byMoniker.constFind(*moniker);
        if (found == byMoniker.cend())
            return std::nullopt;
        return *found;
    };
    for (FamilyMember& member : family.members) {
        member.motherMember = find(member.mother);
        member.fatherMember = find(member.father);
    }
}

FamilyCounts CountsOf(const ParentComparison& comparison)
{
    return {comparison.count(GeneOrigin::Mutated), comparison.count(GeneOrigin::New),
            comparison.count(GeneOrigin::Duplicate), comparison.missing.size(),
            comparison.crossovers};
}

} // namespace

void AssignGenerations(std::vector<FamilyMember>& members)
{
    enum class State : unsigned char { Unvisited, Walking, Done };
    std::vector<State> state(members.size(), State::Unvisited);
    struct Step {
        std::size_t member;
        int parentsSeen;
    };
    // Depth first over the parents, without recursion: a line of thousands of generations is a
    // stack that deep.
    std::vector<Step> stack;
    for (std::size_t root = 0; root < members.size(); ++root) {
        if (state[root] != State::Unvisited)
            continue;
        state[root] = State::Walking;
        stack.push_back({root, 0});
        while (!stack.empty()) {
            Step& top = stack.back();
            const FamilyMember& member = members[top.member];
            if (top.parentsSeen < 2) {
                const auto parent =
                    top.parentsSeen == 0 ? member.motherMember : member.fatherMember;
                ++top.parentsSeen;
                if (parent && state[*parent] == State::Unvisited) {
                    state[*parent] = State::Walking;
                    stack.push_back({*parent, 0});
                }
                continue;
            }
            // A parent still being walked is a descendant of this member: the loop's closing link.
            int generation = 0;
            for (const auto& parent : {member.motherMember, member.fatherMember}) {
                if (parent && state[*parent] == State::Done)
                    generation = std::max(generation, members[*parent].generation + 1);
            }
            members[top.member].generation = generation;
            state[top.member] = State::Done;
            stack.pop_back();
        }
    }
}

Result<Family> ReadFamily(const QString& folderName, const FamilyOptions& options,
                          const FamilyProgress& progress, const FamilyCancel* cancel)
{
    const QFileInfo info(folderName);
    if (!info.isDir() || !info.isReadable())
        return Failure{msg::kFamilyNotAFolder};
    const QDir folder(folderName);
    const QStringList files = GenomeFiles(folder, options.recursive);
    const std::size_t count = static_cast<std::size_t>(files.size());
    const std::size_t total = 2 * count;
    std::size_t done = 0;
    auto step = [&] {
        ++done;
        if (progress)
            progress(done, total);
    };

    QThreadPool pool;
    if (options.threads > 0)
        pool.setMaxThreadCount(options.threads);

    std::vector<LoadedFile> loaded(count);
    RunOnPool(
        pool, count, cancel,
        [&](std::size_t index) { loaded[index] = LoadOne(folder.filePath(files[index])); }, step);
    if (Cancelled(cancel))
        return Failure{msg::kFamilyCancelled};

    Family family;
    std::vector<std::shared_ptr<const Genome>> genomes; // of each member
    for (std::size_t index = 0; index < count; ++index) {
        LoadedFile& file = loaded[index];
        if (!file.genome) {
            family.unreadable.push_back({files[index], std::move(file.failure)});
            continue;
        }
        FamilyMember member;
        member.file = files[index];
        member.moniker = QFileInfo(files[index]).completeBaseName();
        member.version = file.genome->version();
        member.geneCount = file.genome->geneCount();
        member.damagedGenes = file.damagedGenes;
        member.species = file.genus.species;
        member.mother = std::move(file.genus.mother);
        member.father = std::move(file.genus.father);
        family.members.push_back(std::move(member));
        genomes.push_back(std::move(file.genome));
    }
    loaded.clear();
    LinkParents(family);
    AssignGenerations(family.members);

    // Only the children with both parents in the folder, and those parents, are still needed.
    std::vector<std::size_t> children;
    std::vector<bool> needed(genomes.size(), false);
    for (std::size_t index = 0; index < family.members.size(); ++index) {
        const FamilyMember& member = family.members[index];
        if (member.motherMember && member.fatherMember) {
            children.push_back(index);
            needed[index] = needed[*member.motherMember] = needed[*member.fatherMember] = true;
        }
    }
    for (std::size_t index = 0; index < genomes.size(); ++index) {
        if (!needed[index])
            genomes[index].reset();
    }
    // Every file without a comparison has its second step done now.
    for (std::size_t skipped = count - children.size(); skipped > 0; --skipped)
        step();

    RunOnPool(
        pool, children.size(), cancel,
        [&](std::size_t job) {
            FamilyMember& child = family.members[children[job]];
            try {
                const auto comparison =
                    CompareWithParents(*genomes[children[job]], *genomes[*child.motherMember],
                                       *genomes[*child.fatherMember]);
                if (comparison)
                    child.counts = CountsOf(comparison.value());
                else
                    child.comparisonFailure = comparison.error();
            } catch (const std::bad_alloc&) {
                child.comparisonFailure = msg::kOutOfMemory;
            }
        },
        step);
    if (Cancelled(cancel))
        return Failure{msg::kFamilyCancelled};
    return family;
}

} // namespace hw

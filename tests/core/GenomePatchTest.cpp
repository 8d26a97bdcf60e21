/*
 * Tests the three-way genome patch: the changes that lead from BASE to CHANGED are carried onto
 * TARGET, giving a new genome. Each table case lists the expected result and, in order, every
 * applied step and every conflict with the indexes involved. Genes pair across genomes by identity
 * and by occurrence among genes of that identity; a change is applied only where TARGET still
 * holds BASE's version, and is a conflict where TARGET holds a third one. The tests also check
 * that TARGET stays untouched, that each conflict kind has its message, and that genomes of
 * differing versions are refused.
 */
#include "core/comparison/GenomePatch.h"

#include "TestGenomes.h"
#include "core/comparison/ComparisonMessages.h"
#include "core/genome/GenomeFormat.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace hw {
namespace {

using test::GeneSpec;
using test::MakeGenome;

// A concentration gene (1/4) by its id and one data byte.
GeneSpec G(std::uint8_t id, std::uint8_t value, std::uint8_t flags = 0)
{
    // Passing flags changes only the header, which lets a case change a gene without touching its
    // data.
    return {.type = 1, .subtype = 4, .id = id, .data = {value}, .flags = flags};
}

using Index = std::optional<std::size_t>;
// Marks an index that does not apply to a step or conflict.
constexpr Index none = std::nullopt;

// One applied change with its gene's index in each genome; an inserted gene has no base or target
// index, and a removed one has no changed or result index.
struct Step {
    PatchAction action;
    Index base, changed, target, result;
};
// Conflicts carry no result index, since a conflicting change is not applied.
struct Conflict {
    PatchConflictKind kind;
    Index base, changed, target;
};

// Inputs, expected result, and the exact ordered lists of steps and conflicts.
struct PatchCase {
    const char* name;
    std::vector<GeneSpec> base, changed, target, expected;
    std::vector<Step> applied;
    std::vector<Conflict> conflicts;
};

using enum PatchAction;
using enum PatchConflictKind;

TEST(GenomePatch, CarriesChangesOntoTarget)
{
    // In the first case gene 2 stands at index 1 in BASE and CHANGED but at 0 in TARGET, so its
    // step reads base 1, changed 1, target 0, result 0. In the repeated-identity case the second
    // gene of identity 1 in BASE pairs with the second in TARGET, so only that one is replaced and
    // the third, G(1, 4), stays.
    const PatchCase cases[] = {
        {"a changed gene replaces TARGET's that still equals BASE's, wherever it stands",
         {G(1, 1), G(2, 1)},
         {G(1, 1), G(2, 5)},
         {G(2, 1), G(1, 1)},
         {G(2, 5), G(1, 1)},
         {{Replaced, 1, 1, 0, 0}},
         {}},
        {"a header-only change is a change",
         {G(1, 1)},
         {G(1, 1, 3)},
         {G(1, 1)},
         {G(1, 1, 3)},
         {{Replaced, 0, 0, 0, 0}},
         {}},
        {"TARGET already has the change", {G(1, 1)}, {G(1, 5)}, {G(1, 5)}, {G(1, 5)}, {}, {}},
        {"conflict: TARGET's gene is neither BASE's nor CHANGED's",
         {G(1, 1)},
         {G(1, 5)},
         {G(1, 7)},
         {G(1, 7)},
         {},
         {{ChangedDiffers, 0, 0, 0}}},
        {"conflict: TARGET lacks the changed gene",
         {G(1, 1)},
         {G(1, 5)},
         {G(2, 1)},
         {G(2, 1)},
         {},
         {{ChangedMissing, 0, 0, none}}},
        {"genes equal in BASE and CHANGED are left alone",
         {G(1, 1)},
         {G(1, 1)},
         {G(1, 9)},
         {G(1, 9)},
         {},
         {}},
        {"an added gene follows the nearest gene before it that TARGET has",
         {G(1, 1), G(2, 1), G(3, 1)},
         {G(1, 1), G(2, 1), G(9, 9), G(8, 8), G(3, 1)},
         {G(3, 1), G(1, 1)},
         {G(3, 1), G(1, 1), G(9, 9), G(8, 8)},
         {{Inserted, none, 2, none, 2}, {Inserted, none, 3, none, 3}},
         {}},
        {"an added gene with nothing before it that TARGET has goes first",
         {G(1, 1)},
         {G(9, 9), G(1, 1)},
         {G(2, 2), G(1, 1)},
         {G(9, 9), G(2, 2), G(1, 1)},
         {{Inserted, none, 0, none, 0}},
         {}},
        {"an added gene TARGET already has",
         {G(1, 1)},
         {G(1, 1), G(9, 3)},
         {G(9, 3), G(1, 1)},
         {G(9, 3), G(1, 1)},
         {},
         {}},
        {"conflict: TARGET has a different gene of the added identity",
         {G(1, 1)},
         {G(1, 1), G(9, 3)},
         {G(9, 4), G(1, 1)},
         {G(9, 4), G(1, 1)},
         {},
         {{AddedDiffers, none, 1, 0}}},
        {"a removed gene goes when TARGET's equals BASE's",
         {G(1, 1), G(2, 1)},
         {G(1, 1)},
         {G(2, 1), G(1, 1)},
         {G(1, 1)},
         {{Removed, 1, none, 0, none}},
         {}},
        {"a removed gene TARGET lacks",
         {G(1, 1), G(2, 1)},
         {G(1, 1)},
         {G(1, 1)},
         {G(1, 1)},
         {},
         {}},
        {"conflict: the removed gene differs in TARGET",
         {G(1, 1), G(2, 1)},
         {G(1, 1)},
         {G(2, 9), G(1, 1)},
         {G(2, 9), G(1, 1)},
         {},
         {{RemovedDiffers, 1, none, 0}}},
        {"repeated identities pair by occurrence",
         {G(1, 1), G(1, 2)},
         {G(1, 1), G(1, 3)},
         {G(1, 1), G(1, 2), G(1, 4)},
         {G(1, 1), G(1, 3), G(1, 4)},
         {{Replaced, 1, 1, 1, 1}},
         {}},
        {"a further occurrence is an added gene",
         {G(1, 1)},
         {G(1, 1), G(1, 1)},
         {G(2, 0), G(1, 1)},
         {G(2, 0), G(1, 1), G(1, 1)},
         {{Inserted, none, 1, none, 2}},
         {}},
        {"every kind of change at once, conflicts listed after",
         {G(1, 1), G(2, 1), G(3, 1), G(4, 1)},
         {G(1, 5), G(7, 7), G(3, 1), G(4, 6)},
         {G(1, 1), G(2, 1), G(3, 1), G(4, 2)},
         {G(1, 5), G(7, 7), G(3, 1), G(4, 2)},
         {{Replaced, 0, 0, 0, 0}, {Inserted, none, 1, none, 1}, {Removed, 1, none, 1, none}},
         {{ChangedDiffers, 3, 3, 3}}},
    };
    // Every case builds fresh V2 genomes, so no state passes from one case to the next.
    for (const PatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto base = MakeGenome(kGenomeV2, c.base);
        const auto changed = MakeGenome(kGenomeV2, c.changed);
        const auto target = MakeGenome(kGenomeV2, c.target);
        // TARGET's bytes before patching, compared afterwards to show the patch builds a new
        // genome and leaves TARGET as it was.
        const auto targetBefore = SerializeGenome(*target, GeneSelection::All);

        // For the added genes 9 and 8, gene 2 before them is missing in TARGET, so they follow
        // gene 1 at TARGET index 1 and land at result indexes 2 and 3.
        auto patch = PatchGenome(*base, *changed, *target);
        ASSERT_TRUE(patch.ok()) << patch.error();
        // The result is compared through serialization, which covers the header and data of every
        // gene.
        EXPECT_EQ(SerializeGenome(*patch->genome, GeneSelection::All),
                  SerializeGenome(*MakeGenome(kGenomeV2, c.expected), GeneSelection::All));
        EXPECT_EQ(SerializeGenome(*target, GeneSelection::All), targetBefore);

        // Sizes are asserted first, so the loops below never index past either list.
        ASSERT_EQ(patch->applied.size(), c.applied.size());
        for (std::size_t i = 0; i < c.applied.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "applied " << i);
            const PatchStep& step = patch->applied[i];
            EXPECT_EQ(step.action, c.applied[i].action);
            EXPECT_EQ(step.base, c.applied[i].base);
            EXPECT_EQ(step.changed, c.applied[i].changed);
            EXPECT_EQ(step.target, c.applied[i].target);
            EXPECT_EQ(step.result, c.applied[i].result);
        }
        ASSERT_EQ(patch->conflicts.size(), c.conflicts.size());
        for (std::size_t i = 0; i < c.conflicts.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "conflict " << i);
            const PatchConflict& conflict = patch->conflicts[i];
            EXPECT_EQ(conflict.kind, c.conflicts[i].kind);
            EXPECT_EQ(conflict.base, c.conflicts[i].base);
            EXPECT_EQ(conflict.changed, c.conflicts[i].changed);
            EXPECT_EQ(conflict.target, c.conflicts[i].target);
        }
    }
}

TEST(GenomePatch, ExplainsEachConflict)
{
    // STREQ compares the texts, not the pointers.
    EXPECT_STREQ(PatchConflictText(ChangedDiffers), msg::kConflictChangedDiffers);
    EXPECT_STREQ(PatchConflictText(ChangedMissing), msg::kConflictChangedMissing);
    EXPECT_STREQ(PatchConflictText(AddedDiffers), msg::kConflictAddedDiffers);
    EXPECT_STREQ(PatchConflictText(RemovedDiffers), msg::kConflictRemovedDiffers);
}

TEST(GenomePatch, RefusesGenomesOfDifferentVersions)
{
    const auto v1 = MakeGenome(kGenomeV1, {G(1, 1)});
    const auto v2 = MakeGenome(kGenomeV2, {G(1, 1)});
    // A differing version in any one of the three roles is enough for refusal.
    EXPECT_EQ(PatchGenome(*v1, *v2, *v2).error(), msg::kPatchVersionsDiffer);
    EXPECT_EQ(PatchGenome(*v2, *v1, *v2).error(), msg::kPatchVersionsDiffer);
    EXPECT_EQ(PatchGenome(*v2, *v2, *v1).error(), msg::kPatchVersionsDiffer);
}

} // namespace
} // namespace hw

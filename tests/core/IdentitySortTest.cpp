#include "core/genome/IdentitySort.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace hw {
namespace {

struct Item {
    std::uint32_t identity;
    int place; // its place before sorting, to see that equal identities keep their order
};

// Identities that differ in the high digit only, the low digit only, both, or not at all: each
// sorted as a stable sort would, whichever passes are skipped.
TEST(IdentitySort, OrdersByIdentityKeepingTheOrderOfEqualOnes)
{
    std::mt19937 random(24);
    const std::vector<std::pair<const char*, std::uint32_t>> cases = {
        {"one identity", 0x000000}, {"low digit only", 0x000FFF}, {"high digit only", 0xFFF000},
        {"both digits", 0xFFFFFF},  {"one kind", 0x0000FF},
    };
    for (const auto& [name, varying] : cases) {
        std::vector<Item> items;
        for (int place = 0; place < 2000; ++place)
            items.push_back({(static_cast<std::uint32_t>(random()) & varying) | 0x010200, place});
        std::vector<Item> expected = items;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Item& a, const Item& b) { return a.identity < b.identity; });
        SortByIdentity(items, [](const Item& item) { return item.identity; });
        ASSERT_EQ(items.size(), expected.size()) << name;
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].identity, expected[i].identity) << name << " at " << i;
            EXPECT_EQ(items[i].place, expected[i].place) << name << " at " << i;
        }
    }
    std::vector<Item> none;
    SortByIdentity(none, [](const Item& item) { return item.identity; });
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace hw

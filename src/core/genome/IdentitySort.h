#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// Genes put in order by their identity (GeneRecord::identityKey(): gene type, sub type and sub
// type number, three bytes), the order of equal identities kept: a counting sort in two passes
// of twelve bits, linear in the items. The counts of both passes come from one walk, and a pass
// is skipped when every item shares its digit (items of one kind differ in the low one only).
namespace hw {

template <class Item, class IdentityOf>
void SortByIdentity(std::vector<Item>& items, IdentityOf identityOf)
{
    constexpr unsigned kDigitBits = 12;
    constexpr std::uint32_t kDigitMask = (1U << kDigitBits) - 1;
    const auto digit = [&](const Item& item, unsigned pass) {
        return (static_cast<std::uint32_t>(identityOf(item)) >> (kDigitBits * pass)) & kDigitMask;
    };
    std::array<std::vector<std::size_t>, 2> starts;
    for (auto& start : starts)
        start.assign(std::size_t{1} << kDigitBits, 0);
    for (const Item& item : items) {
        for (unsigned pass = 0; pass < 2; ++pass)
            ++starts[pass][digit(item, pass)];
    }
    std::vector<Item> sorted;
    for (unsigned pass = 0; pass < 2; ++pass) {
        std::vector<std::size_t>& start = starts[pass];
        if (std::find(start.begin(), start.end(), items.size()) != start.end())
            continue;
        std::size_t next = 0;
        for (std::size_t& count : start)
            next += std::exchange(count, next);
        sorted.resize(items.size());
        for (const Item& item : items)
            sorted[start[digit(item, pass)]++] = item;
        items.swap(sorted);
    }
}

} // namespace hw

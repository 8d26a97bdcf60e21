/*
 * Holds a fixed table of row colour schemes and looks one up by gene type and sub type, falling
 * back to the type's any-sub-type entry and then to the any-type entry at index 0. Keys pack type
 * and sub type into one number with RowColourKey, so a lookup is a linear scan comparing keys. The
 * selected-row scheme is kept outside the table.
 */
#include "gui/browsers/RowColourTable.h"

#include <algorithm>
#include <array>

namespace hw::gui {
namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);

// Every table entry gets a white background, so only the three text colours differ between
// schemes.
constexpr RowColourScheme Scheme(std::uint32_t type, std::uint32_t subtype, QRgb a, QRgb b, QRgb c)
{
    return {RowColourKey(type, subtype), kWhite, a, b, c};
}

// {type, sub type, A, B, C}; every background is white.
constexpr std::array kSchemes = {
    Scheme(kAnyCode, kAnyCode, kBlack, kBlack, kBlack),
    Scheme(0, 0, qRgb(255, 0, 255), qRgb(128, 0, 0), kBlack),
    Scheme(0, 1, qRgb(255, 0, 255), qRgb(0, 0, 255), kBlack),
    Scheme(0, kAnyCode, qRgb(255, 0, 255), kBlack, kBlack),
    Scheme(1, 0, qRgb(0, 128, 0), qRgb(255, 0, 0), kBlack),
    Scheme(1, 1, qRgb(0, 128, 0), qRgb(0, 0, 255), kBlack),
    Scheme(1, 2, qRgb(0, 128, 0), qRgb(0, 128, 0), kBlack),
    Scheme(1, 3, qRgb(0, 128, 0), qRgb(255, 0, 255), kBlack),
    Scheme(1, 4, qRgb(0, 128, 0), qRgb(255, 128, 0), kBlack),
    Scheme(1, kAnyCode, qRgb(0, 128, 0), kBlack, kBlack),
    Scheme(2, 0, qRgb(0, 0, 255), qRgb(255, 0, 0), kBlack),
    Scheme(2, 1, qRgb(0, 0, 255), qRgb(0, 0, 255), kBlack),
    Scheme(2, 2, qRgb(0, 0, 255), qRgb(0, 128, 0), kBlack),
    Scheme(2, 3, qRgb(0, 0, 255), qRgb(255, 0, 255), kBlack),
    Scheme(2, 4, qRgb(0, 0, 255), qRgb(255, 128, 0), kBlack),
    Scheme(2, 5, qRgb(0, 0, 255), qRgb(128, 0, 255), kBlack),
    Scheme(2, 6, qRgb(0, 0, 255), qRgb(64, 128, 128), kBlack),
    Scheme(2, 7, qRgb(0, 0, 255), qRgb(0, 0, 128), kBlack),
    Scheme(2, kAnyCode, qRgb(0, 0, 255), kBlack, kBlack),
    Scheme(3, 0, qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0)),
    Scheme(3, kAnyCode, qRgb(255, 0, 0), kBlack, kBlack),
};

constexpr RowColourScheme kSelectedRow{RowColourKey(kAnyCode, kAnyCode), kBlack, kWhite, kWhite,
                                       kWhite};

// Gives kSchemes.size() when the key is absent, which callers test as not found. When keys repeat,
// the first entry wins.
std::size_t FindKey(std::uint32_t key)
{
    const auto found = std::find_if(kSchemes.begin(), kSchemes.end(),
                                    [key](const RowColourScheme& s) { return s.key == key; });
    return static_cast<std::size_t>(found - kSchemes.begin());
}

} // namespace

std::span<const RowColourScheme> RowColourTable()
{
    return kSchemes;
}

const RowColourScheme& SelectedRowColours()
{
    return kSelectedRow;
}

// Type and sub type are 8-bit, so they can never equal kAnyCode and cannot collide with a
// wildcard. For example, type 1 with sub type 7 has no exact entry and matches the type-1 any
// entry; type 5 falls through to the any-any entry at index 0.
std::size_t FindRowColourScheme(std::uint8_t type, std::uint8_t subtype)
{
    // The exact kind first, then the type with any sub type, then any type.
    for (const std::uint32_t key : {RowColourKey(type, subtype), RowColourKey(type, kAnyCode),
                                    RowColourKey(kAnyCode, kAnyCode)}) {
        if (const std::size_t index = FindKey(key); index < kSchemes.size())
            return index;
    }
    // This is reached only when not even the any-any key is in the table; index 0 holds that entry
    // as the table stands.
    return 0;
}

} // namespace hw::gui

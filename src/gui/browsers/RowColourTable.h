#pragma once

#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <span>

// The colours of a gene's row in both browsers: a background and three text colours. The gene
// type sets colour A (brain magenta, biochemistry green, creature blue, body red), the sub type
// colour B, and only the body organ gene has a colour C of its own.
namespace hw::gui {

// Either half of a scheme's key may stand for any value.
inline constexpr std::uint32_t kAnyCode = 0xFFFF;

constexpr std::uint32_t RowColourKey(std::uint32_t type, std::uint32_t subtype)
{
    return type * 65536 + subtype;
}

struct RowColourScheme {
    std::uint32_t key = RowColourKey(kAnyCode, kAnyCode);
    QRgb background = 0;
    QRgb textA = 0;
    QRgb textB = 0;
    QRgb textC = 0;
};

// The schemes in the order they are searched.
std::span<const RowColourScheme> RowColourTable();

// The selected row: white texts on black.
const RowColourScheme& SelectedRowColours();

// Index into RowColourTable() of the gene kind's scheme: the exact type and sub type, else the
// type with any sub type, else scheme 0.
std::size_t FindRowColourScheme(std::uint8_t type, std::uint8_t subtype);

inline const RowColourScheme& RowColours(std::uint8_t type, std::uint8_t subtype)
{
    return RowColourTable()[FindRowColourScheme(type, subtype)];
}

} // namespace hw::gui

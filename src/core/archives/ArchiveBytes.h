/*
 * Gives bounds-free little-endian readers, a four-byte appender and a bounded byte match; the
 * readers expect the caller to have checked that the bytes exist.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Little-endian integers and text in the game's archives.
namespace hw::archive {

inline std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    // The lowest byte comes first: bytes 01 02 03 04 read as 0x04030201.
    return std::uint32_t{bytes[offset]} | std::uint32_t{bytes[offset + 1]} << 8 |
           std::uint32_t{bytes[offset + 2]} << 16 | std::uint32_t{bytes[offset + 3]} << 24;
}

inline std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    // The bytes promote to int before the shift, so the high byte is not lost before the cast.
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    // Appends four bytes, lowest first, the inverse of ReadU32.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline bool HasAt(std::span<const std::uint8_t> bytes, std::size_t offset,
                  std::span<const std::uint8_t> expected)
{
    // The offset test comes first, so the subtraction cannot wrap; an empty `expected` matches at
    // any offset up to the size.
    return offset <= bytes.size() && bytes.size() - offset >= expected.size() &&
           std::equal(expected.begin(), expected.end(),
                      bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

} // namespace hw::archive

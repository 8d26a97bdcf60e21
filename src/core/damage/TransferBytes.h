#pragma once

#include <cstdint>

// The bytes a text-mode transfer changes, for recognising its damage and undoing it.
namespace hw::transfer {

inline constexpr std::uint8_t kLineFeed = 0x0A;
inline constexpr std::uint8_t kCarriageReturn = 0x0D;

// A UTF-8 continuation byte: what follows C2 or C3 when a byte above 7F was encoded twice.
constexpr bool IsContinuation(std::uint8_t byte)
{
    return byte >= 0x80 && byte <= 0xBF;
}

// The byte a Latin-1 to UTF-8 conversion made into `lead` (C2 or C3) and `continuation`.
constexpr std::uint8_t Decoded(std::uint8_t lead, std::uint8_t continuation)
{
    return static_cast<std::uint8_t>((lead == 0xC3 ? 0xC0 : 0x80) + (continuation - 0x80));
}

} // namespace hw::transfer

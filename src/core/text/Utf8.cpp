/*
 * Checks one sequence in three steps, each of which can reject it with 0. First the lead byte's
 * range gives the length and its payload bits. Then every continuation byte must be 10xxxxxx.
 * Last, the decoded value must be the shortest form, not a surrogate, and within U+10FFFF.
 */
#include "core/text/Utf8.h"

namespace hw {

int Utf8SequenceLength(std::string_view bytes, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80)
        return 1;
    int length = 0;
    char32_t code = 0;
    // Leads 0xC0 and 0xC1 could only encode overlong two-byte forms, so they fail here and
    // two-byte sequences need no later overlong test.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        code = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        code = first & 0x0F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        code = first & 0x07;
    } else {
        return 0;
    }
    // The subtraction is unsigned and expects at < bytes.size(), which the read of byte(at)
    // already needs.
    if (bytes.size() - at < static_cast<std::size_t>(length))
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // For example, E0 80 80 decodes to 0, below 0x800, and is rejected.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF)
        return 0;
    return length;
}

} // namespace hw

#pragma once

#include <cstddef>
#include <string_view>

// Telling valid UTF-8 from bytes that only look like it, for every place that takes bytes as text
// and must know which of them are text.
namespace hw {

// The length (1 to 4) of the valid UTF-8 sequence that starts at `at`, or 0 when the byte there
// starts none: a stray continuation byte, a sequence cut short, an overlong form, a surrogate or
// a code point past U+10FFFF.
int Utf8SequenceLength(std::string_view bytes, std::size_t at);

} // namespace hw

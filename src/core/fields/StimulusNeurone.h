#pragma once

#include <cstdint>

namespace hw {

// A stimulus whose sensory neurone byte is 255 reaches no neurone: the stimulus editor shows
// "FF none" in place of the list's entry 255.
inline constexpr std::uint8_t kNoSensoryNeurone = 0xFF;

} // namespace hw

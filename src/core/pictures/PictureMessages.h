#pragma once

// The texts the user reads about the brain map and the biochemistry graph, word for word.
namespace hw::msg {

inline constexpr const char* kGraphLayoutFailed = "The graph could not be laid out.";
inline constexpr const char* kNoLobeLayout = "This genome's version has no brain lobes.";
inline constexpr const char* kNoChemistry = "This genome's version has no chemicals.";

} // namespace hw::msg

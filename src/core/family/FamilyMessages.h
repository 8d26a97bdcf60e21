#pragma once

#include <QtGlobal>

// The texts the user reads about reading a folder of genomes as a family, word for word.
namespace hw::msg {

inline constexpr const char* kFamilyNotAFolder =
    QT_TRANSLATE_NOOP("CoreTexts", "The folder does not exist or cannot be read.");
inline constexpr const char* kFamilyCancelled =
    QT_TRANSLATE_NOOP("CoreTexts", "Reading the folder was cancelled.");
// %1 the moniker, %2 its files separated by commas.
inline constexpr const char* kRepeatedMoniker = QT_TRANSLATE_NOOP(
    "CoreTexts",
    "The moniker %1 is carried by more than one file: %2. The first is taken as the parent.");

} // namespace hw::msg

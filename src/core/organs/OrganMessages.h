#pragma once

#include <QtGlobal>

// The texts the user reads about organs, word for word.
namespace hw::msg {

inline constexpr const char* kOrgansV2Only =
    QT_TRANSLATE_NOOP("CoreTexts", "Organs exist in V2 genomes only.");

} // namespace hw::msg

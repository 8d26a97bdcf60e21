#pragma once

#include "core/genome/GenomeVersion.h"

#include <QtGlobal>

#include <string>

// The texts the user reads when a repair cannot start, word for word.
namespace hw::msg {

inline constexpr const char* kReferenceDamaged =
    QT_TRANSLATE_NOOP("CoreTexts", "The reference genome is itself damaged. Choose a sound "
                                   "genome of the same version: a stock genome or a relative.");
// %1 the reference's version, %2 the damaged genome's.
inline constexpr const char* kReferenceVersion = QT_TRANSLATE_NOOP(
    "CoreTexts",
    "The reference is a V%1 genome and the damaged genome a V%2 one: choose a reference of the "
    "same version.");

inline std::string ReferenceVersionText(GenomeVersion reference, GenomeVersion damaged)
{
    std::string text = kReferenceVersion;
    text.replace(text.find("%1"), 2, std::to_string(reference));
    text.replace(text.find("%2"), 2, std::to_string(damaged));
    return text;
}

} // namespace hw::msg

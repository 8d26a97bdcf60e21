#pragma once

#include <QtGlobal>

// The texts the user reads when genomes cannot be compared or patched, word for word.
namespace hw::msg {

inline constexpr const char* kParentVersionsDiffer = QT_TRANSLATE_NOOP(
    "CoreTexts", "The child and its parents must be genomes of the same version.");
inline constexpr const char* kComparedVersionsDiffer = QT_TRANSLATE_NOOP(
    "CoreTexts", "The open genome and the genome compared with it must be of the same version.");
inline constexpr const char* kPatchVersionsDiffer =
    QT_TRANSLATE_NOOP("CoreTexts", "BASE, CHANGED and TARGET must be genomes of the same version.");

// Why a change could not be carried onto TARGET (the gene stays as TARGET has it)
inline constexpr const char* kConflictChangedDiffers = QT_TRANSLATE_NOOP(
    "CoreTexts", "changed in CHANGED, but TARGET's gene is neither BASE's nor CHANGED's");
inline constexpr const char* kConflictChangedMissing =
    QT_TRANSLATE_NOOP("CoreTexts", "changed in CHANGED, but TARGET has no such gene");
inline constexpr const char* kConflictAddedDiffers = QT_TRANSLATE_NOOP(
    "CoreTexts", "added in CHANGED, but TARGET already has a different gene of that identity");
inline constexpr const char* kConflictRemovedDiffers =
    QT_TRANSLATE_NOOP("CoreTexts", "removed in CHANGED, but TARGET's gene differs from BASE's");

// The name of a data byte that no editor names: "data byte " and its offset from 0.
inline constexpr const char* kUnnamedDataByte = QT_TRANSLATE_NOOP("CoreTexts", "data byte ");

} // namespace hw::msg

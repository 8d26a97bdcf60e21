#pragma once

// Texts of the pictures, word for word.
namespace hw::msg {

inline constexpr const char* kNeuroneCount = "%1 neurones";
inline constexpr const char* kOutsideGrid = "outside the grid";
inline constexpr const char* kOverlapping = "overlaps a lobe";
inline constexpr const char* kHalfLifeMark = "half life %1";
inline constexpr const char* kPictureSuffixUnknown = "Pictures are written as .svg or .png files.";
inline constexpr const char* kPictureNotDrawn = "Could not draw the picture.";
inline constexpr const char* kGenerationMark = "generation %1";
inline constexpr const char* kMotherLegend = "mother";
inline constexpr const char* kFatherLegend = "father";
// A shape from a gene, or a creature from a genome file, that a text-mode transfer damaged.
inline constexpr const char* kDamagedMark = "damaged";
inline constexpr const char* kMarkSeparator = ", ";
inline constexpr const char* kDamagedLobeNote =
    "1 lobe comes from a gene damaged in transfer: it is drawn hatched, and its place and size "
    "may be wrong.";
// %1: how many.
inline constexpr const char* kDamagedLobesNote =
    "%1 lobes come from genes damaged in transfer: they are drawn hatched, and their places and "
    "sizes may be wrong.";
inline constexpr const char* kDamagedNodeNote =
    "1 shape comes from a gene damaged in transfer: it is drawn hatched, and the chemicals and "
    "amounts read from it may be wrong.";
// %1: how many.
inline constexpr const char* kDamagedNodesNote =
    "%1 shapes come from genes damaged in transfer: they are drawn hatched, and the chemicals and "
    "amounts read from them may be wrong.";

} // namespace hw::msg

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

} // namespace hw::msg

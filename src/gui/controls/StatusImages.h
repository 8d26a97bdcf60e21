#pragma once

#include <QPixmap>

#include <array>

// The 16 status pictures of genes, 42 x 16 pixels: from left to right a red tick (selected), a
// blue "m" (modified), a cyan "i" (injected) and a magenta "f" (found), each at a fixed place and
// drawn only when its flag is set. Picture k belongs to the gene whose status index is k.
namespace hw::gui {

inline constexpr int kStatusImageWidth = 42;
inline constexpr int kStatusImageHeight = 16;

// The pictures, drawn once on first use.
const std::array<QPixmap, 16>& StatusImages();

// One picture drawn at the given scale (1 for the pixmaps above), for tests and screenshots.
QImage DrawStatusImage(int index, qreal scale = 1.0);

} // namespace hw::gui

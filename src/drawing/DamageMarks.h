#pragma once

#include "drawing/Picture.h"

// How the pictures show what comes from a gene, or a genome file, that a text-mode transfer
// damaged: the shape is hatched and its mark line says so, and the picture's note counts them,
// for the reader of a picture whose shapes are drawn from bytes that may have moved.
namespace hw::drawing {

// Hatches the shape and adds "damaged" to its mark line, after what it says already.
void MarkDamaged(PictureShape& shape);

// Adds to the picture's note how many of its shapes are damaged, in the words `one` (for one)
// or `many` (%1 for the count); nothing when none is.
void NoteDamagedShapes(Picture& picture, const char* one, const char* many);

} // namespace hw::drawing

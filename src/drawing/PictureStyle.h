#pragma once

#include <QFont>

// The fonts of the pictures, shared by their layout (which sizes nodes to their texts) and their
// painting.
namespace hw::drawing {

enum class TextRole { Label, Detail, Small };

QFont PictureFont(TextRole role);

} // namespace hw::drawing

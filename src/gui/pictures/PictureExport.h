#pragma once

#include "drawing/Picture.h"

class QWidget;

// Exporting a picture shown in a window: the user chooses an .svg or .png file (asked before
// one is overwritten), the picture is written to it, and a failure is shown with its message.
namespace hw::gui {

void ExportPicture(QWidget* owner, const drawing::Picture& picture);

} // namespace hw::gui

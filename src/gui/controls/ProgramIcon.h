#pragma once

#include <QIcon>
#include <QImage>

namespace hw::gui {

// The program's icon: a double helix on a rounded tile, drawn at any size.
QImage DrawProgramIcon(int size);
// The icon at any size, each size drawn when it is first asked for.
QIcon ProgramIcon();

} // namespace hw::gui

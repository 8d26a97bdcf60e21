#pragma once

#include "gui/editors/EditorContext.h"

namespace hw::gui {

// Runs the hex editor on the context's gene: 1 on OK, 2 on Cancel.
EditorOutcome RunHexEditor(EditorContext& context);

} // namespace hw::gui

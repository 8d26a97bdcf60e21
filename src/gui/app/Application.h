#pragma once

class QApplication;

namespace hw::gui {

// Settings every run of the editor shares: names, the style that looks the same everywhere, and
// the C locale for numbers.
void ConfigureApplication(QApplication& application);

// Starts the editor: the main window, and the genome named on the command line if any.
int RunEditor(QApplication& application);

} // namespace hw::gui

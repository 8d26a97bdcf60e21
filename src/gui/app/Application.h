#pragma once

#include <QStringList>

class QApplication;

namespace hw::gui {

// Settings every run of the editor shares: names, the style that looks the same everywhere, and
// the C locale for numbers.
void ConfigureApplication(QApplication& application);

// Starts the editor: the main window, and the genome named on the command line if any.
// `arguments` are the program's own (after Qt took its options), decoded from their bytes.
int RunEditor(QApplication& application, const QStringList& arguments);

} // namespace hw::gui

#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

namespace hw::gui {

// The editor's application object: an allocation that fails while an event is handled (a menu
// command, an editor, a browser) is reported in an "Error" box and the program goes on, instead
// of ending with the user's unsaved genome.
class EditorApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

// Settings every run of the editor shares: names, the style that looks the same everywhere, and
// the C locale for numbers.
void ConfigureApplication(QApplication& application);

// Starts the editor: the main window, and the genome named on the command line if any.
// `arguments` are the program's own (after Qt took its options); main() passes them decoded from
// their bytes, so that a file name that is not UTF-8 opens the same file.
int RunEditor(QApplication& application,
              const QStringList& arguments = QCoreApplication::arguments());

} // namespace hw::gui

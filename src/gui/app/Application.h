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

// Settings every run of the editor shares: names, the icon and the C locale for numbers. The
// style and palette stay the desktop's.
void ConfigureApplication(QApplication& application);

// Whether the arguments ask for --help or --version, which the editor answers without a display.
bool AsksForHelpOrVersion(int argc, char* argv[]);

// Prints the help or the version on standard output with a QCoreApplication of its own, as the
// editor's command line does, and gives the exit status.
int AnswerHelpOrVersion(int argc, char* argv[]);

// Starts the editor: the main window, and the genome named on the command line if any.
// `arguments` are the program's own (after Qt took its options); main() passes them decoded from
// their bytes, so that a file name that is not UTF-8 opens the same file.
int RunEditor(QApplication& application,
              const QStringList& arguments = QCoreApplication::arguments());

} // namespace hw::gui

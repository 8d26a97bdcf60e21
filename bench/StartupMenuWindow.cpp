// A second baseline of the start-up benchmark: an empty QMainWindow of the editor's size with the
// least text a window shows, a menu bar with one menu and a line in the status bar. Unlike the
// bare window it has to find and load a font before it is shown, as the editor does.

#include "ExitWhenShown.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    hw::bench::ExitWhenShown(application);
    QMainWindow window;
    window.resize(640, 480);
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.show();
    return QApplication::exec();
}

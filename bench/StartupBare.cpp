// The baseline of the start-up benchmark: an empty QMainWindow of the editor's size, started and
// ended the same way as the editor.

#include "ExitWhenShown.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    hw::bench::ExitWhenShown(application);
    QMainWindow window;
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}

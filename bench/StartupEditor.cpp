// The editor as its own main() starts it, ending as soon as its main window has been shown.

#include "ExitWhenShown.h"
#include "gui/app/Application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    hw::gui::ConfigureApplication(application);
    hw::bench::ExitWhenShown(application);
    return hw::gui::RunEditor(application);
}

#include "app/Application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    hw::gui::ConfigureApplication(application);
    return hw::gui::RunEditor(application);
}

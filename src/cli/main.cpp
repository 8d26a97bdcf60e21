#include "Cli.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    hw::cli::Io io{std::cout, std::cerr};
    return hw::cli::RunCli(QCoreApplication::arguments().mid(1), io);
}

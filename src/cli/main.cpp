#include "Cli.h"
#include "files/FileNames.h"
#include "files/SafeFile.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    // A file size limit makes a write fail with a message instead of ending the program.
    hw::IgnoreFileSizeSignal();
    QCoreApplication application(argc, argv);
    // The arguments as the bytes they are: a file name that is not UTF-8 names the same file.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << hw::DecodeFileName(QByteArray(argv[i]));
    hw::cli::Io io{std::cout, std::cerr};
    return hw::cli::RunCli(arguments, io);
}

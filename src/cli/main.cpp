#include "cli/Cli.h"
#include "core/files/FileNames.h"
#include "core/files/SafeFile.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <string_view>

int main(int argc, char* argv[])
{
    // A file size limit makes a write fail with a message instead of ending the program.
    hw::IgnoreFileSizeSignal();
    // Drawing a picture needs fonts, which come with a QGuiApplication; it runs on the offscreen
    // platform, so that no display is needed. Every other command makes do with QtCore.
    std::unique_ptr<QCoreApplication> application;
    if (argc > 1 && std::string_view(argv[1]) == "render") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The arguments as the bytes they are: a file name that is not UTF-8 names the same file.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << hw::DecodeFileName(QByteArray(argv[i]));
    hw::cli::Io io{std::cout, std::cerr};
    return hw::cli::RunCli(arguments, io);
}

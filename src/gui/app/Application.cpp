#include "app/Application.h"

#include "app/MainWindow.h"
#include "app/ProgramIcon.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QStyleFactory>

#include <cstring>

namespace hw::gui {
namespace {

void SetNames()
{
    // The name keys the settings and the window class. No display name is set: the window
    // system would append it to every title, and each title is the program's own text.
    QCoreApplication::setApplicationName(QStringLiteral("helixwright"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HW_VERSION));
}

// The editor's command line: help, version and the file to open.
void SetUpCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Genome editor for Vivacules: opens, edits and saves the genome files "
                       "(.gen) and gene export files (.gex) of both game generations.\n"
                       "Documentation: %1/README.md; the command-line tool is helixwright-cli.")
            .arg(QStringLiteral(HW_DOC_DIR)));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("A genome (.gen) or gene export file (.gex) to open."),
        QStringLiteral("[file]"));
}

} // namespace

bool AsksForHelpOrVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

int AnswerHelpOrVersion(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    SetNames();
    QCommandLineParser parser;
    SetUpCommandLine(parser);
    parser.process(application); // prints and ends the program
    return 0;
}

void ConfigureApplication(QApplication& application)
{
    SetNames();
    QApplication::setDesktopFileName(QStringLiteral("helixwright"));
    QApplication::setWindowIcon(ProgramIcon());
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        application.setStyle(fusion);
    QLocale::setDefault(QLocale::c());
}

int RunEditor(QApplication& application, const QStringList& arguments)
{
    QCommandLineParser parser;
    SetUpCommandLine(parser);
    parser.process(arguments);
    Q_UNUSED(application);

    MainWindow window;
    window.show();
    if (!parser.positionalArguments().isEmpty())
        window.openFile(parser.positionalArguments().constFirst());
    return QApplication::exec();
}

} // namespace hw::gui

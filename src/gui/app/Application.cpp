#include "gui/app/Application.h"

#include "core/files/FileMessages.h"
#include "gui/actions/DocumentActions.h"
#include "gui/app/MainWindow.h"
#include "gui/controls/ProgramIcon.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UserDialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <new>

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
        QStringLiteral(
            "Genome editor for Vivacules: opens, edits and saves the genome files (.gen)\n"
            "and gene export files (.gex) of both game generations, and the genomes inside\n"
            "exported creatures (.exp) and eggs (.egg).\n"
            "Documentation: %1/README.md\n"
            "The command-line tool over the same library is helixwright-cli.")
            .arg(QStringLiteral(HW_DOC_DIR)));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("A genome (.gen), gene export file (.gex), creature export (.exp) or egg "
                       "(.egg) to open."),
        QStringLiteral("[file]"));
}

} // namespace

bool EditorApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        ShowError(nullptr, CoreText(msg::kOutOfMemory));
        return false;
    }
}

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
    // Answered here rather than by process(), which ends the program from inside, so that
    // everything is cleaned up and a full standard output is reported.
    if (!parser.parse(QCoreApplication::arguments()) || parser.isSet(QStringLiteral("help-all"))) {
        parser.process(application); // the parser's own message, or the help with Qt's options
        return 1;
    }
    QTextStream out(stdout);
    if (parser.isSet(QStringLiteral("version")))
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << '\n';
    else
        out << parser.helpText();
    out.flush();
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("helixwright: Could not write to standard output\n", stderr);
        return 1;
    }
    return 0;
}

void ConfigureApplication(QApplication& application)
{
    SetNames();
    QApplication::setDesktopFileName(QStringLiteral("helixwright"));
    QApplication::setWindowIcon(ProgramIcon());
    // The desktop's style and palette are kept, so a dark theme stays readable; only the
    // colours the editor's own pictures need (rows, marks, the hex fields) are its own.
    // The user's language for the words; numbers, which the genome's bytes are, stay as the
    // game writes them.
    InstallTranslations(application, QLocale::system());
    QLocale::setDefault(QLocale::c());
}

int RunEditor(QApplication& application, const QStringList& arguments)
{
    QCommandLineParser parser;
    SetUpCommandLine(parser);
    parser.process(arguments);
    Q_UNUSED(application);

    MainWindow window;
    window.restoreSettings();
    window.show();
    if (!parser.positionalArguments().isEmpty())
        window.documents().openFile(parser.positionalArguments().constFirst());
    return QApplication::exec();
}

} // namespace hw::gui

#include "app/Application.h"

#include "app/MainWindow.h"
#include "app/ProgramIcon.h"
#include "files/FileMessages.h"
#include "platform/UserDialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QStyleFactory>

#include <new>

namespace hw::gui {

bool EditorApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        ShowError(nullptr, QString::fromLatin1(msg::kOutOfMemory));
        return false;
    }
}

void ConfigureApplication(QApplication& application)
{
    // The name keys the settings and the window class. No display name is set: the window
    // system would append it to every title, and each title is the program's own text.
    QApplication::setApplicationName(QStringLiteral("helixwright"));
    QApplication::setApplicationVersion(QStringLiteral(HW_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("helixwright"));
    QApplication::setWindowIcon(ProgramIcon());
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        application.setStyle(fusion);
    QLocale::setDefault(QLocale::c());
}

int RunEditor(QApplication& application, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Genome editor for Vivacules"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("A genome (.gen) or gene export file (.gex) to open."),
        QStringLiteral("[file]"));
    parser.process(arguments);
    Q_UNUSED(application);

    MainWindow window;
    window.show();
    if (!parser.positionalArguments().isEmpty())
        window.openFile(parser.positionalArguments().constFirst());
    return QApplication::exec();
}

} // namespace hw::gui

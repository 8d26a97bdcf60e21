#include "core/files/FileNames.h"
#include "core/files/SafeFile.h"
#include "gui/app/Application.h"

int main(int argc, char* argv[])
{
    // A file size limit makes a save fail with a message instead of ending the editor.
    hw::IgnoreFileSizeSignal();
    // Answered before QApplication, which needs a display (man pages are made from the help).
    if (hw::gui::AsksForHelpOrVersion(argc, argv))
        return hw::gui::AnswerHelpOrVersion(argc, argv);
    hw::gui::EditorApplication application(argc, argv);
    hw::gui::ConfigureApplication(application);
    // The file name as the bytes it is: a name that is not UTF-8 opens the same file.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << hw::DecodeFileName(QByteArray(argv[i]));
    return hw::gui::RunEditor(application, arguments);
}

#include "app/Application.h"
#include "files/FileNames.h"
#include "files/SafeFile.h"

int main(int argc, char* argv[])
{
    // A file size limit makes a save fail with a message instead of ending the editor.
    hw::IgnoreFileSizeSignal();
    hw::gui::EditorApplication application(argc, argv);
    hw::gui::ConfigureApplication(application);
    // The file name as the bytes it is: a name that is not UTF-8 opens the same file.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << hw::DecodeFileName(QByteArray(argv[i]));
    return hw::gui::RunEditor(application, arguments);
}

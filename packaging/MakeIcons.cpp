// Draws the program icon at the sizes a desktop asks for, as PNG files for installation.
// Usage: helixwright-make-icons OUTPUT_FOLDER

#include "gui/controls/ProgramIcon.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!output.mkpath(folder) || !hw::gui::DrawProgramIcon(size).save(output.filePath(
                                          folder + QStringLiteral("/helixwright.png")))) {
            std::fprintf(stderr, "could not write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    return 0;
}

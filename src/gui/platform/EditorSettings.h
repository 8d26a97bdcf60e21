#pragma once

#include "gui/platform/UserDialogs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the editor remembers from one run to the next (QSettings): the last folder of each kind of
// file dialog, the recently opened files, the two options and the main window's place and size.
// Each call reads or writes the settings store at once, so that two windows, or a crash, lose
// nothing; tests point the store at a folder of their own (QSettings::setPath).
namespace hw::gui {

// Files listed in "Recent files" at most.
inline constexpr int kMaxRecentFiles = 8;

class EditorSettings {
public:
    // The folder the file dialogs of `kind` start in: where the last file of that kind was chosen,
    // or empty before the first.
    static QString lastFolder(FileKind kind);
    // Remembers the folder of a chosen file.
    static void rememberFolderOf(FileKind kind, const QString& fileName);

    // The recent files, latest first, at most kMaxRecentFiles.
    static QStringList recentFiles();
    // Puts the file first (once), dropping the oldest beyond kMaxRecentFiles.
    static void addRecentFile(const QString& fileName);
    static void removeRecentFile(const QString& fileName);
    static void clearRecentFiles();

    static bool advancedModeAlways();
    static void setAdvancedModeAlways(bool on);
    static bool hexEditAlways();
    static void setHexEditAlways(bool on);

    // The main window's place and size (QWidget::saveGeometry), empty before the first.
    static QByteArray windowGeometry();
    static void setWindowGeometry(const QByteArray& geometry);
};

} // namespace hw::gui

/*
 * Reads and writes the editor's settings through a fresh QSettings for each call, in the native
 * per-user store under fixed organisation and application names. Folder keys depend on the kind of
 * file. The recent-file list is kept newest first, without duplicates or empty entries, and cut to
 * kMaxRecentFiles whenever it is read or written.
 */
#include "gui/platform/EditorSettings.h"

#include <QFileInfo>
#include <QSettings>

namespace hw::gui {
namespace {

QSettings Store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("helixwright"),
                     QStringLiteral("helixwright"));
}

QString FolderKey(FileKind kind)
{
    // Genomes, the genomes of eggs, exports and families, and notes kept beside genomes share one
    // folder; gene exports and pictures have their own.
    if (kind == FileKind::GeneExport)
        return QStringLiteral("folders/exports");
    if (kind == FileKind::Picture)
        return QStringLiteral("folders/pictures");
    return QStringLiteral("folders/genomes");
}

constexpr const char* kRecentKey = "recentFiles";
constexpr const char* kAdvancedKey = "options/advancedModeAlways";
constexpr const char* kHexEditKey = "options/hexEditAlways";
constexpr const char* kGeometryKey = "mainWindow/geometry";

QString Key(const char* key)
{
    return QString::fromLatin1(key);
}

void WriteRecent(const QStringList& files)
{
    Store().setValue(Key(kRecentKey), files);
}

} // namespace

QString EditorSettings::lastFolder(FileKind kind)
{
    return Store().value(FolderKey(kind)).toString();
}

void EditorSettings::rememberFolderOf(FileKind kind, const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    Store().setValue(FolderKey(kind), QFileInfo(fileName).absolutePath());
}

QStringList EditorSettings::recentFiles()
{
    // Empty entries are dropped and the list is cut to the limit, whatever the stored value holds.
    QStringList files = Store().value(Key(kRecentKey)).toStringList();
    files.removeAll(QString());
    if (files.size() > kMaxRecentFiles)
        files.resize(kMaxRecentFiles);
    return files;
}

void EditorSettings::addRecentFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    // Stored as an absolute path, so one file opened under two relative names is listed once.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList files = recentFiles();
    // Removing before prepending moves an entry already listed to the front; with eight listed and
    // a new file added, the ninth, oldest, is cut.
    files.removeAll(path);
    files.prepend(path);
    if (files.size() > kMaxRecentFiles)
        files.resize(kMaxRecentFiles);
    WriteRecent(files);
}

void EditorSettings::removeRecentFile(const QString& fileName)
{
    QStringList files = recentFiles();
    // Written back only when the name was listed; it must match the stored path exactly.
    if (files.removeAll(fileName) != 0)
        WriteRecent(files);
}

void EditorSettings::clearRecentFiles()
{
    Store().remove(Key(kRecentKey));
}

bool EditorSettings::advancedModeAlways()
{
    return Store().value(Key(kAdvancedKey), false).toBool();
}

void EditorSettings::setAdvancedModeAlways(bool on)
{
    Store().setValue(Key(kAdvancedKey), on);
}

bool EditorSettings::hexEditAlways()
{
    return Store().value(Key(kHexEditKey), false).toBool();
}

void EditorSettings::setHexEditAlways(bool on)
{
    Store().setValue(Key(kHexEditKey), on);
}

QByteArray EditorSettings::windowGeometry()
{
    return Store().value(Key(kGeometryKey)).toByteArray();
}

void EditorSettings::setWindowGeometry(const QByteArray& geometry)
{
    Store().setValue(Key(kGeometryKey), geometry);
}

} // namespace hw::gui

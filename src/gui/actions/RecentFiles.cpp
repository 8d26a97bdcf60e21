/*
 * Builds one menu item for each id from RecentFirst to RecentLast, both included, plus "Clear
 * recent files". The file list itself lives only in EditorSettings. showFiles relabels and hides
 * the items from it after every change made here. choose reads the list again when an item is
 * triggered, so an item stands for a place in the list, not for a fixed file name.
 */
#include "gui/actions/RecentFiles.h"

#include "gui/actions/ActionMaking.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/platform/EditorSettings.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace hw::gui {

RecentFiles::RecentFiles(QObject* parent) : QObject(parent)
{
    for (int id = command::RecentFirst; id <= command::RecentLast; ++id) {
        QAction* item = MakeAction(this, QString(), id);
        // The place, not the file, is captured: the file at that place is looked up only when the
        // item is chosen.
        const int index = id - command::RecentFirst;
        connect(item, &QAction::triggered, this, [this, index] { choose(index); });
        m_files.append(item);
    }
    m_clear = MakeAction(this, UiText(kClearRecentFilesItem), command::ClearRecentFiles);
    connect(m_clear, &QAction::triggered, this, [this] {
        EditorSettings::clearRecentFiles();
        showFiles();
    });
    showFiles();
}

void RecentFiles::addTo(QMenu& menu) const
{
    menu.addActions(m_files);
    menu.addSeparator();
    menu.addAction(m_clear);
}

void RecentFiles::remember(const QString& fileName)
{
    EditorSettings::addRecentFile(fileName);
    showFiles();
}

void RecentFiles::showFiles()
{
    const QStringList files = EditorSettings::recentFiles();
    for (int i = 0; i < m_files.size(); ++i) {
        QAction* item = m_files[i];
        // Places past the end of the stored list are hidden. Stored files beyond the last place
        // are not shown.
        const bool used = i < files.size();
        item->setVisible(used);
        if (used) {
            // A "&" in a path is shown, not taken as the item's key.
            QString path = QDir::toNativeSeparators(files[i]);
            path.replace(QLatin1Char('&'), QStringLiteral("&&"));
            // For example, the third file "/g/a&b.gen" becomes "&3 /g/a&&b.gen": key 3, shown as
            // "3 /g/a&b.gen".
            item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
        }
    }
    // With an empty list there is nothing to clear, so the item is disabled.
    m_clear->setEnabled(!files.isEmpty());
}

void RecentFiles::choose(int index)
{
    const QStringList files = EditorSettings::recentFiles();
    // The list may have shrunk since the labels were set, for instance when another window cleared
    // it. A place now past its end does nothing.
    if (index < 0 || index >= files.size())
        return;
    const QString& fileName = files[index];
    // fileName refers into the local copy, so it stays valid while the slots run, even if they
    // change the settings.
    Q_EMIT fileChosen(fileName);
    // A file that is gone leaves the list; one that could not be read this time stays.
    if (!QFileInfo::exists(fileName)) {
        EditorSettings::removeRecentFile(fileName);
        showFiles();
    }
}

} // namespace hw::gui

#include "gui/document/DocumentFileWatch.h"

#include <QFileInfo>

namespace hw::gui {

DocumentFileWatch::DocumentFileWatch(QObject* parent) : QObject(parent)
{
    // A file replaced by renaming another onto it (as every careful program saves, this one
    // included) stops being watched: its folder is watched too, and the file taken up again.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { check(); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { check(); });
}

void DocumentFileWatch::track(const QString& fileName, const FileIdentity& known)
{
    stop();
    m_fileName = fileName;
    m_known = known;
    m_reported = known;
    m_watcher.addPath(QFileInfo(fileName).absolutePath());
    m_watcher.addPath(fileName);
}

void DocumentFileWatch::stop()
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_fileName.clear();
    m_known = {};
    m_reported = {};
}

bool DocumentFileWatch::changedOnDisk(const QString& fileName) const
{
    if (m_fileName.isEmpty() || fileName != m_fileName)
        return false;
    const FileIdentity now = IdentifyFile(m_fileName);
    return now.exists && now != m_known;
}

void DocumentFileWatch::check()
{
    if (m_fileName.isEmpty())
        return;
    if (!m_watcher.files().contains(m_fileName) && QFileInfo::exists(m_fileName))
        m_watcher.addPath(m_fileName);
    const FileIdentity now = IdentifyFile(m_fileName);
    if (!now.exists || now == m_known || now == m_reported)
        return;
    m_reported = now;
    Q_EMIT fileChanged();
}

} // namespace hw::gui

#pragma once

#include "core/files/FileIdentity.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

// Keeps track of the file the open document was read from or last saved to, and notices when
// another program changes it: rewrites it, replaces it with a new file or removes it.
namespace hw::gui {

class DocumentFileWatch : public QObject {
    Q_OBJECT

public:
    explicit DocumentFileWatch(QObject* parent = nullptr);

    // The document now holds the version of `fileName` whose identity is `known` (taken before
    // the file was read, or after it was written), and the file is watched from now on.
    void track(const QString& fileName, const FileIdentity& known);
    // No file is watched (no document, or a new one without a name).
    void stop();

    // True when `fileName` is the watched file, exists, and is not the version the document
    // holds. A file that is gone holds nothing that a save could destroy.
    bool changedOnDisk(const QString& fileName) const;

Q_SIGNALS:
    // Another program changed the file; sent once for each version it leaves.
    void fileChanged();

private:
    void check();

    QFileSystemWatcher m_watcher;
    QString m_fileName;
    FileIdentity m_known;
    FileIdentity m_reported;
};

} // namespace hw::gui

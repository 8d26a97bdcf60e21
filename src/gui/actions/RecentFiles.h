#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;

// "Recent files": a place for each remembered file, hidden until a file is named there, then
// "Clear recent files". The list is the settings' (EditorSettings), shared by every window.
namespace hw::gui {

class RecentFiles : public QObject {
    Q_OBJECT

public:
    explicit RecentFiles(QObject* parent);

    // Fills the menu with the items.
    void addTo(QMenu& menu) const;
    // A file opened or saved goes first in the list.
    void remember(const QString& fileName);

Q_SIGNALS:
    void fileChosen(const QString& fileName);

private:
    void showFiles();
    void choose(int index);

    QList<QAction*> m_files;
    QAction* m_clear = nullptr;
};

} // namespace hw::gui

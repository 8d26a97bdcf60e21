#pragma once

#include <QHash>
#include <QList>

class QAction;
class QMenu;
class QObject;
class QWidget;

// The two menus of the main window: a short one while no genome is open and a full one while one
// is. Each item carries its command id as its action data.
namespace hw::gui {

class MenuSet {
public:
    QList<QMenu*> menus;          // top-level menus, in menu bar order
    QHash<int, QAction*> actions; // item by command id
    QMenu* recentFiles = nullptr; // "Recent files", filled by the main window

    QAction* action(int id) const { return actions.value(id, nullptr); }
};

// The menu shown while no document is open.
MenuSet BuildMenuWithoutDocument(QWidget* owner);
// The menu shown while a document is open.
MenuSet BuildMenuWithDocument(QWidget* owner);

} // namespace hw::gui

#pragma once

#include "gui/actions/MenuItemIds.h"
#include "gui/app/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Finding and choosing menu items the way the user does: through the items of the menus shown.
// Each item carries the id the menus have always given it as its data.
namespace hw::gui::test {

namespace detail {

inline QAction* FindShownItem(const QList<QAction*>& actions, int commandId)
{
    for (QAction* action : actions) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        if (QMenu* menu = action->menu()) {
            if (QAction* found = FindShownItem(menu->actions(), commandId))
                return found;
        } else if (action->data().isValid() && action->data().toInt() == commandId) {
            return action;
        }
    }
    return nullptr;
}

} // namespace detail

// The titles of the menus the bar shows, in order.
inline QStringList ShownMenuTitles(QMainWindow& window)
{
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) {
        if (action->isVisible())
            titles << action->text();
    }
    return titles;
}

// The item with the command id in the menus shown, or nullptr when none shows it.
inline QAction* MenuAction(QMainWindow& window, int commandId)
{
    return detail::FindShownItem(window.menuBar()->actions(), commandId);
}

// The menus of a document are shown (Edit among them).
inline bool HasDocumentMenu(QMainWindow& window)
{
    return MenuAction(window, command::Undo) != nullptr;
}

// Chooses the item; a missing or disabled item fails the test.
inline void TriggerMenu(QMainWindow& window, int commandId)
{
    QAction* action = MenuAction(window, commandId);
    if (action == nullptr) {
        QTest::qFail(qPrintable(QStringLiteral("no menu item for command %1").arg(commandId)),
                     __FILE__, __LINE__);
        return;
    }
    if (!action->isEnabled()) {
        QTest::qFail(qPrintable(QStringLiteral("menu item \"%1\" is disabled").arg(action->text())),
                     __FILE__, __LINE__);
        return;
    }
    action->trigger();
}

} // namespace hw::gui::test

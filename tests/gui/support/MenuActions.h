#pragma once

#include "app/MainWindow.h"

#include <QAction>
#include <QTest>

// Choosing a menu item the way the user does: through the menu's own action, which must be in
// the menus shown and enabled; a missing or disabled item fails the test.
namespace hw::gui::test {

inline void TriggerMenu(MainWindow& window, int commandId)
{
    QAction* action = window.menuAction(commandId);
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

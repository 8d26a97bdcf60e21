/*
 * Helpers that make menu items alike: an owned action with its id as data, platform keys with a
 * fallback, and items shown only while a document is open.
 */
#include "gui/actions/ActionMaking.h"

#include <QAction>

namespace hw::gui {

QAction* MakeAction(QObject* owner, const QString& text, int id, bool checkable)
{
    auto* action = new QAction(text, owner);
    action->setData(id);
    action->setCheckable(checkable);
    return action;
}

void SetStandardKeys(QAction* action, QKeySequence::StandardKey key, const QKeySequence& fallback)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    // keyBindings gives an empty list where the platform binds nothing, so the fallback keeps the
    // command on a key.
    if (keys.isEmpty())
        keys.append(fallback);
    action->setShortcuts(keys);
}

void OfferWhileOpen(std::initializer_list<QAction*> actions, bool open)
{
    for (QAction* action : actions) {
        action->setVisible(open);
        action->setEnabled(open);
    }
}

} // namespace hw::gui

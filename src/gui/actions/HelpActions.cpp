/*
 * Makes the Help menu's two actions, both owned by the window through the QObject parent. "What's
 * this" enters Qt's what's-this mode, and About shows the about box.
 */
#include "gui/actions/HelpActions.h"

#include "gui/actions/AboutDialog.h"
#include "gui/actions/ActionMaking.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/platform/ModalRunner.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QAction>
#include <QWhatsThis>
#include <QWidget>

namespace hw::gui {

HelpActions::HelpActions(QWidget& window) : QObject(&window)
{
    whatsThis = MakeAction(this, UiText(kWhatsThisItem), command::WhatsThis);
    SetStandardKeys(whatsThis, QKeySequence::WhatsThis, QKeySequence(Qt::SHIFT | Qt::Key_F1));
    about = MakeAction(this, tr("&About"), command::About);
    connect(whatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    // Each trigger makes a fresh dialog on the stack, parented to the window, and runs it modally.
    // The captured window outlives the lambda because this object is the window's child.
    connect(about, &QAction::triggered, this, [&window] {
        AboutDialog dialog(&window);
        RunModal(dialog);
    });
}

} // namespace hw::gui

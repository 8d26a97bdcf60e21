#include "actions/HelpActions.h"

#include "actions/AboutDialog.h"
#include "actions/ActionMaking.h"
#include "actions/MenuItemIds.h"
#include "platform/ModalRunner.h"
#include "platform/UiTexts.h"

#include <QAction>
#include <QWhatsThis>
#include <QWidget>

namespace hw::gui {

HelpActions::HelpActions(QWidget& window) : QObject(&window)
{
    whatsThis = MakeAction(this, QString::fromLatin1(kWhatsThisItem), command::WhatsThis);
    SetStandardKeys(whatsThis, QKeySequence::WhatsThis, QKeySequence(Qt::SHIFT | Qt::Key_F1));
    about = MakeAction(this, tr("&About"), command::About);
    connect(whatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(about, &QAction::triggered, this, [&window] {
        AboutDialog dialog(&window);
        RunModal(dialog);
    });
}

} // namespace hw::gui

/*
 * Offers Make egg only while a genome is open. When it runs, it requires a version 2 genome and
 * lets MakeEggDialog build the egg, then asks where to save it and writes it there. A failure is
 * reported by the shell; success names the written file in the status bar.
 */
#include "gui/actions/EggActions.h"

#include "core/archives/ArchiveMessages.h"
#include "gui/actions/ActionMaking.h"
#include "gui/actions/MakeEggDialog.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/WindowShell.h"
#include "gui/platform/ModalRunner.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"
#include "gui/platform/UserDialogs.h"

#include <QAction>
#include <QMainWindow>

namespace hw::gui {

EggActions::EggActions(WindowShell& shell) : QObject(&shell), m_shell(shell)
{
    makeEgg = MakeAction(this, tr("Make e&gg\u2026"), command::MakeEgg);
    connect(makeEgg, &QAction::triggered, this, [this] { makeAndSaveEgg(); });
    const auto offer = [this] { OfferWhileOpen({makeEgg}, m_shell.documentOpen()); };
    connect(&shell, &WindowShell::documentReplaced, this, offer);
    offer();
}

void EggActions::makeAndSaveEgg()
{
    if (!m_shell.documentOpen())
        return;
    QMainWindow& owner = m_shell.window();
    // A V1 genome is refused with an error before any dialog opens.
    if (m_shell.document().version() != kGenomeV2) {
        ShowError(&owner, CoreText(msg::kEggGenomeNotV2));
        return;
    }
    MakeEggDialog dialog(m_shell.document(), &owner);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    // Cancelling the file dialog drops the egg the dialog built, since it is taken only once a
    // name is chosen.
    const QString fileName = ChooseFileToSaveOrOverwrite(&owner, FileKind::Egg);
    if (fileName.isEmpty())
        return;
    if (Status saved = SaveEgg(fileName, dialog.takeEgg()); !saved) {
        m_shell.showFileFailure(fileName, saved);
        return;
    }
    m_shell.setStatus(UiText(kEggWrittenStatus).arg(fileName));
}

} // namespace hw::gui

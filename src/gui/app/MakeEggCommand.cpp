// "Make egg…" of the main window.

#include "app/MainWindow.h"
#include "app/MakeEggDialog.h"
#include "archives/ArchiveMessages.h"
#include "platform/ModalRunner.h"
#include "platform/UiTexts.h"
#include "platform/UserDialogs.h"

#include <QLabel>

namespace hw::gui {

void MainWindow::makeEgg()
{
    if (!m_state.documentOpen())
        return;
    // Eggs are made from V2 genomes only. Any other version gets an error box before the dialog
    // opens.
    if (m_state.document->version() != kGenomeV2) {
        ShowError(this, QString::fromLatin1(msg::kEggGenomeNotV2));
        return;
    }
    MakeEggDialog dialog(*m_state.document, this);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    const QString fileName = ChooseFileToSaveOrOverwrite(this, FileKind::Egg);
    // An empty name ends the command with nothing written.
    if (fileName.isEmpty())
        return;
    // A failed write shows the returned Status for that file. Only a successful write reaches the
    // status-bar message.
    if (Status saved = SaveEgg(fileName, dialog.takeEgg()); !saved) {
        showFileFailure(fileName, saved);
        return;
    }
    m_statusLabel->setText(QString::fromLatin1(kEggWrittenStatus).arg(fileName));
}

} // namespace hw::gui

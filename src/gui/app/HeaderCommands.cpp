// "Set header of selected genes…" and "Lock selected genes": one change for the headers of every
// selected gene, as one step of the document's history.

#include "app/MainWindow.h"
#include "editors/SetHeaderDialog.h"
#include "platform/ModalRunner.h"
#include "platform/UiTexts.h"

#include <QLabel>

namespace hw::gui {
namespace {

const QString& LockStepName()
{
    static const QString name = QStringLiteral("Lock selected genes");
    return name;
}

} // namespace

void MainWindow::setHeaderOfSelectedGenes()
{
    if (!m_state.documentOpen() || m_state.document->selectedCount() == 0)
        return;
    GenomeDocument& document = *m_state.document;
    SetHeaderDialog dialog(document.version(), document.selectedCount(), this);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    const std::size_t changed =
        document.changeSelectedHeaders(dialog.change(), QString::fromLatin1(kSetHeaderTitle));
    m_statusLabel->setText(
        QString::fromLatin1(kHeadersChangedStatus).arg(changed).arg(document.selectedCount()));
}

void MainWindow::lockSelectedGenes()
{
    if (!m_state.documentOpen() || m_state.document->selectedCount() == 0)
        return;
    GenomeDocument& document = *m_state.document;
    const std::size_t changed = document.changeSelectedHeaders(LockChange(), LockStepName());
    m_statusLabel->setText(
        QString::fromLatin1(kHeadersChangedStatus).arg(changed).arg(document.selectedCount()));
}

} // namespace hw::gui

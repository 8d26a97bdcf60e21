#include "app/MainWindow.h"
#include "family/FamilyWindow.h"
#include "platform/UserDialogs.h"

namespace hw::gui {

void MainWindow::openFolder()
{
    const QString folder = Dialogs().chooseFileToOpen(this, FileKind::GenomeFolder);
    if (folder.isEmpty())
        return;
    // A window of its own that goes when it is closed; it belongs to the main window so that it
    // goes with it too. Its compareWithParentsRequested stays unconnected until the editor has a
    // comparison window, which keeps "Compare with parents" disabled.
    auto* family = new FamilyWindow(this);
    family->setAttribute(Qt::WA_DeleteOnClose);
    connect(family, &FamilyWindow::openGenomeRequested, this, [this](const QString& fileName) {
        openFile(fileName);
        activateWindow();
    });
    family->show();
    family->readFolder(folder);
}

} // namespace hw::gui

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
    // goes with it too.
    auto* family = new FamilyWindow(this);
    family->setAttribute(Qt::WA_DeleteOnClose);
    connect(family, &FamilyWindow::openGenomeRequested, this, [this](const QString& fileName) {
        openFile(fileName);
        activateWindow();
    });
    connect(family, &FamilyWindow::compareWithParentsRequested, this,
            &MainWindow::compareWithParentFiles);
    family->show();
    family->readFolder(folder);
}

} // namespace hw::gui

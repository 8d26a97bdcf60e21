/*
 * Opens a FamilyWindow on a folder the user picks and connects its two requests. Opening a genome
 * goes through DocumentActions::openFile and then activates the main window. Comparing with
 * parents goes straight to ComparisonActions::compareWithParentFiles. This item is not tied to an
 * open document, so it has no offer.
 */
#include "gui/actions/FamilyActions.h"

#include "gui/actions/ActionMaking.h"
#include "gui/actions/ComparisonActions.h"
#include "gui/actions/DocumentActions.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/WindowShell.h"
#include "gui/family/FamilyWindow.h"
#include "gui/platform/UserDialogs.h"

#include <QAction>
#include <QMainWindow>

namespace hw::gui {

FamilyActions::FamilyActions(WindowShell& shell, DocumentActions& documents,
                             ComparisonActions& comparison)
    : QObject(&shell), m_shell(shell), m_documents(documents), m_comparison(comparison)
{
    openFolder = MakeAction(this, tr("Open &folder\u2026"), command::OpenFolder);
    connect(openFolder, &QAction::triggered, this, [this] { showFolder(); });
}

void FamilyActions::showFolder()
{
    QMainWindow& owner = m_shell.window();
    // An empty name means the user cancelled, and no window is made.
    const QString folder = Dialogs().chooseFileToOpen(&owner, FileKind::GenomeFolder);
    if (folder.isEmpty())
        return;
    // A window of its own that goes when it is closed; it belongs to the main window so that it
    // goes with it too.
    auto* family = new FamilyWindow(&owner);
    family->setAttribute(Qt::WA_DeleteOnClose);
    connect(family, &FamilyWindow::openGenomeRequested, this, [this](const QString& fileName) {
        // openFile may ask about the genome already open, and the main window is activated
        // afterwards whether or not the file opened.
        m_documents.openFile(fileName);
        m_shell.window().activateWindow();
    });
    connect(family, &FamilyWindow::compareWithParentsRequested, &m_comparison,
            &ComparisonActions::compareWithParentFiles);
    // The window is shown first and then given the folder to read.
    family->show();
    family->readFolder(folder);
}

} // namespace hw::gui

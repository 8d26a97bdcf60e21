/*
 * Builds the Edit menu's items around a QUndoGroup that follows the open document's undo stack. On
 * each document replacement the new document's stack joins the group and becomes active, so Undo
 * and Redo act on it. On each state change the header items are enabled only while genes are
 * selected. Header changes go through the document's changeSelectedHeaders, whose count of changed
 * genes is reported in the status bar beside the selection's size.
 */
#include "gui/actions/EditActions.h"

#include "gui/actions/ActionMaking.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/WindowShell.h"
#include "gui/browsers/BrowserStack.h"
#include "gui/browsers/GeneBrowser.h"
#include "gui/editors/SetHeaderDialog.h"
#include "gui/platform/ModalRunner.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QAction>
#include <QMainWindow>
#include <QUndoGroup>

namespace hw::gui {

EditActions::EditActions(WindowShell& shell)
    : QObject(&shell), m_shell(shell), m_history(new QUndoGroup(this))
{
    // Undo and redo name the step they take back or make again.
    undo = m_history->createUndoAction(this, tr("&Undo"));
    undo->setData(command::Undo);
    undo->setShortcut(QKeySequence::Undo);
    redo = m_history->createRedoAction(this, tr("&Redo"));
    redo->setData(command::Redo);
    // Redo gets two fixed keys, so both Ctrl+Shift+Z and Ctrl+Y work on every platform.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    findGenes = MakeAction(this, UiText(kFindGenesItem), command::FindGenes);
    SetStandardKeys(findGenes, QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F));
    setHeader =
        MakeAction(this, tr("Set &header of selected genes\u2026"), command::SetHeaderOfSelected);
    lockSelected = MakeAction(this, tr("&Lock selected genes"), command::LockSelected);

    connect(findGenes, &QAction::triggered, this, [this] {
        // Find acts on whichever browser is shown; with none shown, the item does nothing.
        if (GeneBrowser* browser = m_shell.browsers().shownBrowser())
            browser->focusFind();
    });
    connect(setHeader, &QAction::triggered, this, [this] { setHeaderOfSelectedGenes(); });
    connect(lockSelected, &QAction::triggered, this, [this] { lockSelectedGenes(); });
    connect(&shell, &WindowShell::documentReplaced, this, [this] { followDocument(); });
    connect(&shell, &WindowShell::documentStateChanged, this, [this] { offer(); });
    offer();
}

void EditActions::followDocument()
{
    if (m_shell.documentOpen()) {
        QUndoStack& history = m_shell.document().history();
        // The new document's history joins the group and is made active, so Undo and Redo name its
        // steps.
        m_history->addStack(&history);
        m_history->setActiveStack(&history);
    }
    offer();
}

void EditActions::offer()
{
    const bool isOpen = m_shell.documentOpen();
    OfferWhileOpen({findGenes, setHeader, lockSelected}, isOpen);
    if (isOpen) {
        // These items follow the selection only as often as documentStateChanged is emitted.
        const bool selected = m_shell.document().selectedCount() > 0;
        setHeader->setEnabled(selected);
        lockSelected->setEnabled(selected);
    }
}

void EditActions::setHeaderOfSelectedGenes()
{
    // The offer's rule is checked again: no document or no selection means nothing to change.
    if (!m_shell.documentOpen() || m_shell.document().selectedCount() == 0)
        return;
    GenomeDocument& document = m_shell.document();
    SetHeaderDialog dialog(document.version(), document.selectedCount(), &m_shell.window());
    // Any result but Accepted, such as Cancel, leaves every header as it was.
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    showHeadersChanged(document.changeSelectedHeaders(dialog.change(), UiText(kSetHeaderTitle)));
}

void EditActions::lockSelectedGenes()
{
    if (!m_shell.documentOpen() || m_shell.document().selectedCount() == 0)
        return;
    showHeadersChanged(
        m_shell.document().changeSelectedHeaders(LockChange(), tr("Lock selected genes")));
}

void EditActions::showHeadersChanged(std::size_t changed)
{
    // The changed count fills the first placeholder and the selected count the second: with 3 of 5
    // selected genes changed, the text gets 3, then 5.
    m_shell.setStatus(
        UiText(kHeadersChangedStatus).arg(changed).arg(m_shell.document().selectedCount()));
}

} // namespace hw::gui

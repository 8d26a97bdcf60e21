#pragma once

#include <QObject>

class QAction;

// "Repair from reference…": a genome damaged by a text-mode transfer lined up, gene by gene,
// against a sound genome of its version; and, when such a genome is opened, the offer to do it.
// The repair is one step of the history, and the damaged file is never written over: the
// repaired genome is saved to a file the user names.
namespace hw::gui {

class DocumentActions;
class WindowShell;

class RepairActions : public QObject {
    Q_OBJECT

public:
    RepairActions(WindowShell& shell, DocumentActions& documents);

    QAction* repairFromReference = nullptr;

    // Asks for the reference genome and repairs the open genome against it.
    void repair();

private:
    // Says once, when a damaged genome was opened, what the damage is, and offers the repair.
    void offerRepair();

    WindowShell& m_shell;
};

} // namespace hw::gui

#pragma once

#include <QObject>

class QAction;
class QUndoGroup;

// The Edit menu: undo and redo of the document's steps, finding genes in the shown browser, and
// one change for the headers of every selected gene.
namespace hw::gui {

class WindowShell;

class EditActions : public QObject {
    Q_OBJECT

public:
    explicit EditActions(WindowShell& shell);

    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* findGenes = nullptr;
    QAction* setHeader = nullptr;
    QAction* lockSelected = nullptr;

private:
    void followDocument();
    void offer();
    void setHeaderOfSelectedGenes();
    void lockSelectedGenes();
    void showHeadersChanged(std::size_t changed);

    WindowShell& m_shell;
    // The open document's history, which Undo and Redo follow; empty while none is open.
    QUndoGroup* m_history = nullptr;
};

} // namespace hw::gui

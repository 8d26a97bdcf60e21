#pragma once

#include <QObject>
#include <QPointer>

class QAction;

// The View menu's lists and the windows beside them: the genes listed by type, in file order or
// by organ; the Chemicals window; and "Check genome" (of the File menu), both of which show the
// gene they point at in the main window.
namespace hw::gui {

class WindowShell;

class ViewActions : public QObject {
    Q_OBJECT

public:
    explicit ViewActions(WindowShell& shell);

    QAction* listByGeneType = nullptr;
    QAction* listByFileOrder = nullptr;
    QAction* listByOrgan = nullptr;
    QAction* chemicals = nullptr;
    QAction* checkGenome = nullptr;

    // The Chemicals and "Check genome" windows while they are open, else nullptr.
    QWidget* chemicalsWindow() const { return m_chemicals; }
    QWidget* checkWindow() const { return m_check; }

private:
    void offer();
    void showChemicals();
    void showGenomeCheck();

    WindowShell& m_shell;
    QPointer<QWidget> m_chemicals;
    QPointer<QWidget> m_check;
};

} // namespace hw::gui

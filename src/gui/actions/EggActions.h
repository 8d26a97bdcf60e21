#pragma once

#include <QObject>

class QAction;

// "Make egg…": an egg of the open genome and, if the user chooses one, a father's.
namespace hw::gui {

class WindowShell;

class EggActions : public QObject {
    Q_OBJECT

public:
    explicit EggActions(WindowShell& shell);

    QAction* makeEgg = nullptr;

private:
    void makeAndSaveEgg();

    WindowShell& m_shell;
};

} // namespace hw::gui

#pragma once

#include "gui/pictures/PictureWindow.h"

#include <QObject>
#include <QPointer>

class QAction;

// The View menu's pictures: the brain map and the biochemistry graph of the open genome, each in
// a window of its own whose shapes, clicked, show their genes in the main window.
namespace hw::gui {

class WindowShell;

class PictureActions : public QObject {
    Q_OBJECT

public:
    explicit PictureActions(WindowShell& shell);

    QAction* brainMap = nullptr;
    QAction* biochemistry = nullptr;

    // The picture window of that kind, shown and raised (made the first time); nullptr while no
    // document is open.
    PictureWindow* showPicture(PictureKind kind);
    // The picture window of that kind now open, or nullptr.
    PictureWindow* pictureWindow(PictureKind kind) const
    {
        return kind == PictureKind::BrainMap ? m_brainMap : m_biochemistry;
    }

private:
    WindowShell& m_shell;
    QPointer<PictureWindow> m_brainMap;
    QPointer<PictureWindow> m_biochemistry;
};

} // namespace hw::gui

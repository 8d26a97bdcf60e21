#pragma once

#include <QObject>

class QAction;
class QWidget;

// The Help menu: "What's this?" for the field under the mouse, and the About box.
namespace hw::gui {

class HelpActions : public QObject {
    Q_OBJECT

public:
    explicit HelpActions(QWidget& window);

    QAction* whatsThis = nullptr;
    QAction* about = nullptr;
};

} // namespace hw::gui

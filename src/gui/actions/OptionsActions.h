#pragma once

#include <QObject>

class QAction;

// The Options menu: "Advanced mode always" and "Hex edit always", kept in the settings.
namespace hw::gui {

struct AppState;

class OptionsActions : public QObject {
    Q_OBJECT

public:
    OptionsActions(AppState& state, QObject* parent);

    QAction* advancedModeAlways = nullptr;
    QAction* hexEditAlways = nullptr;

    // Takes both options from the last run.
    void restore();

private:
    AppState& m_state;
};

} // namespace hw::gui

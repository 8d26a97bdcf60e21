/*
 * Two checkable options, each of whose toggles is written both to the shared AppState and to
 * EditorSettings. The constructor ticks them from AppState, and restore reloads both from the
 * settings.
 */
#include "gui/actions/OptionsActions.h"

#include "gui/actions/ActionMaking.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/platform/EditorSettings.h"
#include "gui/state/AppState.h"

#include <QAction>

namespace hw::gui {

OptionsActions::OptionsActions(AppState& state, QObject* parent) : QObject(parent), m_state(state)
{
    advancedModeAlways =
        MakeAction(this, tr("&Advanced mode always"), command::AdvancedModeAlways, true);
    hexEditAlways = MakeAction(this, tr("&Hex edit always"), command::HexEditAlways, true);
    connect(advancedModeAlways, &QAction::toggled, this, [this](bool on) {
        m_state.advancedModeAlways = on;
        EditorSettings::setAdvancedModeAlways(on);
    });
    connect(hexEditAlways, &QAction::toggled, this, [this](bool on) {
        m_state.hexEditAlways = on;
        EditorSettings::setHexEditAlways(on);
    });
    // Set after the connections: ticking an option that starts unchecked fires toggled, which also
    // writes the value to the settings.
    advancedModeAlways->setChecked(m_state.advancedModeAlways);
    hexEditAlways->setChecked(m_state.hexEditAlways);
}

void OptionsActions::restore()
{
    // Set without writing them back: the settings already hold them.
    const QSignalBlocker blockAdvanced(advancedModeAlways);
    const QSignalBlocker blockHex(hexEditAlways);
    // The blockers last until restore returns, so the toggled handlers do not run. That is why
    // AppState is assigned directly here.
    m_state.advancedModeAlways = EditorSettings::advancedModeAlways();
    m_state.hexEditAlways = EditorSettings::hexEditAlways();
    advancedModeAlways->setChecked(m_state.advancedModeAlways);
    hexEditAlways->setChecked(m_state.hexEditAlways);
}

} // namespace hw::gui

#include "browsers/GeneBrowser.h"

#include "app/AppState.h"

namespace hw::gui {

GeneBrowser::GeneBrowser(AppState& state, QWidget* parent) : QWidget(parent), m_state(state) {}

} // namespace hw::gui

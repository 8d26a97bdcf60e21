#pragma once

#include "gui/document/GenomeDocument.h"
#include "gui/state/GeneFilter.h"

#include <memory>

// The main window's state: the open document, the view and the two options, the gene list's
// filter choices, and the busy counter that both browsers raise while they update their own
// controls (so that the notifications this provokes are ignored).
namespace hw::gui {

// The View menu's choice of gene browser.
enum class ViewChoice { None, GeneList, GeneOrder, OrganTree };

struct AppState {
    ViewChoice viewChoice = ViewChoice::None;
    bool advancedModeAlways = false;
    bool hexEditAlways = false;
    int busyDepth = 0;
    GeneFilter filter;
    std::unique_ptr<GenomeDocument> document; // none while no document is open

    bool documentOpen() const { return document != nullptr; }
    bool documentModified() const { return document && document->isModified(); }
};

// Raises the busy counter for its lifetime.
class BusyScope {
public:
    explicit BusyScope(AppState& state) : m_state(state) { ++m_state.busyDepth; }
    ~BusyScope() { --m_state.busyDepth; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    AppState& m_state;
};

} // namespace hw::gui

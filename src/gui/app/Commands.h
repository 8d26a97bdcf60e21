#pragma once

// Menu command ids. They are the ids the menus have always used; tests find menu items by them.
namespace hw::gui::command {

enum : int {
    NewV1 = 40001,
    NewV2 = 40002,
    Open = 40003,
    Exit = 40004,
    AdvancedModeAlways = 40005,
    HexEditAlways = 40006,
    About = 40007,
    Close = 40008,
    Reload = 40009,
    Save = 40010,
    SaveAs = 40011,
    SearchFirst = 40012, // 40012 to 40017: search for the six named genes, in menu order
    SearchLast = 40017,
    InjectFirst = 40030, // 40030 to 40035: inject them
    InjectLast = 40035,
    ListByGeneType = 1031,
    ListByFileOrder = 40036,
    Undo = 40040,
    Redo = 40041,
    FindGenes = 40042,
    WhatsThis = 40043,
    ClearRecentFiles = 40044,
    RecentFirst = 40050, // 40050 to 40057: the recent files, latest first
    RecentLast = 40057,
};

} // namespace hw::gui::command

#pragma once

// The ids the menu items have always had. Each item's action carries its id as its data, so that
// tests and scripts can find an item whatever its text; nothing is routed by them.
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
    OpenFolder = 40050, // a folder of genomes as a family
    CompareWith = 40060,
    CompareWithParents = 40061,
    BrainMap = 40070,
    BiochemistryGraph = 40071,
    MakeEgg = 40080,
    // The organ view, the Chemicals window and the genome check.
    ListByOrgan = 40090,
    Chemicals = 40091,
    CheckGenome = 40092,
    RepairFromReference = 40093,
    // Gene notes and the headers of many genes.
    OpenNotes = 40210,
    SaveNotes = 40211,
    SaveNotesAs = 40212,
    SetHeaderOfSelected = 40213,
    LockSelected = 40214,
    ShowNotesPanel = 40215,
    FindGenes = 40042,
    WhatsThis = 40043,
    ClearRecentFiles = 40044,
    RecentFirst = 40100, // 40100 to 40107: the recent files, latest first
    RecentLast = 40107,
};

} // namespace hw::gui::command

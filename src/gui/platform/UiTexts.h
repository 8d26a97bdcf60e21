#pragma once

// The editor's own words: captions, messages and questions of its boxes, and what it writes on
// the status bar. The texts of the core's findings and failures stay with the core (its
// *Messages.h files); these are the ones only the editor shows.
namespace hw::gui {

// Boxes of any part of the editor.
inline constexpr const char* kErrorCaption = "Error";
inline constexpr const char* kOopsCaption = "Oops";

// Choosing a file to write.
inline constexpr const char* kGenomeFileExistsQuestion = "The genome file exists, overwrite ?";
inline constexpr const char* kExportFileExistsQuestion = "The export file exists, overwrite ?";
inline constexpr const char* kPathDoesNotExist =
    "%1\nPath does not exist.\nCheck the path and try again.";
inline constexpr const char* kGenomeFileDialogTitle = "Select Vivacules genome file";
inline constexpr const char* kGenomeFileFilter = "Vivacules genome file (*.gen)";
inline constexpr const char* kExportFileDialogTitle = "Select Vivacules genome export file";
inline constexpr const char* kExportFileFilter = "Vivacules genome export file (*.gex)";

// Closing, reloading and saving the open genome.
inline constexpr const char* kClosingCaption = "Closing current file";
inline constexpr const char* kSaveChangesQuestion = "Do you want to save your changes ?";
inline constexpr const char* kReloadingCaption = "Reloading file";
inline constexpr const char* kLoseChangesQuestion = "You will loose your changes! Continue ?";
// The status bar after a failed read or write: "<file>: <why>", then " (<detail>)" if any.
inline constexpr const char* kFileFailureStatus = "%1: %2";
inline constexpr const char* kFileFailureDetail = " (%1)";

// Before writing genes that will not read back as written.
inline constexpr const char* kReadBackCaption = "Genes will not read back";
inline constexpr const char* kReadBackIntro = "These genes will not read back as they are written:";
inline constexpr const char* kReadBackGeneLine = "gene %1, %2: %3";
inline constexpr const char* kReadBackMore = "... and %1 more.";
inline constexpr const char* kReadBackQuestion = "Write the file anyway?";

// Editing a gene: genes the editor cannot handle, and genes that do not fit their kind.
inline constexpr const char* kDispatchCaption = "Ooops";
inline constexpr const char* kCannotHandleGene =
    "This version of \"Helixwright\" can not handle the\nselected gene! Please wait for the next "
    "version.";
inline constexpr const char* kNotInVersionContinue = "\nContinue anyway?";
inline constexpr const char* kLengthMismatchContinue = "\nContinue anyway ?";
inline constexpr const char* kNoDescriptionContinue = " Continue anyway ?";

// Creating a gene.
inline constexpr const char* kCannotHandleType =
    "This version of \"Helixwright\" can not handle\ngenes of selected type! Please wait for the "
    "next version.";
inline constexpr const char* kCannotCreateType =
    "This version of \"Helixwright\" can not create\ngenes of selected type! Please wait for the "
    "next version.";
inline constexpr const char* kNoFreeIds = "Could not find free sub type numbers";

// Menu items the editor adds to its menus.
inline constexpr const char* kFindGenesItem = "&Find genes";
inline constexpr const char* kWhatsThisItem = "What's &this?";
inline constexpr const char* kRecentFilesMenu = "Recent files";
inline constexpr const char* kClearRecentFilesItem = "Clear recent files";

// The status bar after a command that wrote or merged genes.
inline constexpr const char* kExportedOneStatus = "%1 gene written to %2";
inline constexpr const char* kExportedStatus = "%1 genes written to %2";
inline constexpr const char* kMergedStatus = "%1: %2 replaced, %3 appended";

// The editors' "advanced mode" box.
inline constexpr const char* kAdvancedModeHelp =
    "Unlocks the gene header and the fields that make the gene another gene (its organ, "
    "chemicals of identity, life stage...). Leave it off to change only how the gene behaves.";

// Finding genes in the lists.
inline constexpr const char* kFindGenesPlaceholder = "Find genes by description, type or header";
inline constexpr const char* kFindGenesHelp =
    "Lists the genes whose description, type, sub type or header contains what you type, "
    "whatever the filters choose (case does not matter). Esc clears it; Down or Return goes "
    "to the first gene found.";

} // namespace hw::gui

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

// Gene notes (".gno") beside the genome.
inline constexpr const char* kNotesFileExistsQuestion = "The notes file exists, overwrite ?";
inline constexpr const char* kNotesFileDialogTitle = "Select Vivacules gene notes file";
inline constexpr const char* kNotesFileFilter = "Vivacules gene notes file (*.gno)";
inline constexpr const char* kSaveNotesQuestion =
    "Do you want to save your changes to the gene notes ?";
inline constexpr const char* kNotesPanelTitle = "Gene notes";
inline constexpr const char* kNoteCaptionLabel = "caption";
inline constexpr const char* kNoteCommentLabel = "comment";
inline constexpr const char* kNoGeneForNotes = "No gene selected.";
inline constexpr const char* kRichCommentNote =
    "Rich text: its words are shown, and it is kept as it was unless you edit it.";
inline constexpr const char* kNotesSavedStatus = "Gene notes saved to %1";

// Setting the header of many genes.
inline constexpr const char* kSetHeaderTitle = "Set header of selected genes";
inline constexpr const char* kSetHeaderIntro =
    "Changes the header of the %1 selected genes in one step; Undo takes it back.";
inline constexpr const char* kSetHeaderFlags = "Flags";
inline constexpr const char* kSetHeaderLegend =
    "Partly ticked: leave as each gene has it. Ticked: set. Empty: clear.";
inline constexpr const char* kSetHeaderFields = "Set to";
inline constexpr const char* kHeadersChangedStatus = "%1 of %2 selected genes changed.";

} // namespace hw::gui

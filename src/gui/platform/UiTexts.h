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
inline constexpr const char* kGenomeFolderDialogTitle = "Select a folder of Vivacules genome files";

// Creature exports and eggs.
inline constexpr const char* kCreatureExportFilter = "Creature exports (*.exp)";
inline constexpr const char* kEggFileFilter = "Eggs (*.egg)";
inline constexpr const char* kEggFileDialogTitle = "Select Vivacules egg file";
inline constexpr const char* kEggFileExistsQuestion = "The egg file exists, overwrite ?";
inline constexpr const char* kCreatureExportCaption = "Creature export";
inline constexpr const char* kEggCaption = "Egg";
inline constexpr const char* kWhichEggGenome =
    "The egg holds two genomes. Which one do you want to open?";
inline constexpr const char* kEggMotherItem = "The mother's genome (%1)";
inline constexpr const char* kEggFatherItem = "The father's genome (%1)";
inline constexpr const char* kMakeEggTitle = "Make egg";

// Saving a genome onto a file that holds more than a genome, or something else.
inline constexpr const char* kWriteIntoExportQuestion =
    "\"%1\" is a creature export. Write the genome into it? Only the export's genome is "
    "replaced: the creature's brain, organs, chemistry and every other byte are kept.";
inline constexpr const char* kWhichEggGenomeToReplace =
    "The egg holds two genomes. Which one does the genome replace?";
inline constexpr const char* kWriteIntoEggQuestion =
    "\"%1\" is an egg. Write the genome into it in place of %2? Every other byte of the egg is "
    "kept: its sex, picture, monikers, description and any other genome.";
inline constexpr const char* kGeneExportFileName = "a gene export file";
inline constexpr const char* kEggMotherPlace = "the mother's genome (%1)";
inline constexpr const char* kEggFatherPlace = "the father's genome (%1)";
inline constexpr const char* kReplaceOtherKindQuestion =
    "\"%1\" is %2, not %3. Replace it with %3?";
inline constexpr const char* kNoExportToWriteInto =
    "There is no creature export \"%1\" to write the genome into. Creature exports are made by "
    "the game; to put a genome into a copy of one, use \"helixwright-cli replace\". To save the "
    "genome on its own, choose a name ending in \".gen\".";
inline constexpr const char* kNoEggToWriteInto =
    "There is no egg \"%1\" to write the genome into. To make one, use \"Make egg\" in the "
    "File menu. To save the genome on its own, choose a name ending in \".gen\".";
inline constexpr const char* kEggNoFather = "none: the egg hatches a clone";
inline constexpr const char* kEggDescriptionNotStorable =
    "The description holds a character an egg cannot store.";
inline constexpr const char* kEggWrittenStatus = "%1: egg written";

// Closing, reloading and saving the open genome.
inline constexpr const char* kClosingCaption = "Closing current file";
inline constexpr const char* kSaveChangesQuestion = "Do you want to save your changes ?";
inline constexpr const char* kReloadingCaption = "Reloading file";
inline constexpr const char* kLoseChangesQuestion = "You will loose your changes! Continue ?";
// The status bar after a failed read or write: "<file>: <why>", then " (<detail>)" if any.
inline constexpr const char* kFileFailureStatus = "%1: %2";
inline constexpr const char* kFileFailureDetail = " (%1)";
// A genome read for a comparison that cannot be used: its role, its file, the reason.
inline constexpr const char* kComparedGenomeFailure = "%1 \"%2\": %3";
inline constexpr const char* kMotherGenomeRole = "The mother's genome";
inline constexpr const char* kFatherGenomeRole = "The father's genome";
inline constexpr const char* kComparedGenomeRole = "The genome to compare with";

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

// The Family window: a folder of genomes as a family.
inline constexpr const char* kFamilyWindowTitle = "Family";
inline constexpr const char* kFamilyColumns[] = {
    "Moniker", "Species", "Mother",    "Father",  "Generation", "Genes",
    "Mutated", "New",     "Duplicate", "Missing", "Crossovers",
};
inline constexpr const char* kFamilyParentNotInFolder = "not in the folder";
inline constexpr const char* kFamilySubfolders = "Include subfolders";
inline constexpr const char* kFamilyPedigree = "Pedigree";
inline constexpr const char* kFamilyExportPedigree = "Export pedigree...";
inline constexpr const char* kFamilyCancel = "Cancel";
inline constexpr const char* kFamilyClose = "Close";
inline constexpr const char* kFamilyCompareWithParents = "Compare with parents";
inline constexpr const char* kFamilyReading = "Reading %1 ...";
// "%1 genomes" and, when there are any, ", %2 unreadable".
inline constexpr const char* kFamilyGenomes = "%1 genomes";
inline constexpr const char* kFamilyUnreadable = ", %1 unreadable";
// Comparing the open genome with another genome or with its parents.
inline constexpr const char* kMotherFileDialogTitle = "Select the mother's genome file";
inline constexpr const char* kFatherFileDialogTitle = "Select the father's genome file";
inline constexpr const char* kGenomeComparisonTitle = "Comparison with %1";
inline constexpr const char* kParentsComparisonTitle = "Comparison with the parents %1 and %2";
inline constexpr const char* kHideGenusGene = "hide the genus gene";
inline constexpr const char* kHideHeaderOnlyChanges = "hide header-only changes";
inline constexpr const char* kApplyToOpenGenome = "Apply to the open genome";
inline constexpr const char* kCrossoversCount = "crossovers: %1";
// The brain map and the biochemistry graph.
inline constexpr const char* kBrainMapItem = "&Brain map";
inline constexpr const char* kBiochemistryItem = "Bio&chemistry graph";
inline constexpr const char* kBrainMapTitle = "Brain map - %1";
inline constexpr const char* kBiochemistryTitle = "Biochemistry graph - %1";
inline constexpr const char* kUntitledGenome = "new genome";
inline constexpr const char* kExportPictureButton = "Export...";
inline constexpr const char* kFitPictureButton = "Fit";
inline constexpr const char* kCancelLayoutButton = "Cancel";
inline constexpr const char* kLayingOutPicture = "Laying out the picture...";
inline constexpr const char* kAllChemicals = "all chemicals";
inline constexpr const char* kAroundChemical = "Around:";
inline constexpr const char* kPictureFileExistsQuestion = "The picture file exists, overwrite ?";
inline constexpr const char* kPictureFileDialogTitle = "Export picture";
inline constexpr const char* kPictureFileFilter = "SVG picture (*.svg);;PNG picture (*.png)";
// The organ view, the Chemicals window and the genome check window.
inline constexpr const char* kBeforeFirstOrganHeading = "before the first organ";
inline constexpr const char* kOrganColumnTitles[] = {"gene nr", "gene", "id", "organ data"};
inline constexpr const char* kEditGeneButton = "Edit gene";
inline constexpr const char* kDeleteGeneButton = "Delete gene";
inline constexpr const char* kSelectGeneButton = "Select";
inline constexpr const char* kDeselectGeneButton = "Deselect";
inline constexpr const char* kMoveGeneUp = "Move gene up";
inline constexpr const char* kMoveGeneDown = "Move gene down";
// The status bar after a move in the organ view that changed where genes act: the gene moved
// (its number, then the organs before and after) or how many others it took along.
inline constexpr const char* kMovedToOrgan = "Gene %1 moved from %2 to %3.";
inline constexpr const char* kMoveTookGenes = "The move took %n gene(s) to another organ.";
// An organ as the status bar names it: "body organ id 5 (gene 30)"; a gene before every organ.
inline constexpr const char* kOrganOfGene = "organ id %1 (gene %2)";
inline constexpr const char* kNoOrgan = "no organ";
inline constexpr const char* kOrganCount = "%1 organs";
inline constexpr const char* kChemicalsTitle = "Chemicals";
inline constexpr const char* kChemicalColumnTitles[] = {"chemical",  "half-life", "initial",
                                                        "emitters",  "receptors", "reactions",
                                                        "instincts", "stimuli"};
inline constexpr const char* kNoChemicals = "No gene refers to a chemical.";
inline constexpr const char* kCheckGenomeTitle = "Check genome";
inline constexpr const char* kCheckColumnTitles[] = {"gene", "code", "text"};
inline constexpr const char* kGenomeWideFinding = "genome";
inline constexpr const char* kCheckClean = "The check finds nothing.";
inline constexpr const char* kCheckCount = "%n finding(s).";
// Gene notes (".gno") beside the genome.
inline constexpr const char* kNotesFileExistsQuestion = "The notes file exists, overwrite ?";
inline constexpr const char* kNotesFileDialogTitle = "Select Vivacules gene notes file";
inline constexpr const char* kNotesFileFilter = "Vivacules gene notes file (*.gno)";
inline constexpr const char* kSaveNotesQuestion =
    "Do you want to save your changes to the gene notes ?";
inline constexpr const char* kNotesPanelTitle = "Gene notes";
inline constexpr const char* kNotesModifiedTitle = " [gene notes *]";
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
// Menu items the editor adds to its menus.
inline constexpr const char* kFindGenesItem = "&Find genes";
inline constexpr const char* kWhatsThisItem = "What's &this?";
inline constexpr const char* kRecentFilesMenu = "Recent f&iles";
inline constexpr const char* kClearRecentFilesItem = "&Clear recent files";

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

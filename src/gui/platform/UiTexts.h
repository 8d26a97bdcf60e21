/*
 * Holds the editor's own texts as named constants in the "UiTexts" translation context.
 * QT_TRANSLATE_NOOP only marks each literal for Qt's translation tools and leaves the plain
 * English string, so each constant is an untranslated pointer; the text is translated where it is
 * shown, by passing it to UiText, whose context must stay "UiTexts". Being inline constexpr, each
 * constant has one definition shared by every file that includes the header. Qt finds a
 * translation by context and exact source text, so changing any character of a text, spaces and
 * line breaks included, leaves its existing translations unused.
 */
#pragma once

#include <QtGlobal>

// The editor's own words: captions, messages and questions of its boxes, and what it writes on
// the status bar. The texts of the core's findings and failures stay with the core (its
// *Messages.h files); these are the ones only the editor shows.
namespace hw::gui {

// Boxes of any part of the editor.
inline constexpr const char* kErrorCaption = QT_TRANSLATE_NOOP("UiTexts", "Error");
// kDispatchCaption's "Ooops" is a different source text, so each caption has its own translation;
// ChooseFileToSaveOrOverwrite puts this one on every overwrite question it asks.
inline constexpr const char* kOopsCaption = QT_TRANSLATE_NOOP("UiTexts", "Oops");

// Choosing a file to write.
inline constexpr const char* kGenomeFileExistsQuestion =
    QT_TRANSLATE_NOOP("UiTexts", "The genome file exists, overwrite ?");
// ChooseFileToSaveOrOverwrite asks this for a gene export and for every kind it does not give its
// own question (all but genome, picture, egg and notes), when the existing file already holds what
// that kind writes.
inline constexpr const char* kExportFileExistsQuestion =
    QT_TRANSLATE_NOOP("UiTexts", "The export file exists, overwrite ?");
// %1 takes the path, set on a line of its own above the two lines of advice.
inline constexpr const char* kPathDoesNotExist =
    QT_TRANSLATE_NOOP("UiTexts", "%1\nPath does not exist.\nCheck the path and try again.");
inline constexpr const char* kGenomeFileDialogTitle =
    QT_TRANSLATE_NOOP("UiTexts", "Select Vivacules genome file");
// In a file dialog filter the patterns in parentheses are what Qt matches files against, so a
// translation may reword the name but must keep "(*.gen)" exactly; the same holds for every filter
// text in this header.
inline constexpr const char* kGenomeFileFilter =
    QT_TRANSLATE_NOOP("UiTexts", "Vivacules genome file (*.gen)");
inline constexpr const char* kExportFileDialogTitle =
    QT_TRANSLATE_NOOP("UiTexts", "Select Vivacules genome export file");
inline constexpr const char* kExportFileFilter =
    QT_TRANSLATE_NOOP("UiTexts", "Vivacules genome export file (*.gex)");
inline constexpr const char* kGenomeFolderDialogTitle =
    QT_TRANSLATE_NOOP("UiTexts", "Select a folder of Vivacules genome files");

// Creature exports and eggs.
inline constexpr const char* kCreatureExportFilter =
    QT_TRANSLATE_NOOP("UiTexts", "Creature exports (*.exp)");
inline constexpr const char* kEggFileFilter = QT_TRANSLATE_NOOP("UiTexts", "Eggs (*.egg)");
inline constexpr const char* kEggFileDialogTitle =
    QT_TRANSLATE_NOOP("UiTexts", "Select Vivacules egg file");
inline constexpr const char* kEggFileExistsQuestion =
    QT_TRANSLATE_NOOP("UiTexts", "The egg file exists, overwrite ?");
inline constexpr const char* kCreatureExportCaption =
    QT_TRANSLATE_NOOP("UiTexts", "Creature export");
inline constexpr const char* kEggCaption = QT_TRANSLATE_NOOP("UiTexts", "Egg");
// Its list items are kEggMotherItem and kEggFatherItem, each with a %1 filled for its genome.
inline constexpr const char* kWhichEggGenome =
    QT_TRANSLATE_NOOP("UiTexts", "The egg holds two genomes. Which one do you want to open?");
// Capitalised to stand alone as a list item; kEggMotherPlace is the lowercase form that fits
// inside a sentence, such as the %2 of kWriteIntoEggQuestion.
inline constexpr const char* kEggMotherItem =
    QT_TRANSLATE_NOOP("UiTexts", "The mother's genome (%1)");
inline constexpr const char* kEggFatherItem =
    QT_TRANSLATE_NOOP("UiTexts", "The father's genome (%1)");
// kNoEggToWriteInto quotes "Make egg" by name, so the translations of the two texts have to agree
// for the advice to point at the right menu item.
inline constexpr const char* kMakeEggTitle = QT_TRANSLATE_NOOP("UiTexts", "Make egg");

// Saving a genome onto a file that holds more than a genome, or something else.
inline constexpr const char* kWriteIntoExportQuestion = QT_TRANSLATE_NOOP(
    "UiTexts", "\"%1\" is a creature export. Write the genome into it? Only the export's genome is "
               "replaced: the creature's brain, organs, chemistry and every other byte are kept.");
inline constexpr const char* kWhichEggGenomeToReplace =
    QT_TRANSLATE_NOOP("UiTexts", "The egg holds two genomes. Which one does the genome replace?");
// %1 takes the file name and %2 the genome replaced, a lowercase phrase such as kEggMotherPlace or
// kEggFatherPlace.
inline constexpr const char* kWriteIntoEggQuestion = QT_TRANSLATE_NOOP(
    "UiTexts",
    "\"%1\" is an egg. Write the genome into it in place of %2? Every other byte of the egg is "
    "kept: its sex, picture, monikers, description and any other genome.");
// Fills %3 of kReplaceOtherKindQuestion for gene exports: ChooseFileToSaveOrOverwrite counts a
// gene export as genome content, so the content's own name would call it a genome.
inline constexpr const char* kGeneExportFileName =
    QT_TRANSLATE_NOOP("UiTexts", "a gene export file");
inline constexpr const char* kEggMotherPlace =
    QT_TRANSLATE_NOOP("UiTexts", "the mother's genome (%1)");
inline constexpr const char* kEggFatherPlace =
    QT_TRANSLATE_NOOP("UiTexts", "the father's genome (%1)");
// %3 appears twice and QString::arg fills every copy of the lowest number left. Example: a picture
// chosen over "a.egg" gives %1 "a.egg", %2 the egg content's name, and the picture content's name
// in both places of %3.
inline constexpr const char* kReplaceOtherKindQuestion =
    QT_TRANSLATE_NOOP("UiTexts", "\"%1\" is %2, not %3. Replace it with %3?");
// %1 is the file name; the quoted command and the ".gen" ending are things the user types, so a
// translation keeps them as they are.
inline constexpr const char* kNoExportToWriteInto = QT_TRANSLATE_NOOP(
    "UiTexts",
    "There is no creature export \"%1\" to write the genome into. Creature exports are made by "
    "the game; to put a genome into a copy of one, use \"helixwright-cli replace\". To save the "
    "genome on its own, choose a name ending in \".gen\".");
// %1 is the file name; "Make egg" and "File" name menu items, so they follow those items'
// translations.
inline constexpr const char* kNoEggToWriteInto = QT_TRANSLATE_NOOP(
    "UiTexts",
    "There is no egg \"%1\" to write the genome into. To make one, use \"Make egg\" in the "
    "File menu. To save the genome on its own, choose a name ending in \".gen\".");
inline constexpr const char* kEggNoFather =
    QT_TRANSLATE_NOOP("UiTexts", "none: the egg hatches a clone");
inline constexpr const char* kEggDescriptionNotStorable =
    QT_TRANSLATE_NOOP("UiTexts", "The description holds a character an egg cannot store.");
// Shaped like kFileFailureStatus: the subject in %1, then a colon and what happened.
inline constexpr const char* kEggWrittenStatus = QT_TRANSLATE_NOOP("UiTexts", "%1: egg written");

// Closing, reloading and saving the open genome.
inline constexpr const char* kClosingCaption = QT_TRANSLATE_NOOP("UiTexts", "Closing current file");
inline constexpr const char* kSaveChangesQuestion =
    QT_TRANSLATE_NOOP("UiTexts", "Do you want to save your changes ?");
inline constexpr const char* kReloadingCaption = QT_TRANSLATE_NOOP("UiTexts", "Reloading file");
inline constexpr const char* kLoseChangesQuestion =
    QT_TRANSLATE_NOOP("UiTexts", "You will loose your changes! Continue ?");
// The status bar after a failed read or write: "<file>: <why>", then " (<detail>)" if any.
inline constexpr const char* kFileFailureStatus = QT_TRANSLATE_NOOP("UiTexts", "%1: %2");
// Starts with a space so it joins the status text directly. Example: file "a.gen", reason R and
// detail D give "a.gen: R (D)".
inline constexpr const char* kFileFailureDetail = QT_TRANSLATE_NOOP("UiTexts", " (%1)");
// A genome read for a comparison that cannot be used: its role, its file, the reason.
inline constexpr const char* kComparedGenomeFailure = QT_TRANSLATE_NOOP("UiTexts", "%1 \"%2\": %3");
// One of these four roles fills %1 of kComparedGenomeFailure. Example: the mother's file "m.gen"
// with reason R gives "The mother's genome "m.gen": R".
inline constexpr const char* kMotherGenomeRole =
    QT_TRANSLATE_NOOP("UiTexts", "The mother's genome");
inline constexpr const char* kFatherGenomeRole =
    QT_TRANSLATE_NOOP("UiTexts", "The father's genome");
inline constexpr const char* kComparedGenomeRole =
    QT_TRANSLATE_NOOP("UiTexts", "The genome to compare with");
inline constexpr const char* kReferenceGenomeRole =
    QT_TRANSLATE_NOOP("UiTexts", "The reference genome");

// Before writing genes that will not read back as written.
inline constexpr const char* kReadBackCaption =
    QT_TRANSLATE_NOOP("UiTexts", "Genes will not read back");
// Each gene listed after it is a kReadBackGeneLine: filled with 12, X and Y it reads "gene 12, X:
// Y".
inline constexpr const char* kReadBackIntro =
    QT_TRANSLATE_NOOP("UiTexts", "These genes will not read back as they are written:");
inline constexpr const char* kReadBackGeneLine = QT_TRANSLATE_NOOP("UiTexts", "gene %1, %2: %3");
// %1 takes the count of genes left out of the list; QString::arg fills it, so this text has no
// plural forms.
inline constexpr const char* kReadBackMore = QT_TRANSLATE_NOOP("UiTexts", "... and %1 more.");
inline constexpr const char* kReadBackQuestion =
    QT_TRANSLATE_NOOP("UiTexts", "Write the file anyway?");

// Editing a gene: genes the editor cannot handle, and genes that do not fit their kind.
inline constexpr const char* kDispatchCaption = QT_TRANSLATE_NOOP("UiTexts", "Ooops");
inline constexpr const char* kCannotHandleGene = QT_TRANSLATE_NOOP(
    "UiTexts",
    "This version of \"Helixwright\" can not handle the\nselected gene! Please wait for the next "
    "version.");
// Begins with a line break, so it reads as a tail under another message; kLengthMismatchContinue
// differs only by the space before the question mark and is a separate translation.
inline constexpr const char* kNotInVersionContinue =
    QT_TRANSLATE_NOOP("UiTexts", "\nContinue anyway?");
inline constexpr const char* kLengthMismatchContinue =
    QT_TRANSLATE_NOOP("UiTexts", "\nContinue anyway ?");
// Starts with a space rather than a line break, so it continues the last line of the text it
// follows.
inline constexpr const char* kNoDescriptionContinue =
    QT_TRANSLATE_NOOP("UiTexts", " Continue anyway ?");

// Creating a gene.
inline constexpr const char* kCannotHandleType = QT_TRANSLATE_NOOP(
    "UiTexts",
    "This version of \"Helixwright\" can not handle\ngenes of selected type! Please wait for the "
    "next version.");
// Differs from kCannotHandleType only in "create"; its line breaks are part of the text, so a
// translation places its own.
inline constexpr const char* kCannotCreateType = QT_TRANSLATE_NOOP(
    "UiTexts",
    "This version of \"Helixwright\" can not create\ngenes of selected type! Please wait for the "
    "next version.");
inline constexpr const char* kNoFreeIds =
    QT_TRANSLATE_NOOP("UiTexts", "Could not find free sub type numbers");

// The Family window: a folder of genomes as a family.
inline constexpr const char* kFamilyWindowTitle = QT_TRANSLATE_NOOP("UiTexts", "Family");
// Twelve headings, in the order they stand here; being one array, its length changes with each
// heading added or removed.
inline constexpr const char* kFamilyColumns[] = {
    QT_TRANSLATE_NOOP("UiTexts", "Moniker"),    QT_TRANSLATE_NOOP("UiTexts", "Species"),
    QT_TRANSLATE_NOOP("UiTexts", "Mother"),     QT_TRANSLATE_NOOP("UiTexts", "Father"),
    QT_TRANSLATE_NOOP("UiTexts", "Generation"), QT_TRANSLATE_NOOP("UiTexts", "Genes"),
    QT_TRANSLATE_NOOP("UiTexts", "Damaged"),    QT_TRANSLATE_NOOP("UiTexts", "Mutated"),
    QT_TRANSLATE_NOOP("UiTexts", "New"),        QT_TRANSLATE_NOOP("UiTexts", "Duplicate"),
    QT_TRANSLATE_NOOP("UiTexts", "Missing"),    QT_TRANSLATE_NOOP("UiTexts", "Crossovers"),
};
// A creature whose genome file a text-mode transfer damaged, with how many genes it touched.
inline constexpr const char* kFamilyDamagedGene = QT_TRANSLATE_NOOP("UiTexts", "yes: 1 gene");
// The plural case, with one damaged gene taking kFamilyDamagedGene instead: two texts filled by
// QString::arg, not one %n plural text.
inline constexpr const char* kFamilyDamagedGenes = QT_TRANSLATE_NOOP("UiTexts", "yes: %1 genes");
inline constexpr const char* kFamilyParentNotInFolder =
    QT_TRANSLATE_NOOP("UiTexts", "not in the folder");
inline constexpr const char* kFamilySubfolders = QT_TRANSLATE_NOOP("UiTexts", "Include subfolders");
inline constexpr const char* kFamilyPedigree = QT_TRANSLATE_NOOP("UiTexts", "Pedigree");
inline constexpr const char* kFamilyExportPedigree =
    QT_TRANSLATE_NOOP("UiTexts", "Export pedigree...");
inline constexpr const char* kFamilyCancel = QT_TRANSLATE_NOOP("UiTexts", "Cancel");
inline constexpr const char* kFamilyClose = QT_TRANSLATE_NOOP("UiTexts", "Close");
inline constexpr const char* kFamilyCompareWithParents =
    QT_TRANSLATE_NOOP("UiTexts", "Compare with parents");
inline constexpr const char* kFamilyReading = QT_TRANSLATE_NOOP("UiTexts", "Reading %1 ...");
// "%1 genomes" and, when there are any, ", %2 unreadable".
inline constexpr const char* kFamilyGenomes = QT_TRANSLATE_NOOP("UiTexts", "%1 genomes");
// Example: 40 genomes with 2 unreadable read "40 genomes, 2 unreadable".
inline constexpr const char* kFamilyUnreadable = QT_TRANSLATE_NOOP("UiTexts", ", %1 unreadable");
// Comparing the open genome with another genome or with its parents.
inline constexpr const char* kMotherFileDialogTitle =
    QT_TRANSLATE_NOOP("UiTexts", "Select the mother's genome file");
inline constexpr const char* kFatherFileDialogTitle =
    QT_TRANSLATE_NOOP("UiTexts", "Select the father's genome file");
// Repairing a damaged genome.
inline constexpr const char* kReferenceFileDialogTitle =
    QT_TRANSLATE_NOOP("UiTexts", "Select a sound genome to repair from");
inline constexpr const char* kGenomeComparisonTitle =
    QT_TRANSLATE_NOOP("UiTexts", "Comparison with %1");
inline constexpr const char* kParentsComparisonTitle =
    QT_TRANSLATE_NOOP("UiTexts", "Comparison with the parents %1 and %2");
inline constexpr const char* kHideGenusGene = QT_TRANSLATE_NOOP("UiTexts", "hide the genus gene");
inline constexpr const char* kHideHeaderOnlyChanges =
    QT_TRANSLATE_NOOP("UiTexts", "hide header-only changes");
inline constexpr const char* kApplyToOpenGenome =
    QT_TRANSLATE_NOOP("UiTexts", "Apply to the open genome");
inline constexpr const char* kCrossoversCount = QT_TRANSLATE_NOOP("UiTexts", "crossovers: %1");
// The brain map and the biochemistry graph.
inline constexpr const char* kBrainMapItem = QT_TRANSLATE_NOOP("UiTexts", "&Brain map");
// & marks the next letter as the item's keyboard mnemonic and is not shown; a translation picks
// its own letter and keeps one & per item.
inline constexpr const char* kBiochemistryItem =
    QT_TRANSLATE_NOOP("UiTexts", "Bio&chemistry graph");
inline constexpr const char* kBrainMapTitle = QT_TRANSLATE_NOOP("UiTexts", "Brain map - %1");
inline constexpr const char* kBiochemistryTitle =
    QT_TRANSLATE_NOOP("UiTexts", "Biochemistry graph - %1");
inline constexpr const char* kUntitledGenome = QT_TRANSLATE_NOOP("UiTexts", "new genome");
inline constexpr const char* kExportPictureButton = QT_TRANSLATE_NOOP("UiTexts", "Export...");
inline constexpr const char* kFitPictureButton = QT_TRANSLATE_NOOP("UiTexts", "Fit");
// Same context and text as kFamilyCancel, so Qt's tools give both one translation; a different
// translation for one needs a different source text.
inline constexpr const char* kCancelLayoutButton = QT_TRANSLATE_NOOP("UiTexts", "Cancel");
inline constexpr const char* kLayingOutPicture =
    QT_TRANSLATE_NOOP("UiTexts", "Laying out the picture...");
inline constexpr const char* kAllChemicals = QT_TRANSLATE_NOOP("UiTexts", "all chemicals");
inline constexpr const char* kAroundChemical = QT_TRANSLATE_NOOP("UiTexts", "Around:");
inline constexpr const char* kPictureFileExistsQuestion =
    QT_TRANSLATE_NOOP("UiTexts", "The picture file exists, overwrite ?");
inline constexpr const char* kPictureFileDialogTitle =
    QT_TRANSLATE_NOOP("UiTexts", "Export picture");
// Two filters joined by ";;", the separator Qt's file dialogs split on; a translation keeps it and
// both patterns.
inline constexpr const char* kPictureFileFilter =
    QT_TRANSLATE_NOOP("UiTexts", "SVG picture (*.svg);;PNG picture (*.png)");
// The organ view, the Chemicals window and the genome check window.
inline constexpr const char* kBeforeFirstOrganHeading =
    QT_TRANSLATE_NOOP("UiTexts", "before the first organ");
// Four headings, in the order they stand here.
inline constexpr const char* kOrganColumnTitles[] = {
    QT_TRANSLATE_NOOP("UiTexts", "gene nr"), QT_TRANSLATE_NOOP("UiTexts", "gene"),
    QT_TRANSLATE_NOOP("UiTexts", "id"), QT_TRANSLATE_NOOP("UiTexts", "organ data")};
inline constexpr const char* kEditGeneButton = QT_TRANSLATE_NOOP("UiTexts", "Edit gene");
inline constexpr const char* kDeleteGeneButton = QT_TRANSLATE_NOOP("UiTexts", "Delete gene");
inline constexpr const char* kSelectGeneButton = QT_TRANSLATE_NOOP("UiTexts", "Select");
inline constexpr const char* kDeselectGeneButton = QT_TRANSLATE_NOOP("UiTexts", "Deselect");
inline constexpr const char* kMoveGeneUp = QT_TRANSLATE_NOOP("UiTexts", "Move gene up");
inline constexpr const char* kMoveGeneDown = QT_TRANSLATE_NOOP("UiTexts", "Move gene down");
// The status bar after a move in the organ view that changed where genes act: the gene moved
// (its number, then the organs before and after) or how many others it took along.
inline constexpr const char* kMovedToOrgan =
    QT_TRANSLATE_NOOP("UiTexts", "Gene %1 moved from %2 to %3.");
// A plural text: %n is Qt's count placeholder, replaced with the number given when the text is
// translated, which also picks the plural form, "1 gene" or "3 genes"; QString::arg does not fill
// %n.
inline constexpr const char* kMoveTookGenes =
    QT_TRANSLATE_N_NOOP("UiTexts", "The move took %n gene(s) to another organ.");
// An organ as the status bar names it: "body organ id 5 (gene 30)"; a gene before every organ.
inline constexpr const char* kOrganOfGene = QT_TRANSLATE_NOOP("UiTexts", "organ id %1 (gene %2)");
inline constexpr const char* kNoOrgan = QT_TRANSLATE_NOOP("UiTexts", "no organ");
inline constexpr const char* kOrganCount = QT_TRANSLATE_NOOP("UiTexts", "%1 organs");
inline constexpr const char* kChemicalsTitle = QT_TRANSLATE_NOOP("UiTexts", "Chemicals");
// Eight headings, in the order they stand here.
inline constexpr const char* kChemicalColumnTitles[] = {
    QT_TRANSLATE_NOOP("UiTexts", "chemical"),  QT_TRANSLATE_NOOP("UiTexts", "half-life"),
    QT_TRANSLATE_NOOP("UiTexts", "initial"),   QT_TRANSLATE_NOOP("UiTexts", "emitters"),
    QT_TRANSLATE_NOOP("UiTexts", "receptors"), QT_TRANSLATE_NOOP("UiTexts", "reactions"),
    QT_TRANSLATE_NOOP("UiTexts", "instincts"), QT_TRANSLATE_NOOP("UiTexts", "stimuli")};
inline constexpr const char* kNoChemicals =
    QT_TRANSLATE_NOOP("UiTexts", "No gene refers to a chemical.");
inline constexpr const char* kCheckGenomeTitle = QT_TRANSLATE_NOOP("UiTexts", "Check genome");
// Four headings, in the order they stand here.
inline constexpr const char* kCheckColumnTitles[] = {
    QT_TRANSLATE_NOOP("UiTexts", "gene"), QT_TRANSLATE_NOOP("UiTexts", "severity"),
    QT_TRANSLATE_NOOP("UiTexts", "code"), QT_TRANSLATE_NOOP("UiTexts", "text")};
inline constexpr const char* kGenomeWideFinding = QT_TRANSLATE_NOOP("UiTexts", "genome");
inline constexpr const char* kCheckClean = QT_TRANSLATE_NOOP("UiTexts", "The check finds nothing.");
// Another %n plural text; kCheckClean covers the check with no findings.
inline constexpr const char* kCheckCount = QT_TRANSLATE_N_NOOP("UiTexts", "%n finding(s).");
// Gene notes (".gno") beside the genome.
inline constexpr const char* kNotesFileExistsQuestion =
    QT_TRANSLATE_NOOP("UiTexts", "The notes file exists, overwrite ?");
inline constexpr const char* kNotesFileDialogTitle =
    QT_TRANSLATE_NOOP("UiTexts", "Select Vivacules gene notes file");
inline constexpr const char* kNotesFileFilter =
    QT_TRANSLATE_NOOP("UiTexts", "Vivacules gene notes file (*.gno)");
inline constexpr const char* kSaveNotesQuestion =
    QT_TRANSLATE_NOOP("UiTexts", "Do you want to save your changes to the gene notes ?");
inline constexpr const char* kNotesPanelTitle = QT_TRANSLATE_NOOP("UiTexts", "Gene notes");
// Starts with a space so it can be appended directly to a window title.
inline constexpr const char* kNotesModifiedTitle = QT_TRANSLATE_NOOP("UiTexts", " [gene notes *]");
inline constexpr const char* kNoteCaptionLabel = QT_TRANSLATE_NOOP("UiTexts", "caption");
inline constexpr const char* kNoteCommentLabel = QT_TRANSLATE_NOOP("UiTexts", "comment");
inline constexpr const char* kNoGeneForNotes = QT_TRANSLATE_NOOP("UiTexts", "No gene selected.");
inline constexpr const char* kRichCommentNote = QT_TRANSLATE_NOOP(
    "UiTexts", "Rich text: its words are shown, and it is kept as it was unless you edit it.");
inline constexpr const char* kNotesSavedStatus =
    QT_TRANSLATE_NOOP("UiTexts", "Gene notes saved to %1");

// Setting the header of many genes.
inline constexpr const char* kSetHeaderTitle =
    QT_TRANSLATE_NOOP("UiTexts", "Set header of selected genes");
// %1 takes the number of selected genes.
inline constexpr const char* kSetHeaderIntro = QT_TRANSLATE_NOOP(
    "UiTexts", "Changes the header of the %1 selected genes in one step; Undo takes it back.");
inline constexpr const char* kSetHeaderFlags = QT_TRANSLATE_NOOP("UiTexts", "Flags");
inline constexpr const char* kSetHeaderLegend = QT_TRANSLATE_NOOP(
    "UiTexts", "Partly ticked: leave as each gene has it. Ticked: set. Empty: clear.");
inline constexpr const char* kSetHeaderFields = QT_TRANSLATE_NOOP("UiTexts", "Set to");
// %1 and %2 are two counts; filled with 3 and 5 it reads "3 of 5 selected genes changed."
inline constexpr const char* kHeadersChangedStatus =
    QT_TRANSLATE_NOOP("UiTexts", "%1 of %2 selected genes changed.");
// Menu items the editor adds to its menus.
inline constexpr const char* kFindGenesItem = QT_TRANSLATE_NOOP("UiTexts", "&Find genes");
inline constexpr const char* kWhatsThisItem = QT_TRANSLATE_NOOP("UiTexts", "What's &this?");
// The & sits on the "i", so the mnemonic is I, not the first letter.
inline constexpr const char* kRecentFilesMenu = QT_TRANSLATE_NOOP("UiTexts", "Recent f&iles");
inline constexpr const char* kClearRecentFilesItem =
    QT_TRANSLATE_NOOP("UiTexts", "&Clear recent files");

// The status bar after a command that wrote or merged genes.
inline constexpr const char* kExportedOneStatus =
    QT_TRANSLATE_NOOP("UiTexts", "%1 gene written to %2");
// Like kFamilyDamagedGenes, singular and plural are two texts filled by QString::arg rather than
// one %n text.
inline constexpr const char* kExportedStatus =
    QT_TRANSLATE_NOOP("UiTexts", "%1 genes written to %2");
// %1 comes before the colon; %2 and %3 are the two counts.
inline constexpr const char* kMergedStatus =
    QT_TRANSLATE_NOOP("UiTexts", "%1: %2 replaced, %3 appended");

// The editors' "advanced mode" box.
inline constexpr const char* kAdvancedModeHelp = QT_TRANSLATE_NOOP(
    "UiTexts",
    "Unlocks the gene header and the fields that make the gene another gene (its organ, "
    "chemicals of identity, life stage...). Leave it off to change only how the gene behaves.");

// Finding genes in the lists.
inline constexpr const char* kFindGenesPlaceholder =
    QT_TRANSLATE_NOOP("UiTexts", "Find genes by description, type or header");
// Esc, Down and Return name keys, so a translation names the same keys.
inline constexpr const char* kFindGenesHelp = QT_TRANSLATE_NOOP(
    "UiTexts",
    "Lists the genes whose description, type, sub type or header contains what you type, "
    "whatever the filters choose (case does not matter). Esc clears it; Down or Return goes "
    "to the first gene found.");

} // namespace hw::gui

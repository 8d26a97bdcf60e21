#pragma once

// The texts the user reads when a creature export or an egg cannot be read or written, word for
// word.
namespace hw::msg {

// Creature exports
inline constexpr const char* kNotACreatureExport =
    "This is not a creature export: the file does not start with a Creature object.";
inline constexpr const char* kUnknownExportVersion =
    "This creature export is of a version the editor does not know.";
inline constexpr const char* kExportWithoutGenome = "The export holds no CGenome object.";
inline constexpr const char* kExportWithTwoGenomes =
    "The export holds more than one CGenome object; such exports are not read.";
inline constexpr const char* kExportGenomeOfOtherVersion =
    "The export's CGenome object is not of the export's version.";
inline constexpr const char* kExportGenesMisplaced =
    "The genes in the export do not end in \"gend\" where its length field says.";
inline constexpr const char* kExportDataAfterGenome =
    "The export holds more after its genome; such exports are not read.";
inline constexpr const char* kExportVersionsDiffer =
    "The genome and the export must be of the same version.";
inline constexpr const char* kExportGenomeTooLarge = "The genome is too large for an export.";
inline constexpr const char* kExportWouldNotReadBack =
    "With this genome the export would not read back as written; it is not written.";
inline constexpr const char* kExportNoteAfterSave =
    "The creature's brain, organs and chemistry in the export were built from its old genome and "
    "stay as they are.";

// Eggs
inline constexpr const char* kNotAnEgg =
    "This is not an egg: the file does not start with \"eggf\".";
inline constexpr const char* kEggTruncated = "The egg ends before its layout does.";
inline constexpr const char* kEggSexUnknown =
    "The egg's sex is not 0 (random), 1 (male) or 2 (female).";
inline constexpr const char* kEggPictureUnknown = "The egg's picture is not one of 0 to 16.";
inline constexpr const char* kEggGenomeNotV2 = "Eggs hold V2 genomes only.";
inline constexpr const char* kEggGenomeLength =
    "A genome in the egg does not end where its length says.";
inline constexpr const char* kEggDataAfterGenomes = "The egg holds more after its genomes.";
inline constexpr const char* kEggMonikerInvalid =
    "A moniker is four characters: letters, digits or other visible ASCII characters.";
inline constexpr const char* kEggTooLarge = "The egg is too large to be written.";
inline constexpr const char* kEggWouldNotReadBack =
    "The egg would not read back as written; it is not written.";
inline constexpr const char* kEggWithoutFather = "The egg holds no father's genome.";

} // namespace hw::msg

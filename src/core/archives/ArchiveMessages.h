/*
 * Holds the fixed failure texts of the creature export and egg readers and writers as plain C
 * strings. QT_TRANSLATE_NOOP only marks each for translation under the "CoreTexts" context and
 * yields the string unchanged, so whatever shows one must translate it in that context. Callers
 * hand them over as the main text of a Failure, sometimes with a detail added.
 */
#pragma once

#include <QtGlobal>

// The texts the user reads when a creature export or an egg cannot be read or written, word for
// word.
namespace hw::msg {

// Creature exports
inline constexpr const char* kNotACreatureExport = QT_TRANSLATE_NOOP(
    "CoreTexts", "This is not a creature export: the file does not start with a Creature object.");
// Returned when the Creature tag's schema fails IsKnownGenomeVersion.
inline constexpr const char* kUnknownExportVersion = QT_TRANSLATE_NOOP(
    "CoreTexts", "This creature export is of a version the editor does not know.");
inline constexpr const char* kExportWithoutGenome =
    QT_TRANSLATE_NOOP("CoreTexts", "The export holds no CGenome object.");
// Returned when a CGenome tag lies past the end of the first genome's genes; a tag inside the
// genes counts as gene bytes.
inline constexpr const char* kExportWithTwoGenomes = QT_TRANSLATE_NOOP(
    "CoreTexts", "The export holds more than one CGenome object; such exports are not read.");
inline constexpr const char* kExportGenomeOfOtherVersion =
    QT_TRANSLATE_NOOP("CoreTexts", "The export's CGenome object is not of the export's version.");
// Covers a length field shorter than "gend" or longer than the bytes left, genes whose last bytes
// are not "gend", and genes that parse to another size than the length field, as when an earlier
// "gend" stops the reader.
inline constexpr const char* kExportGenesMisplaced = QT_TRANSLATE_NOOP(
    "CoreTexts", "The genes in the export do not end in \"gend\" where its length field says.");
inline constexpr const char* kExportDataAfterGenome = QT_TRANSLATE_NOOP(
    "CoreTexts", "The export holds more after its genome; such exports are not read.");
inline constexpr const char* kExportVersionsDiffer =
    QT_TRANSLATE_NOOP("CoreTexts", "The genome and the export must be of the same version.");
// Used both when the genes' size does not fit the u32 length field and when the whole export would
// pass the reader's 256 MiB limit, so that a written export can be loaded again.
inline constexpr const char* kExportGenomeTooLarge =
    QT_TRANSLATE_NOOP("CoreTexts", "The genome is too large for an export.");
// Paired with a detail: the genome's first read-back problem, or else the reader's own failure
// text.
inline constexpr const char* kExportWouldNotReadBack = QT_TRANSLATE_NOOP(
    "CoreTexts", "With this genome the export would not read back as written; it is not written.");
// Worded as a note, not a failure: a save leaves every byte outside the genes and their length as
// it was.
inline constexpr const char* kExportNoteAfterSave = QT_TRANSLATE_NOOP(
    "CoreTexts",
    "The creature's brain, organs and chemistry in the export were built from its old genome and "
    "stay as they are.");

// Eggs
inline constexpr const char* kNotAnEgg =
    QT_TRANSLATE_NOOP("CoreTexts", "This is not an egg: the file does not start with \"eggf\".");
inline constexpr const char* kEggTruncated =
    QT_TRANSLATE_NOOP("CoreTexts", "The egg ends before its layout does.");
inline constexpr const char* kEggSexUnknown =
    QT_TRANSLATE_NOOP("CoreTexts", "The egg's sex is not 0 (random), 1 (male) or 2 (female).");
inline constexpr const char* kEggPictureUnknown =
    QT_TRANSLATE_NOOP("CoreTexts", "The egg's picture is not one of 0 to 16.");
inline constexpr const char* kEggGenomeNotV2 =
    QT_TRANSLATE_NOOP("CoreTexts", "Eggs hold V2 genomes only.");
inline constexpr const char* kEggGenomeLength =
    QT_TRANSLATE_NOOP("CoreTexts", "A genome in the egg does not end where its length says.");
inline constexpr const char* kEggDataAfterGenomes =
    QT_TRANSLATE_NOOP("CoreTexts", "The egg holds more after its genomes.");
inline constexpr const char* kEggMonikerInvalid = QT_TRANSLATE_NOOP(
    "CoreTexts",
    "A moniker is four characters: letters, digits or other visible ASCII characters.");
inline constexpr const char* kEggTooLarge =
    QT_TRANSLATE_NOOP("CoreTexts", "The egg is too large to be written.");
inline constexpr const char* kEggWouldNotReadBack =
    QT_TRANSLATE_NOOP("CoreTexts", "The egg would not read back as written; it is not written.");
inline constexpr const char* kEggWithoutFather =
    QT_TRANSLATE_NOOP("CoreTexts", "The egg holds no father's genome.");

} // namespace hw::msg

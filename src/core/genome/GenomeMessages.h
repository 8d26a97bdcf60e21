/*
 * Holds the error texts shown when a genome file cannot be read or written. Each is a plain C
 * string marked with QT_TRANSLATE_NOOP in the "CoreTexts" context: translation tools collect it,
 * while the code passes on the untranslated text, for example into Failure or GenomeBuilder::fail.
 * Any translation has to use that same context.
 */
#pragma once

#include <QtGlobal>

// The texts the user reads when a genome cannot be read or written, word for word.
namespace hw::msg {

// Reading a file
inline constexpr const char* kCouldNotOpenFile =
    QT_TRANSLATE_NOOP("CoreTexts", "Could not open the file.");
// Qt translations are looked up by context and source text, so changing any wording here unlinks
// it from existing translations.
inline constexpr const char* kCouldNotGetFileSize =
    QT_TRANSLATE_NOOP("CoreTexts", "Could not get file size.");
inline constexpr const char* kCouldNotAllocateLoad =
    QT_TRANSLATE_NOOP("CoreTexts", "Could not allocate memory to load file.");
inline constexpr const char* kCouldNotReadFile =
    QT_TRANSLATE_NOOP("CoreTexts", "Could not read file.");
inline constexpr const char* kCouldNotCloseFile =
    QT_TRANSLATE_NOOP("CoreTexts", "Could not close file.");
inline constexpr const char* kCouldNotAllocateGenome =
    QT_TRANSLATE_NOOP("CoreTexts", "Could not allocate memory for genome");
// Used both for input shorter than four bytes and for input that starts with neither "dna2" nor
// "gene".
inline constexpr const char* kIllegalFileFormat =
    QT_TRANSLATE_NOOP("CoreTexts", "illegal file format.");

// Parsing the genes
inline constexpr const char* kAtLeastFourBytesExpected =
    QT_TRANSLATE_NOOP("CoreTexts", "malformed gene file - at least 4 bytes expected");
// Given when four bytes are present but they spell neither "gend" nor "gene".
inline constexpr const char* kGeneExpected =
    QT_TRANSLATE_NOOP("CoreTexts", "\"gene\" expected - file malformed.");
inline constexpr const char* kExpectedGeneHeader =
    QT_TRANSLATE_NOOP("CoreTexts", "malformed gene file - expected a gene header");
// A separate message from kAtLeastFourBytesExpected despite the similar wording: it is given when
// the input ends before the marker that would close a gene's data.
inline constexpr const char* kExpectedAtLeastFourBytes =
    QT_TRANSLATE_NOOP("CoreTexts", "malformed gene file - expected at least 4 bytes");
inline constexpr const char* kCouldNotAllocateGene =
    QT_TRANSLATE_NOOP("CoreTexts", "Could not allocate memory for gene.");

// Writing
inline constexpr const char* kCouldNotAllocateSerialize =
    QT_TRANSLATE_NOOP("CoreTexts", "Could not allocate memory to serialize genome.");
// Given when the device writes fewer bytes than it was handed.
inline constexpr const char* kCouldNotWriteFile =
    QT_TRANSLATE_NOOP("CoreTexts", "Could not write file.");

} // namespace hw::msg

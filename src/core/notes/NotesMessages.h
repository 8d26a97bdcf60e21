#pragma once

#include <QtGlobal>

#include <cstddef>
#include <string>

// The texts the user reads when gene notes cannot be read, written or edited, word for word.
namespace hw::msg {

inline constexpr const char* kNotesTooShort = QT_TRANSLATE_NOOP(
    "CoreTexts", "The notes file is too short: it ends before the number of notes.");
// `note` counts from 1.
std::string NotesEndInsideNote(std::size_t note, std::size_t count);
inline constexpr const char* kNotesDataAfterLastNote =
    QT_TRANSLATE_NOOP("CoreTexts", "The notes file holds data after its last note.");
inline constexpr const char* kNotesTooMany =
    QT_TRANSLATE_NOOP("CoreTexts", "Too many notes: a notes file holds at most 65535 notes.");
// `note` counts from 1.
std::string NotesTextTooLong(std::size_t note);
inline constexpr const char* kNotesTooLarge = QT_TRANSLATE_NOOP(
    "CoreTexts", "The notes file is too large: notes files of over 64 MiB are not read.");
inline constexpr const char* kNotesTooLargeToWrite = QT_TRANSLATE_NOOP(
    "CoreTexts", "The notes would make a file of over 64 MiB, which could not be read again.");
inline constexpr const char* kNotesTextNotWindows1252 =
    QT_TRANSLATE_NOOP("CoreTexts", "The text holds characters that a notes file cannot store.");

} // namespace hw::msg

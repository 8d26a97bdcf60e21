#pragma once

#include <QtGlobal>

// The texts about files the user reads besides the reader's and writer's own messages: the
// questions about a file another program changed, and the details that say which file failed and
// why, shown after the message (on the status bar, on standard error).
namespace hw::msg {

// Questions and notes about a file changed by another program
inline constexpr const char* kChangedOnDiskCaption = QT_TRANSLATE_NOOP("CoreTexts", "Oops");
inline constexpr const char* kChangedOnDiskOverwrite = QT_TRANSLATE_NOOP(
    "CoreTexts", "The file has been changed by another program since it was opened. Overwrite it?");
inline constexpr const char* kChangedOnDiskReload =
    QT_TRANSLATE_NOOP("CoreTexts", "The file has been changed by another program. Reload it?");
inline constexpr const char* kChangedOnDiskNote = QT_TRANSLATE_NOOP(
    "CoreTexts",
    "The file has been changed by another program; saving will ask before overwriting it.");
inline constexpr const char* kSaveDeclined =
    QT_TRANSLATE_NOOP("CoreTexts", "Not saved: the file on disk was left as it is.");

// Details: why a file could not be read or written
inline constexpr const char* kNotARegularFile = QT_TRANSLATE_NOOP(
    "CoreTexts", "not a regular file: a device or socket is neither read nor replaced");
inline constexpr const char* kIsAFolder = QT_TRANSLATE_NOOP("CoreTexts", "a folder");
inline constexpr const char* kForeignSymlink = QT_TRANSLATE_NOOP(
    "CoreTexts", "another user's symbolic link in a shared folder is not followed");
inline constexpr const char* kTooManySymlinks =
    QT_TRANSLATE_NOOP("CoreTexts", "too many levels of symbolic links");
inline constexpr const char* kReadOnlyFile =
    QT_TRANSLATE_NOOP("CoreTexts", "the file is read-only");
inline constexpr const char* kCannotCreateTemporary =
    QT_TRANSLATE_NOOP("CoreTexts", "no new file can be made in its folder");
inline constexpr const char* kCannotReplace =
    QT_TRANSLATE_NOOP("CoreTexts", "the new file could not take the old one's place");
inline constexpr const char* kCannotOpenForWriting =
    QT_TRANSLATE_NOOP("CoreTexts", "cannot be opened for writing");
inline constexpr const char* kCannotOpenForReading =
    QT_TRANSLATE_NOOP("CoreTexts", "cannot be opened for reading");
inline constexpr const char* kWriteFailed = QT_TRANSLATE_NOOP("CoreTexts", "writing failed");

// Standard output of the command-line tool
inline constexpr const char* kCouldNotWriteOutput =
    QT_TRANSLATE_NOOP("CoreTexts", "Could not write to standard output");
// Any operation that ran out of memory
inline constexpr const char* kOutOfMemory =
    QT_TRANSLATE_NOOP("CoreTexts", "Not enough memory for this operation.");

} // namespace hw::msg

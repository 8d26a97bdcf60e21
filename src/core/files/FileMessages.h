#pragma once

// The texts about files the user reads besides the reader's and writer's own messages: the
// questions about a file another program changed, and the details that say which file failed and
// why, shown after the message (on the status bar, on standard error).
namespace hw::msg {

// Questions and notes about a file changed by another program
inline constexpr const char* kChangedOnDiskCaption = "Oops";
inline constexpr const char* kChangedOnDiskOverwrite =
    "The file has been changed by another program since it was opened. Overwrite it?";
inline constexpr const char* kChangedOnDiskReload =
    "The file has been changed by another program. Reload it?";
inline constexpr const char* kChangedOnDiskNote =
    "The file has been changed by another program; saving will ask before overwriting it.";
inline constexpr const char* kSaveDeclined = "Not saved: the file on disk was left as it is.";

// Details: why a file could not be read or written
inline constexpr const char* kNotARegularFile =
    "not a regular file: a device or socket is neither read nor replaced";
inline constexpr const char* kIsAFolder = "a folder";
inline constexpr const char* kForeignSymlink =
    "another user's symbolic link in a shared folder is not followed";
inline constexpr const char* kTooManySymlinks = "too many levels of symbolic links";
inline constexpr const char* kReadOnlyFile = "the file is read-only";
inline constexpr const char* kCannotCreateTemporary = "no new file can be made in its folder";
inline constexpr const char* kCannotReplace = "the new file could not take the old one's place";
inline constexpr const char* kCannotOpenForWriting = "cannot be opened for writing";
inline constexpr const char* kCannotOpenForReading = "cannot be opened for reading";
inline constexpr const char* kWriteFailed = "writing failed";

// Standard output of the command-line tool
inline constexpr const char* kCouldNotWriteOutput = "Could not write to standard output";
// Any operation that ran out of memory
inline constexpr const char* kOutOfMemory = "Not enough memory for this operation.";

} // namespace hw::msg

#pragma once

#include <QString>

// Text read from a file (an egg's description, a moniker, a file name found in a folder), as the
// tool prints it among its own lines and fields. Such text may hold anything: a line break that
// would start a line of its own, a tab that would start another field, an ESC that a terminal
// takes as the start of a command. Each of these is written as an escape instead, so that one
// field stays one field and a terminal shows the text rather than obeying it:
//   a backslash      \\         (so that every escape reads back unambiguously)
//   line feed, carriage return, tab
//                    \n  \r  \t
//   any other control character up to U+00FF (C0, DEL and C1: ESC is \x1B, Windows-1252's
//   undefined byte 0x81 reads as U+0081 and is \x81), and a byte of a file name that is not
//   UTF-8 (files/FileNames.h)
//                    \xHH       two upper-case hex digits
//   a character that breaks or reorders the line (U+2028, U+2029, the bidirectional marks,
//   embeddings, overrides and isolates) and half a surrogate pair
//                    \u{HHHH}
// Every other character, Windows-1252's and any other language's, is printed as it is.
namespace hw {

QString PrintableText(const QString& text);

} // namespace hw

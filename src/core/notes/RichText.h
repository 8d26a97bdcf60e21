#pragma once

#include <QString>

#include <string_view>

// Comments in notes files are often rich text. The editor shows them as plain text and keeps
// their bytes unless the user edits them; it never interprets more of the rich text than the
// words.
namespace hw {

// True when the bytes start with "{\rtf".
bool IsRichText(std::string_view bytes);

// The words of rich text (Windows-1252 bytes): paragraphs and line breaks become line breaks,
// escaped and \'hh characters are decoded, \u characters taken with their fallbacks skipped,
// and groups that hold no text (font and colour tables, pictures, "\*" destinations) left out.
// Trailing line breaks are dropped. Malformed input yields whatever text it holds; nothing is
// read beyond the bytes given.
QString RichTextToPlain(std::string_view bytes);

} // namespace hw

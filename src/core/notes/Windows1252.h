#pragma once

#include "core/genome/Result.h"

#include <QString>

#include <string>
#include <string_view>

// Text in notes files is 8-bit Windows-1252: Latin-1 except 0x80..0x9F, which hold typographic
// characters (the euro sign, curly quotes, dashes). The five codes Windows-1252 leaves undefined
// stand for the control characters of the same number, so every byte decodes and encodes back.
namespace hw {

QString FromWindows1252(std::string_view bytes);

// The bytes of a text; a failure when it holds a character Windows-1252 cannot store.
Result<std::string> ToWindows1252(const QString& text);

} // namespace hw

#pragma once

#include <QByteArray>
#include <QString>

// File names as the file system holds them: bytes. A name that is valid UTF-8 becomes the text it
// spells; every byte that is not part of valid UTF-8 becomes a character of its own (U+DC80 to
// U+DCFF, which no valid text uses), so that any name read from the command line, a folder or a
// dialog is turned back into exactly the bytes it came from.
namespace hw {

QString DecodeFileName(const QByteArray& bytes);
QByteArray EncodeFileName(const QString& name);

} // namespace hw

#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>

// File names as the file system holds them: bytes. A name that is valid UTF-8 becomes the text it
// spells; every byte that is not part of valid UTF-8 becomes a character of its own (U+DC80 to
// U+DCFF, which no valid text uses), so that any name read from the command line, a folder or a
// dialog is turned back into exactly the bytes it came from.
namespace hw {

QString DecodeFileName(const QByteArray& bytes);
QByteArray EncodeFileName(const QString& name);

// The byte a character of a decoded name stands for when it is one of the bytes that are not UTF-8
// (U+DC80 to U+DCFF); nothing for any other character. Such a character right after a high
// surrogate is the second half of a pair instead, which the caller tells apart.
std::optional<unsigned char> UndecodedNameByte(QChar character);

// Whether the name ends in "." and the suffix, in any case ("CLUTCH.EGG" has "egg").
bool HasFileSuffix(const QString& fileName, const char* suffix);

} // namespace hw

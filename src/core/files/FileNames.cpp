/*
 * Converts between file-name bytes and text. DecodeFileName walks the bytes with
 * Utf8SequenceLength, appending each valid sequence as text and each byte it rejects (length 0) as
 * the character U+DC00 plus that byte. EncodeFileName reverses this: it UTF-8-encodes the ordinary
 * text between escape characters and puts back each escaped byte as itself.
 */
#include "core/files/FileNames.h"

#include "core/text/Utf8.h"

#include <QFileInfo>

namespace hw {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

} // namespace

QString DecodeFileName(const QByteArray& bytes)
{
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    QString name;
    name.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = Utf8SequenceLength(view, static_cast<std::size_t>(at));
        if (length == 0) {
            // Example: a stray byte 0xE9 becomes U+DCE9, which EncodeFileName turns back into 0xE9
            // through UndecodedNameByte.
            name.append(QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes.at(at)))));
            ++at;
        } else {
            name.append(QString::fromUtf8(bytes.constData() + at, length));
            at += length;
        }
    }
    return name;
}

QByteArray EncodeFileName(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0; // the start of the run of ordinary text not yet encoded
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (const auto byte = UndecodedNameByte(name.at(at))) {
            // A unit in the escape range right after a high surrogate is the low half of a real
            // pair. It stays in the ordinary run and is encoded together with its partner.
            const bool pairedLow = at > 0 && QChar::isHighSurrogate(name.at(at - 1).unicode());
            if (pairedLow)
                continue;
            bytes.append(name.mid(start, at - start).toUtf8());
            bytes.append(static_cast<char>(*byte));
            start = at + 1;
        }
    }
    // The text after the last escaped byte; for a name with none, the whole name in one
    // conversion.
    bytes.append(name.mid(start).toUtf8());
    return bytes;
}

std::optional<unsigned char> UndecodedNameByte(QChar character)
{
    const char16_t c = character.unicode();
    // Only U+DC80 to U+DCFF count as escaped bytes, giving 0x80 to 0xFF; U+DC00 to U+DC7F are
    // treated as ordinary text.
    if (c < kEscapeBase + 0x80 || c > kEscapeBase + 0xFF)
        return std::nullopt;
    return static_cast<unsigned char>(c - kEscapeBase);
}

bool HasFileSuffix(const QString& fileName, const char* suffix)
{
    return QFileInfo(fileName).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

} // namespace hw

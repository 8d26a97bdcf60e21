/*
 * Escapes one UTF-16 unit at a time, testing the cases in a fixed order, so the first match
 * decides. A whole surrogate pair is copied as it is. Then come the backslash and the three named
 * escapes, then a character that UndecodedNameByte maps back to a byte, then any other control
 * character. Last come a lone surrogate half and characters that break or reorder the line.
 * Anything left is copied unchanged.
 */
#include "core/text/PrintableText.h"

#include "core/files/FileNames.h"

namespace hw {
namespace {

bool IsControl(char32_t code)
{
    // C0 is everything below U+0020; DEL and C1 run from U+007F to U+009F.
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

// Characters that end a line or change the direction in which the rest of it is shown.
bool BreaksOrReordersTheLine(char32_t code)
{
    return code == 0x2028 || code == 0x2029 || code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// `form` with the code in upper-case hex, at least `digits` of them, in place of %1.
void AppendEscape(QString& out, const char* form, char32_t code, int digits)
{
    // The digit count is only a minimum, because rightJustified pads but does not cut: 0x1B with 2
    // digits gives "1B", and 0xD800 with 4 gives "D800".
    const QString hex = QString::number(static_cast<uint>(code), 16)
                            .toUpper()
                            .rightJustified(digits, QLatin1Char('0'));
    out += QLatin1String(form).arg(hex);
}

} // namespace

QString PrintableText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        // The pair is tested first, so its high half never reaches the lone-surrogate escape. A
        // high half at the very end, or one followed by anything but a low half, falls through and
        // is escaped.
        if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++at);
        } else if (c == QLatin1Char('\\')) {
            out += QLatin1String("\\\\");
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\\n");
        } else if (c == QLatin1Char('\r')) {
            out += QLatin1String("\\r");
        } else if (c == QLatin1Char('\t')) {
            out += QLatin1String("\\t");
        } else if (const auto byte = UndecodedNameByte(c)) {
            AppendEscape(out, "\\x%1", *byte, 2);
        } else if (IsControl(c.unicode())) {
            AppendEscape(out, "\\x%1", c.unicode(), 2);
        } else if (c.isSurrogate() || BreaksOrReordersTheLine(c.unicode())) {
            AppendEscape(out, "\\u{%1}", c.unicode(), 4);
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace hw

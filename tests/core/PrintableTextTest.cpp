#include "core/text/PrintableText.h"

#include "core/files/FileNames.h"
#include "core/notes/Windows1252.h"

#include <gtest/gtest.h>

namespace hw {
namespace {

// What a hostile text would do on a terminal, and what is printed instead.
TEST(PrintableText, EscapesWhatWouldBreakALineOrCommandATerminal)
{
    struct Case {
        const char* name;
        QString text;
        QString printed;
    };
    const Case cases[] = {
        {"plain text stays", QStringLiteral(u"6KUC Caf\u00e9 \u20ac5"),
         QStringLiteral(u"6KUC Caf\u00e9 \u20ac5")},
        {"a fake line", QStringLiteral("hardy\nfather\tFAKE"),
         QStringLiteral("hardy\\nfather\\tFAKE")},
        {"a carriage return that would overwrite the line", QStringLiteral("ok\rbad"),
         QStringLiteral("ok\\rbad")},
        {"a terminal sequence", QStringLiteral("\x1b]2;owned\x07\x1b[2J"),
         QStringLiteral("\\x1B]2;owned\\x07\\x1B[2J")},
        {"a backslash, so that an escape in the text is not taken for one",
         QStringLiteral("a\\x1B\\"), QStringLiteral("a\\\\x1B\\\\")},
        {"DEL and a zero byte", QStringLiteral("a\x7f") + QChar(0) + QStringLiteral("b"),
         QStringLiteral("a\\x7F\\x00b")},
        {"Windows-1252's undefined bytes read as C1 controls",
         FromWindows1252("\x81\x8d\x8f\x90\x9d\x9b"),
         QStringLiteral(u"\\x81\\x8D\\x8F\\x90\\x9D\u203a")},
        {"a file name's bytes that are not UTF-8", DecodeFileName(QByteArrayLiteral("bad\xff\xfe")),
         QStringLiteral("bad\\xFF\\xFE")},
        {"a right-to-left override and a line separator", QStringLiteral(u"abc\u202edcba\u2028x"),
         QStringLiteral("abc\\u{202E}dcba\\u{2028}x")},
        {"half a surrogate pair", QString(QChar(0xD83D)) + QStringLiteral("x"),
         QStringLiteral("\\u{D83D}x")},
        {"a whole pair stays", QStringLiteral(u"\U0001F95A egg"),
         QStringLiteral(u"\U0001F95A egg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintableText(c.text), c.printed);
    }
}

// Whatever a file holds, nothing that a terminal obeys is printed: no character below U+0020,
// no DEL, no C1 control, and each of them comes out as text of its own.
TEST(PrintableText, LeavesNoControlCharacterWhateverTheText)
{
    for (char32_t code = 0; code < 0x10000; ++code) {
        const QString printed = PrintableText(QString(QChar(static_cast<char16_t>(code))));
        for (const QChar c : printed) {
            ASSERT_FALSE(c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
                << "U+" << std::hex << static_cast<unsigned>(code);
        }
        ASSERT_FALSE(printed.isEmpty());
    }
}

} // namespace
} // namespace hw

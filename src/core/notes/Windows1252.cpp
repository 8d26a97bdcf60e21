#include "core/notes/Windows1252.h"

#include "core/notes/NotesMessages.h"

#include <array>

namespace hw {
namespace {

// Characters of the bytes 0x80..0x9F; an undefined byte stands for the control character of
// the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};
constexpr unsigned kFirstHigh = 0x80;
constexpr unsigned kPastHigh = 0xA0;
constexpr unsigned kPastLatin1 = 0x100;

char16_t Decode(unsigned char byte)
{
    if (byte >= kFirstHigh && byte < kPastHigh)
        return kHighControls[byte - kFirstHigh];
    return byte;
}

// The byte of a character, or a value above 0xFF when Windows-1252 has none.
unsigned Encode(char16_t character)
{
    for (unsigned i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == character)
            return kFirstHigh + i;
    }
    if (character < kFirstHigh || (character >= kPastHigh && character < kPastLatin1))
        return character;
    return kPastLatin1;
}

} // namespace

QString FromWindows1252(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes)
        text.append(QChar(Decode(static_cast<unsigned char>(byte))));
    return text;
}

Result<std::string> ToWindows1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar character : text) {
        const unsigned byte = Encode(character.unicode());
        if (byte >= kPastLatin1)
            return Failure{msg::kNotesTextNotWindows1252};
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

} // namespace hw

#include "core/notes/RichText.h"

#include "core/notes/Windows1252.h"

#include <array>
#include <cctype>
#include <vector>

namespace hw {
namespace {

constexpr std::string_view kRichTextStart = "{\\rtf";

// Groups whose contents are not text.
constexpr std::array<std::string_view, 24> kSkippedDestinations = {
    "fonttbl",
    "colortbl",
    "stylesheet",
    "info",
    "pict",
    "object",
    "header",
    "headerl",
    "headerr",
    "headerf",
    "footer",
    "footerl",
    "footerr",
    "footerf",
    "footnote",
    "listtable",
    "listoverridetable",
    "rsidtbl",
    "generator",
    "xmlnstbl",
    "themedata",
    "colorschememapping",
    "datastore",
    "fldinst",
};

// Control words that stand for one character.
struct SymbolWord {
    std::string_view word;
    char16_t character;
};
constexpr std::array<SymbolWord, 11> kSymbolWords = {{
    {"par", u'\n'},
    {"line", u'\n'},
    {"sect", u'\n'},
    {"tab", u'\t'},
    {"emdash", 0x2014},
    {"endash", 0x2013},
    {"lquote", 0x2018},
    {"rquote", 0x2019},
    {"ldblquote", 0x201C},
    {"rdblquote", 0x201D},
    {"bullet", 0x2022},
}};

struct GroupState {
    bool skip = false;
    int fallbackLength = 1; // characters after \u that stand in for it (\ucN)
};

class Extractor {
public:
    explicit Extractor(std::string_view bytes) : m_bytes(bytes) {}

    QString run()
    {
        while (m_pos < m_bytes.size()) {
            const char c = m_bytes[m_pos++];
            if (c == '{') {
                m_groups.push_back(m_state);
            } else if (c == '}') {
                // An unmatched "}" leaves the current state as it is instead of popping past the
                // outermost group.
                if (!m_groups.empty()) {
                    m_state = m_groups.back();
                    m_groups.pop_back();
                }
                m_pendingFallback = 0;
            } else if (c == '\\') {
                control();
            } else if (c != '\r' && c != '\n') {
                character(QChar(Decode(c)));
            }
        }
        // The breaks left by a final \par are trimmed; leading and inner breaks stay.
        while (m_text.endsWith(QLatin1Char('\n')))
            m_text.chop(1);
        return m_text;
    }

private:
    static char16_t Decode(char byte)
    {
        const QString decoded = FromWindows1252(std::string_view(&byte, 1));
        return decoded.at(0).unicode();
    }

    void character(QChar c)
    {
        if (m_pendingFallback > 0) {
            --m_pendingFallback;
            return;
        }
        if (!m_state.skip)
            m_text.append(c);
    }

    void control()
    {
        if (m_pos >= m_bytes.size())
            return;
        const char c = m_bytes[m_pos];
        // A letter after the backslash starts a control word. Anything else is a one-character
        // control symbol, which is consumed here.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word();
            return;
        }
        ++m_pos;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            character(QLatin1Char(c));
            break;
        case '\'':
            hexCharacter();
            break;
        case '*':
            // "\*" marks a destination whose contents are skipped until its group ends.
            m_state.skip = true;
            break;
        case '~':
            character(QChar(0x00A0));
            break;
        case '_':
            character(QLatin1Char('-'));
            break;
        case '\r':
        case '\n':
            character(QLatin1Char('\n'));
            break;
        default: // \- (optional hyphen) and other symbols carry no text
            break;
        }
    }

    void hexCharacter()
    {
        int value = 0;
        for (int digit = 0; digit < 2; ++digit) {
            // With fewer than two hex digits the escape gives no character; any digit already read
            // stays consumed.
            if (m_pos >= m_bytes.size() ||
                !std::isxdigit(static_cast<unsigned char>(m_bytes[m_pos])))
                return;
            const char h = m_bytes[m_pos++];
            value = value * 16 + (std::isdigit(static_cast<unsigned char>(h))
                                      ? h - '0'
                                      : std::tolower(static_cast<unsigned char>(h)) - 'a' + 10);
        }
        character(QChar(Decode(static_cast<char>(value))));
    }

    void word()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_bytes.size() && std::isalpha(static_cast<unsigned char>(m_bytes[m_pos])))
            ++m_pos;
        const std::string_view name = m_bytes.substr(start, m_pos - start);

        bool negative = false;
        bool hasParameter = false;
        long parameter = 0;
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_bytes.size() && std::isdigit(static_cast<unsigned char>(m_bytes[m_pos]))) {
            hasParameter = true;
            // Digits past a seven-digit value are still consumed but no longer grow the parameter,
            // which keeps the long from overflowing.
            if (parameter < 1000000)
                parameter = parameter * 10 + (m_bytes[m_pos] - '0');
            ++m_pos;
        }
        if (negative)
            parameter = -parameter;
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == ' ')
            ++m_pos; // the delimiter belongs to the control word

        // These words skip their group even without "\*", and any parameter they carry is ignored.
        for (std::string_view skipped : kSkippedDestinations) {
            if (name == skipped) {
                m_state.skip = true;
                return;
            }
        }
        for (const SymbolWord& symbol : kSymbolWords) {
            if (name == symbol.word) {
                character(QChar(symbol.character));
                return;
            }
        }
        if (name == "uc" && hasParameter) {
            m_state.fallbackLength = static_cast<int>(parameter < 0 ? 0 : parameter);
        } else if (name == "u" && hasParameter) {
            // Values above 32767 are written as negative numbers.
            const long code = parameter < 0 ? parameter + 65536 : parameter;
            if (code >= 0 && code <= 0xFFFF)
                character(QChar(static_cast<char16_t>(code)));
            m_pendingFallback = m_state.fallbackLength;
        }
    }

    std::string_view m_bytes;
    std::size_t m_pos = 0;
    GroupState m_state;
    std::vector<GroupState> m_groups;
    int m_pendingFallback = 0;
    QString m_text;
};

} // namespace

// Only the opening bytes are checked; a comment that holds RTF later on reads as plain text.
bool IsRichText(std::string_view bytes)
{
    return bytes.starts_with(kRichTextStart);
}

QString RichTextToPlain(std::string_view bytes)
{
    return Extractor(bytes).run();
}

} // namespace hw

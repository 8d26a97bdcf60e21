/*
 * Parses JSON text with Qt, then scans the raw bytes again for what Qt accepts but the tool
 * refuses: a key named twice in one object and, with IntegersOnly, a number with a fraction or
 * exponent. The second scan relies on the first, since it assumes well-formed JSON. Every refusal
 * names its place as a line and column worked out from a byte offset by Place. EchoedText shortens
 * input text that a message quotes.
 */
#include "cli/JsonInput.h"

#include "cli/CliText.h"

#include <QJsonArray>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <vector>

namespace hw::cli {
namespace {

// "line 3, column 14" of a byte offset.
std::string Place(const QByteArray& text, qsizetype offset)
{
    // Offsets past the text count as its end. Trace for "ab\ncd" at offset 4: lineStart is 3, line
    // is 2 and column is 2, which is the 'd'.
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    const qsizetype lineStart = text.lastIndexOf('\n', offset - 1) + 1;
    const qsizetype line = text.left(offset).count('\n') + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// What the JSON reader lets through but the tool's texts never hold: a key named twice in one
// object, and (when asked) a number that is not an integer. Runs on text that parsed as JSON.
std::optional<std::string> FindLooseJson(const QByteArray& text, JsonNumbers numbers)
{
    // The object flag keeps array elements apart from keys; each open object keeps its own set of
    // keys.
    struct Level {
        bool object;
        QSet<QByteArray> keys;
    };
    std::vector<Level> levels;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char c = text.at(at);
        // Strings are skipped whole below, so brackets inside a string never reach this branch.
        if (c == '{' || c == '[') {
            levels.push_back({c == '{', {}});
        } else if (c == '}' || c == ']') {
            if (!levels.empty())
                levels.pop_back();
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            qsizetype end = at;
            // "2.0" and "2e0" count as fractions, "-3" does not.
            while (end < text.size() && std::strchr("+-0123456789.eE", text.at(end)) != nullptr)
                ++end;
            const QByteArray number = text.mid(at, end - at);
            const bool fraction =
                number.contains('.') || number.contains('e') || number.contains('E');
            if (fraction && numbers == JsonNumbers::IntegersOnly)
                return Place(text, at) + ": expected an integer";
            // The loop's own increment then moves to the first character after the number.
            at = end - 1;
        } else if (c == '"') {
            qsizetype end = at + 1;
            bool escaped = false;
            while (end < text.size() && (escaped || text.at(end) != '"')) {
                escaped = !escaped && text.at(end) == '\\';
                ++end;
            }
            qsizetype next = end + 1;
            while (next < text.size() && std::isspace(static_cast<unsigned char>(text.at(next))))
                ++next;
            // Inside an object, a string followed by ':' is a key; a value would be followed by
            // ',' or '}'.
            const bool isKey = next < text.size() && text.at(next) == ':' && !levels.empty() &&
                               levels.back().object;
            if (isKey) {
                QByteArray key = text.mid(at + 1, end - at - 1);
                if (key.contains('\\')) {
                    const QJsonDocument decoded =
                        QJsonDocument::fromJson('[' + text.mid(at, end - at + 1) + ']');
                    key = decoded.array().at(0).toString().toUtf8();
                }
                // Only keys of the same object clash; a nested object pushed its own level.
                if (levels.back().keys.contains(key))
                    return Place(text, at) + ": duplicate key \"" +
                           EchoedText(QString::fromUtf8(key)) + '"';
                levels.back().keys.insert(key);
            }
            // at lands on the closing quote, and the loop's increment moves past it.
            at = end;
        }
    }
    return std::nullopt;
}

} // namespace

Result<QJsonDocument> ParseJsonText(const QByteArray& text, JsonNumbers numbers)
{
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return Failure{Place(text, error.offset) + ": " + Text(error.errorString())};
    if (auto loose = FindLooseJson(text, numbers))
        return Failure{*loose};
    return document;
}

std::string EchoedText(const QString& text)
{
    constexpr qsizetype kEchoed = 40;
    // Text of up to 40 characters is quoted whole; longer text keeps its first 40 characters
    // followed by "...".
    if (text.size() <= kEchoed)
        return FieldText(text);
    return FieldText(text.left(kEchoed)) + "...";
}

} // namespace hw::cli

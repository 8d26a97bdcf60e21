/*
 * Writes JSON: AppendJsonString turns any bytes into a JSON string, and JsonWriter lays out values
 * with four spaces of indent per level. JsonWriter keeps a stack with one member count per open
 * object or array, and a flag set after a key. Every begin, key and value first calls beforeValue
 * to decide on a comma, a newline and the indent. Inside an object each value must follow a key.
 * finish only adds the final newline and does not close anything still open. WriteGeneKeys adds
 * the keys many outputs share for a gene to an object the caller has opened.
 */
#include "cli/JsonWriter.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/catalogue/GeneText.h"
#include "core/catalogue/HexLabel.h"
#include "core/notes/Windows1252.h"
#include "core/text/Utf8.h"

#include <cstdio>
#include <optional>

namespace hw::cli {
namespace {

void WriteQuoted(std::ostream& out, std::string_view text)
{
    std::string quoted;
    AppendJsonString(quoted, text);
    out << quoted;
}

void AppendUnicodeEscape(std::string& out, unsigned code)
{
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
    out += escaped;
}

// The escape JSON has a short form for, or nothing.
const char* ShortEscape(char c)
{
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return nullptr;
    }
}

// The character of the UTF-8 sequence when it is a control character (C0, DEL, or C1: U+0080 to
// U+009F, which are C2 80 to C2 9F); nothing otherwise.
std::optional<unsigned> ControlCharacter(std::string_view sequence)
{
    // The sequence is never empty. One byte is a control character below 0x20 or DEL.
    const auto first = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return first < 0x20 || first == 0x7F ? std::optional<unsigned>(first) : std::nullopt;
    const auto second = static_cast<unsigned char>(sequence[1]);
    // For C2 80 to C2 9F the second byte equals the code point: C2 85 gives 0x85.
    if (sequence.size() == 2 && first == 0xC2 && second < 0xA0)
        return second;
    return std::nullopt;
}

} // namespace

void AppendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        // The five characters with a short escape are single ASCII bytes, so they are checked
        // before any UTF-8 decoding.
        if (const char* escape = ShortEscape(text[at])) {
            out += escape;
            ++at;
            continue;
        }
        const int length = Utf8SequenceLength(text, at);
        if (length == 0) {
            AppendUnicodeEscape(out, FromWindows1252(text.substr(at, 1)).at(0).unicode());
            ++at;
            continue;
        }
        const std::string_view sequence = text.substr(at, static_cast<std::size_t>(length));
        if (const auto control = ControlCharacter(sequence))
            AppendUnicodeEscape(out, *control);
        else
            out += sequence;
        at += sequence.size();
    }
    out += '"';
}

void JsonWriter::beforeValue()
{
    // The value right after a key stays on the key's line, with no comma, and does not count as a
    // further member.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // The top-level value gets no comma, newline or indent.
    if (m_members.empty())
        return;
    // The first member of a container gets no comma and each later one does. The member is then
    // put on its own line, with four spaces per open level: a member of the root object is
    // indented by four.
    if (m_members.back()++ > 0)
        m_out << ',';
    m_out << '\n' << std::string(4 * m_members.size(), ' ');
}

void JsonWriter::beginObject()
{
    beforeValue();
    m_out << '{';
    m_members.push_back(0);
}

void JsonWriter::endObject()
{
    // An empty container prints as {} or []; otherwise the closing bracket goes on its own line at
    // the parent's depth.
    const std::size_t members = m_members.back();
    m_members.pop_back();
    if (members > 0)
        m_out << '\n' << std::string(4 * m_members.size(), ' ');
    m_out << '}';
}

void JsonWriter::beginArray()
{
    beforeValue();
    m_out << '[';
    m_members.push_back(0);
}

void JsonWriter::endArray()
{
    const std::size_t members = m_members.back();
    m_members.pop_back();
    if (members > 0)
        m_out << '\n' << std::string(4 * m_members.size(), ' ');
    m_out << ']';
}

void JsonWriter::key(std::string_view name)
{
    beforeValue();
    WriteQuoted(m_out, name);
    m_out << ": ";
    // Set after the key is written, so the next value's beforeValue adds nothing before it.
    m_afterKey = true;
}

void JsonWriter::value(std::string_view text)
{
    beforeValue();
    WriteQuoted(m_out, text);
}

void JsonWriter::value(std::size_t number)
{
    beforeValue();
    m_out << number;
}

void JsonWriter::value(bool truth)
{
    beforeValue();
    m_out << (truth ? "true" : "false");
}

void JsonWriter::null()
{
    beforeValue();
    m_out << "null";
}

void JsonWriter::finish()
{
    m_out << '\n';
}

void WriteGeneKeys(JsonWriter& json, GenomeVersion version, const GeneRecord& gene,
                   std::optional<std::size_t> index)
{
    // The index counts from 0, while "number" counts from 1.
    if (index) {
        json.key("number");
        json.value(*index + 1);
    }
    json.key("header");
    json.value(GeneHeaderText(version, gene));
    json.key("description");
    json.value(DescribeGeneLine(version, gene.type(), gene.subtype(), gene.id()));
    json.key("type");
    json.value(HexByte(gene.type()));
    json.key("subtype");
    json.value(HexByte(gene.subtype()));
    json.key("id");
    json.value(HexByte(gene.id()));
}

} // namespace hw::cli

#include "JsonWriter.h"

#include "catalogue/GeneCatalogue.h"
#include "catalogue/GeneText.h"
#include "catalogue/HexLabel.h"

#include <cstdio>

namespace hw::cli {
namespace {

void WriteQuoted(std::ostream& out, std::string_view text)
{
    out << '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out << "\\\"";
            break;
        case '\\':
            out << "\\\\";
            break;
        case '\n':
            out << "\\n";
            break;
        case '\t':
            out << "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out << escaped;
            } else {
                out << c;
            }
        }
    }
    out << '"';
}

} // namespace

void JsonWriter::beforeValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_members.empty())
        return;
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

#pragma once

#include "core/genome/GeneRecord.h"
#include "core/genome/GenomeVersion.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// JSON written as it is made, for the --json output of the commands: objects and arrays one
// member a line, indented by four blanks per level, so that a long gene list takes no more
// memory than one gene.
namespace hw::cli {

// Appends `text` as a JSON string. Whatever the bytes, what is appended is valid UTF-8 without a
// raw control character, so that any JSON reader takes it:
// - valid UTF-8 is written as it is, but for `"` and `\` (escaped), line feed, carriage return
//   and tab (`\n`, `\r`, `\t`) and every other control character, C0, DEL and C1 (`\u001b`);
// - a byte that is not part of valid UTF-8 is written as the character it stands for in
//   Windows-1252, the encoding of the game's texts, as an escape (FF as `\u00ff`, 80 as
//   `\u20ac`). Texts read from game files are turned into UTF-8 by their own encoding before
//   they get here; only a file name can still hold such a byte.
void AppendJsonString(std::string& out, std::string_view text);

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : m_out(out) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next value of the open object.
    void key(std::string_view name);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(std::size_t number);
    void value(bool truth);
    void null();

    // Ends the document with a line break.
    void finish();

private:
    void beforeValue();

    std::ostream& m_out;
    std::vector<std::size_t> m_members; // of each open object or array
    bool m_afterKey = false;
};

// The keys that name a gene: "number" (from 1; left out when `index` is nothing), "header",
// "description", "type", "subtype" and "id".
void WriteGeneKeys(JsonWriter& json, GenomeVersion version, const GeneRecord& gene,
                   std::optional<std::size_t> index);

} // namespace hw::cli

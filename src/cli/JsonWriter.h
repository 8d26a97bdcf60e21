#pragma once

#include "genome/GeneRecord.h"
#include "genome/GenomeVersion.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

// JSON written as it is made, for the --json output of the commands: objects and arrays one
// member a line, indented by four blanks per level, so that a long gene list takes no more
// memory than one gene.
namespace hw::cli {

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

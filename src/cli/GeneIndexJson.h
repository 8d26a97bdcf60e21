#pragma once

#include "cli/JsonWriter.h"
#include "core/catalogue/HexLabel.h"
#include "core/genome/GeneRecord.h"

#include <cstddef>
#include <optional>
#include <string>

// The keys that place a gene by index, as organs, parents and patch write them: "index" (from 0,
// in file order), then "type", "subtype" and "id" in hex.
namespace hw::cli {

inline void WriteIndexedGene(JsonWriter& json, const GeneRecord& gene, std::size_t index)
{
    json.key("index");
    json.value(index);
    json.key("type");
    json.value(HexByte(gene.type()));
    json.key("subtype");
    json.value(HexByte(gene.subtype()));
    json.key("id");
    json.value(HexByte(gene.id()));
}

// An index from 0, or null.
inline void WriteOptionalIndex(JsonWriter& json, const char* key, std::optional<std::size_t> index)
{
    json.key(key);
    if (index)
        json.value(*index);
    else
        json.null();
}

// A byte in hex, or null.
inline void WriteOptionalByte(JsonWriter& json, const char* key, std::optional<std::uint8_t> byte)
{
    json.key(key);
    if (byte)
        json.value(HexByte(*byte));
    else
        json.null();
}

// An array of indices from 0.
template <class Indices> void WriteIndices(JsonWriter& json, const char* key, const Indices& list)
{
    json.key(key);
    json.beginArray();
    for (std::size_t index : list)
        json.value(index);
    json.endArray();
}

} // namespace hw::cli

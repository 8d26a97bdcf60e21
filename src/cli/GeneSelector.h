#pragma once

#include "core/genome/GeneRecord.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

// The genes a --gene option names: a gene type, and optionally a sub type and a sub type number,
// each one or two hex digits as the gene list shows them ("1", "1/2", "1/2/1C").
namespace hw::cli {

struct GeneSelector {
    std::uint8_t type = 0;
    std::optional<std::uint8_t> subtype;
    std::optional<std::uint8_t> id;

    bool complete() const { return subtype && id; }
    bool matches(const GeneRecord& gene) const;
    // "01/02/1C", "01/02", "01".
    std::string text() const;
};

// The selector a --gene value spells, or nothing.
std::optional<GeneSelector> ParseGeneSelector(const QString& text);

} // namespace hw::cli

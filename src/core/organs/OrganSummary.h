#pragma once

#include "core/genome/GeneRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An organ gene's data by field (clock rate, repair rate, life force start, biotick start, ATP
// damage coefficient), named and placed as the organ editor shows them.
namespace hw {

struct OrganRate {
    const char* caption = "";          // the editor's caption, "Clock rate"
    std::optional<std::uint8_t> value; // nothing when the gene's data is too short to hold it
};

// The rates in data order; empty for a gene that is not an organ gene.
std::vector<OrganRate> SummariseOrgan(const GeneRecord& gene);

// The rates on one line: "Clock rate 128, Repair rate 64, ..."; a missing byte reads "-".
std::string OrganSummaryText(const GeneRecord& gene);

} // namespace hw

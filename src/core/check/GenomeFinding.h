#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

// Something a genome check points out. Findings are warnings: real genomes break several rules
// and still live in the game, so nothing is ever refused because of one.
struct GenomeFinding {
    std::optional<std::size_t> gene; // index of the gene; nothing for the genome as a whole
    std::string_view code;           // one of the codes in check/FindingCodes.h
    std::string message;

    bool operator==(const GenomeFinding&) const = default;
};

using GenomeFindings = std::vector<GenomeFinding>;

} // namespace hw

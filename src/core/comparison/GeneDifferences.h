#pragma once

#include "core/genome/GeneRecord.h"
#include "core/genome/GenomeVersion.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The bytes in which two versions of a gene differ, each named by the field that holds it, as the
// comparison of a creature with its parents and the patch report them.
namespace hw {

enum class GenePart { Header, Data };

// Header bytes are counted after the marker: 0 gene type, 1 sub type, 2 sub type number, 3 the
// spare byte that marks a duplicate, 4 active since, 5 flags, 6 mutation rate (V2).
struct ByteChange {
    GenePart part = GenePart::Data;
    std::size_t offset = 0;
    std::optional<std::uint8_t> from; // nothing: the byte lies beyond the shorter gene's data
    std::optional<std::uint8_t> to;
    std::string field;

    bool operator==(const ByteChange&) const = default;
};

// The name of a byte of a gene of this version: a header byte by its header field, a data byte by
// the editor field that holds it (see editors/FieldNames.h), or "data byte N" when no editor
// names it. `before` and `after` tell which bits of a byte of check boxes changed.
std::string ByteFieldName(GenomeVersion version, const GeneRecord& gene, GenePart part,
                          std::size_t offset, std::uint8_t before, std::uint8_t after);

// Every byte in which `to` differs from `from`, header bytes first, then data bytes in order.
std::vector<ByteChange> GeneDifferences(GenomeVersion version, const GeneRecord& from,
                                        const GeneRecord& to);

// One change as a line, its bytes in hex as everywhere else: "half-life of 04 alcohol: 48 -> 27",
// "--" for a byte one gene lacks.
std::string DescribeByteChange(const ByteChange& change);

} // namespace hw

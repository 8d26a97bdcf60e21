/*
 * Lists the bytes in which two versions of a gene differ and names each one. Header bytes are
 * compared from kTypeByte up to the version's header size. Data bytes are compared up to the
 * longer gene's length, with a byte one gene lacks held as nothing. Each change is named by
 * ByteFieldName from the newer gene, and DescribeByteChange turns it into one line.
 */
#include "core/comparison/GeneDifferences.h"

#include "core/catalogue/HexLabel.h"
#include "core/comparison/ComparisonMessages.h"
#include "core/fields/FieldNames.h"

#include <algorithm>

namespace hw {
namespace {

// The header fields after the marker, in the order they lie.
constexpr const char* kHeaderFieldNames[] = {
    "gene type",    "sub type", "sub type number", "spare byte",
    "active since", "flags",    "mutation rate",
};

} // namespace

std::string ByteFieldName(GenomeVersion version, const GeneRecord& gene, GenePart part,
                          std::size_t offset, std::uint8_t before, std::uint8_t after)
{
    if (part == GenePart::Header) {
        // Offsets past the seven named header fields get a numbered name instead.
        if (offset < std::size(kHeaderFieldNames))
            return kHeaderFieldNames[offset];
        return "header byte " + std::to_string(offset);
    }
    // DataByteName gets the old and new values so that a byte of check boxes can be named by the
    // bits that changed.
    if (auto name = DataByteName(version, gene.type(), gene.subtype(), offset, before, after))
        return *std::move(name);
    return msg::kUnnamedDataByte + std::to_string(offset);
}

std::vector<ByteChange> GeneDifferences(GenomeVersion version, const GeneRecord& from,
                                        const GeneRecord& to)
{
    std::vector<ByteChange> changes;
    const std::size_t headerSize = GeneHeaderSize(version);
    for (std::size_t index = kTypeByte; index < headerSize; ++index) {
        const std::uint8_t a = from.header[index];
        const std::uint8_t b = to.header[index];
        if (a != b) {
            // Counting from kTypeByte makes offset 0 the gene type, matching kHeaderFieldNames.
            // The marker bytes before it are never compared.
            const std::size_t offset = index - kTypeByte;
            changes.push_back({GenePart::Header, offset, a, b,
                               ByteFieldName(version, to, GenePart::Header, offset, a, b)});
        }
    }
    const std::size_t length = std::max(from.dataLength(), to.dataLength());
    for (std::size_t offset = 0; offset < length; ++offset) {
        std::optional<std::uint8_t> a;
        std::optional<std::uint8_t> b;
        if (offset < from.dataLength())
            a = from.data[offset];
        if (offset < to.dataLength())
            b = to.data[offset];
        // A byte that only one gene has differs from the missing one, so it is reported.
        if (a == b)
            continue;
        // A missing byte stands as 0 before, or 0xFF after, only for naming; the change itself
        // keeps it as nothing.
        changes.push_back(
            {GenePart::Data, offset, a, b,
             ByteFieldName(version, to, GenePart::Data, offset, a.value_or(0), b.value_or(0xFF))});
    }
    return changes;
}

std::string DescribeByteChange(const ByteChange& change)
{
    // HexOrDashes prints "--" for a byte that is nothing.
    return change.field + ": " + HexOrDashes(change.from) + " -> " + HexOrDashes(change.to);
}

} // namespace hw

/*
 * Builds byte images of creature export files for tests: class tags, a CGenome object and an
 * export that opens with a Creature object and part of a CBrain object. Every number goes through
 * U16 and U32, which write the low byte first.
 */
#include "TestArchives.h"

#include <filesystem>

namespace hw::test {
namespace {

// Low byte first: 0x1234 gives 34 12.
Bytes U16(std::uint16_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
}

// Low half first, each half low byte first: 0x00010002 gives 02 00 01 00.
Bytes U32(std::uint32_t value)
{
    return Concat(
        {U16(static_cast<std::uint16_t>(value)), U16(static_cast<std::uint16_t>(value >> 16))});
}

} // namespace

Bytes ClassTagBytes(std::uint16_t schema, std::string_view name)
{
    return Concat(
        {{0xFF, 0xFF}, U16(schema), U16(static_cast<std::uint16_t>(name.size())), Ascii(name)});
}

Bytes ExportGenes(GenomeVersion version, const std::vector<GeneSpec>& genes)
{
    Bytes bytes = GenomeBytes(version, genes);
    // V2 drops the four-byte "dna2" magic that GenomeBytes puts in front. V1 bytes carry no magic,
    // so they are returned unchanged.
    if (version == kGenomeV2)
        bytes.erase(bytes.begin(), bytes.begin() + 4);
    return bytes;
}

Bytes GenomeObjectBytes(std::uint16_t schema, const Bytes& genes,
                        std::optional<std::uint32_t> length, std::string_view moniker)
{
    // The length defaults to the size of `genes`, so a test can give a length that disagrees with
    // the genes that follow.
    return Concat({ClassTagBytes(schema, "CGenome"),
                   U32(length.value_or(static_cast<std::uint32_t>(genes.size()))),
                   Ascii(moniker),
                   U32(1),
                   {0},
                   genes});
}

Bytes ExportBytes(std::uint16_t schema, std::initializer_list<Bytes> rest)
{
    Bytes out = Concat(
        {ClassTagBytes(schema, "Creature"), {1, 2, 3, 4}, ClassTagBytes(schema, "CBrain"), {5, 6}});
    for (const Bytes& part : rest)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::string RealExportsDir()
{
    std::error_code error;
    // The error_code overload does not throw. A missing folder or a failed check both give false
    // and so an empty string.
    if (!std::filesystem::is_directory(HW_REAL_EXPORTS_DIR, error))
        return {};
    return HW_REAL_EXPORTS_DIR;
}

} // namespace hw::test

/*
 * Builds six small V1 and V2 genomes at compile time and keeps them in one static table, together
 * with each gene's name and menu texts. Each genome is laid out as header bytes, one gene's data
 * and "gend". Lookups go either by enumerator or by a name compared without regard to case.
 * LoadStoredGenome parses the block that matches the open genome's version into a new Genome. The
 * spans in each StoredGene point into the constexpr arrays, which have static storage, so the
 * spans stay valid for the whole run.
 */
#include "core/genome/StoredGenes.h"

#include "core/genome/GenomeFormat.h"

#include <algorithm>
#include <cstddef>

namespace hw {
namespace {

// Every stored gene is a biochemistry gene with the spare header byte 0; a V2 gene has the
// mutation rate 0x80.
constexpr std::uint8_t kBiochemistry = 1;
// These are sub type numbers. kEmitters has the same value as kBiochemistry, but the two go into
// different header bytes: the sub type byte and the type byte.
constexpr std::uint8_t kEmitters = 1;
constexpr std::uint8_t kReactions = 2;
// Only the V2 header carries this byte, placed right after the flags.
constexpr std::uint8_t kStoredMutationRate = 0x80;

// The header bytes (marker included), the data and "gend", as one block.
template <std::size_t M, std::size_t N>
constexpr std::array<std::uint8_t, M + N + 4> Block(const std::uint8_t (&head)[M],
                                                    const std::uint8_t (&data)[N])
{
    // The array is sized for the header, the data and the four bytes of "gend", and is zeroed
    // before it is filled in order: header at 0, data at M, end marker at M+N. For example, a V1
    // block with 9 data bytes has a 10-byte header, so it is 23 bytes long, with "gend" at 19..22.
    std::array<std::uint8_t, M + N + 4> block{};
    std::copy(head, head + M, block.begin());
    std::copy(data, data + N, block.begin() + M);
    std::copy(kEndMarker.begin(), kEndMarker.end(), block.begin() + M + N);
    return block;
}

// A V1 block: "gene", type, sub type, sub type number, spare, active since, flags, the data,
// "gend".
template <std::size_t N>
constexpr auto V1Block(std::uint8_t subtype, std::uint8_t id, std::uint8_t activeSince,
                       std::uint8_t flags, const std::uint8_t (&data)[N])
{
    // The brace list deduces `head` as a 10-byte array, so M is 10 for every V1 block.
    return Block({'g', 'e', 'n', 'e', kBiochemistry, subtype, id, 0, activeSince, flags}, data);
}

// A V2 block: "dna2", then the V1 header followed by the mutation rate, the data, "gend".
template <std::size_t N>
constexpr auto V2Block(std::uint8_t subtype, std::uint8_t id, std::uint8_t activeSince,
                       std::uint8_t flags, const std::uint8_t (&data)[N])
{
    // This header is 15 bytes: the magic, the 10-byte V1 header and the mutation rate. A V2 block
    // with 9 data bytes is therefore 28 bytes long.
    return Block({'d', 'n', 'a', '2', 'g', 'e', 'n', 'e', kBiochemistry, subtype, id, 0,
                  activeSince, flags, kStoredMutationRate},
                 data);
}

// clang-format off
//                                       sub type    number active flags data
constexpr auto kHighlanderV1 = V1Block(kReactions, 0x1C, 0, 0x03, {0x03, 0x3A, 0x01, 0x00, 0x11, 0x3B, 0x01, 0x23, 0x38});
// Highlander, Sweet and Zeus share their header and all data bytes except the first (3, 2, 1).
// Highlander also differs in the fifth byte (0x11 rather than 0x01).
constexpr auto kSweetV1      = V1Block(kReactions, 0x1C, 0, 0x03, {0x02, 0x3A, 0x01, 0x00, 0x01, 0x3B, 0x01, 0x23, 0x38});
constexpr auto kZeusV1       = V1Block(kReactions, 0x1C, 0, 0x03, {0x01, 0x3A, 0x01, 0x00, 0x01, 0x3B, 0x01, 0x23, 0x38});
constexpr auto kBacchusV1    = V1Block(kReactions, 0x21, 0, 0x07, {0x01, 0x2D, 0x01, 0x0D, 0x01, 0x39, 0x01, 0x00, 0x08});
constexpr auto kGaiaV1       = V1Block(kEmitters,  0x0C, 2, 0x17, {0x01, 0x02, 0x00, 0x3B, 0x00, 0x00, 0xFF, 0x00});
constexpr auto kSaturnV1     = V1Block(kEmitters,  0x07, 0, 0x07, {0x01, 0x04, 0x00, 0x04, 0x00, 0x18, 0x32, 0x00});

// The V2 rows have their own sub type numbers and data bytes. Only Saturn's V2 row repeats its V1
// row exactly.
constexpr auto kHighlanderV2 = V2Block(kReactions, 0x50, 0, 0x03, {0x03, 0x46, 0x01, 0x00, 0x11, 0x48, 0x01, 0x25, 0x38});
constexpr auto kSweetV2      = V2Block(kReactions, 0x50, 0, 0x03, {0x02, 0x46, 0x01, 0x00, 0x01, 0x48, 0x01, 0x25, 0x38});
constexpr auto kZeusV2       = V2Block(kReactions, 0x50, 0, 0x03, {0x01, 0x46, 0x01, 0x00, 0x01, 0x48, 0x01, 0x25, 0x38});
constexpr auto kBacchusV2    = V2Block(kReactions, 0x21, 0, 0x07, {0x01, 0x2F, 0x01, 0x0D, 0x01, 0x49, 0x01, 0x00, 0x08});
constexpr auto kGaiaV2       = V2Block(kEmitters,  0x24, 2, 0x17, {0x01, 0x02, 0x00, 0x48, 0x00, 0x00, 0xFF, 0x00});
constexpr auto kSaturnV2     = V2Block(kEmitters,  0x07, 0, 0x07, {0x01, 0x04, 0x00, 0x04, 0x00, 0x18, 0x32, 0x00});

// FindStoredGene indexes this table by the enumerator's value, so the rows must stay in NamedGene
// order. Each std::array converts to the span it is assigned to.
constexpr StoredGene kStoredGenes[] = {
    {NamedGene::Highlander, "Highlander", "Search for the Highlander gene", "Inject the Highlander gene", kHighlanderV1, kHighlanderV2},
    {NamedGene::Sweet,      "Sweet",      "Search for the Sweet gene",      "Inject the sweet gene",      kSweetV1,      kSweetV2},
    {NamedGene::Zeus,       "Zeus",       "Search for the Zeus gene",       "Inject the Zeus gene",       kZeusV1,       kZeusV2},
    {NamedGene::Bacchus,    "Bacchus",    "Search for the Bacchus gene",    "Inject the Bacchus gene",    kBacchusV1,    kBacchusV2},
    {NamedGene::Gaia,       "Gaia",       "Search for the Gaia gene",       "Inject the Gaia gene",       kGaiaV1,       kGaiaV2},
    {NamedGene::Saturn,     "Saturn",     "Search for the Saturn gene",     "Inject the Saturn gene",     kSaturnV1,     kSaturnV2},
};
// clang-format on

constexpr char LowerAscii(char c)
{
    // Only A-Z is lowered. Every other byte, including non-ASCII bytes, must match exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // std::ranges::equal also compares the lengths, so "high" does not match "Highlander".
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

} // namespace

std::span<const StoredGene> StoredGenes()
{
    // Returns all six rows, in table order.
    return kStoredGenes;
}

// `which` must be one of the six enumerators, because the cast value is used directly as the
// index.
const StoredGene& FindStoredGene(NamedGene which)
{
    // The table is in enumeration order.
    return kStoredGenes[static_cast<std::size_t>(which)];
}

std::optional<NamedGene> NamedGeneFromName(std::string_view name)
{
    // This is a linear search that returns the first row whose name matches. An empty name never
    // matches, because no stored name is empty.
    for (const StoredGene& gene : kStoredGenes) {
        if (EqualIgnoringCase(gene.name, name))
            return gene.which;
    }
    return std::nullopt;
}

Result<std::unique_ptr<Genome>> LoadStoredGenome(NamedGene which, GenomeVersion openVersion)
{
    const StoredGene& gene = FindStoredGene(which);
    // The parse result is passed on as it is, whether it succeeded or failed.
    if (openVersion == kGenomeV1)
        return ParseGenomeBytes(gene.v1Bytes);
    if (openVersion == kGenomeV2)
        return ParseGenomeBytes(gene.v2Bytes);
    // Any version other than 1 or 2 fails with the fixed message and an empty detail.
    return Failure{kGenomeNotAvailable};
}

} // namespace hw

#pragma once

#include "core/genome/Genome.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What a transfer that took a genome for text does to it, recognised from the genome's own bytes.
// The format has no lengths, so every gene keeps its place, but a gene that lost or gained bytes
// no longer has its layout's length; the kinds of damage differ in which bytes they touch:
//  - line feeds removed: no byte 0A is left and the genes that held one are short;
//  - carriage returns turned into line feeds (with the line feeds removed): no byte 0D is left,
//    every 0A stands where a 0D stood;
//  - line feeds turned into CR LF: a 0D before every 0A, the genes that held one are long;
//  - CR LF turned into line feeds: a 0D before a 0A was removed, those genes are short;
//  - replacement characters: bytes above 7F became EF BF BD (one run for one or a few bytes);
//  - double encoding: every byte above 7F became C2 or C3 and a continuation byte;
//  - length changed: genes longer or shorter than their layout with no sign of the above.
namespace hw {

enum class DamageKind {
    LineFeedsRemoved,
    CarriageReturnsToLineFeeds,
    LineFeedsToCrLf,
    CrLfToLineFeeds,
    ReplacementCharacters,
    DoubleEncoded,
    LengthChanged,
};

// One kind of damage found, with what shows it.
struct DamageEvidence {
    DamageKind kind;
    std::size_t count = 0;            // bytes, runs or pairs, as evidenceText() words them
    std::vector<std::size_t> offsets; // file offsets of the first few (at most 8)
    std::size_t genes = 0;            // genes this kind touched
};

// One gene the damage touched.
struct DamagedGene {
    std::size_t index = 0;          // in chain order
    std::size_t fileOffset = 0;     // of its "gene" marker
    std::ptrdiff_t lengthDelta = 0; // its length less its layout's (0 when the layout is unknown)
    std::vector<DamageKind> kinds;
};

// Whether a kind is the mark of a transfer that took the genome for text; a changed length alone
// need not be.
constexpr bool IsTextTransfer(DamageKind kind)
{
    return kind != DamageKind::LengthChanged;
}

struct DamageReport {
    std::vector<DamageEvidence> kinds;
    std::vector<DamagedGene> genes;

    bool damaged() const { return !kinds.empty(); }
    // Whether any kind found is a text transfer's.
    bool byTextTransfer() const;
    bool has(DamageKind kind) const;
    // The entry for the gene at `index`, or nullptr when the damage did not touch it.
    const DamagedGene* gene(std::size_t index) const;
};

// The bytes of a gene after its marker: the header fields, then the data. Damage does not stop
// at the header, so repairs work on these.
std::vector<std::uint8_t> GeneBody(const GeneRecord& gene, GenomeVersion version);
// The length a gene's body has when its kind's layout is known; 0 when it is not.
std::size_t LayoutBodyLength(const GeneRecord& gene, GenomeVersion version);

// Looks at every gene up to "gend" for the marks of each kind of damage.
DamageReport FindDamage(const Genome& genome);

} // namespace hw

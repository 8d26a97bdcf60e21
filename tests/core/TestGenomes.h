#pragma once

#include "core/genome/Genome.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Small genomes built in code for tests.
namespace hw::test {

using Bytes = std::vector<std::uint8_t>;

Bytes Ascii(std::string_view text);
Bytes Concat(std::initializer_list<Bytes> parts);
// The bytes with the one at `at` turned into EF BF BD, as a transfer that read a genome as UTF-8
// turns a byte it cannot read: what makes a gene damaged (core/damage/TransferDamage.h).
Bytes WithReplacementCharacter(Bytes bytes, std::size_t at);

struct GeneSpec {
    std::uint8_t type = 0;
    std::uint8_t subtype = 0;
    std::uint8_t id = 0;
    Bytes data;
    std::uint8_t activeSince = 0;
    std::uint8_t flags = 0;
    std::uint8_t mutationRate = 0;
};

// The file bytes of one gene: "gene", the header (6 or 7 bytes) and the data.
Bytes GeneBytes(GenomeVersion version, const GeneSpec& gene);
// A whole file: magic for V2, the genes, "gend".
Bytes GenomeBytes(GenomeVersion version, const std::vector<GeneSpec>& genes);
std::unique_ptr<Genome> MakeGenome(GenomeVersion version, const std::vector<GeneSpec>& genes);
std::unique_ptr<GeneRecord> MakeGene(const GeneSpec& gene);
// A genus gene naming the parents by their monikers ("" for none).
GeneSpec GenusSpec(const char* mother, const char* father);
// A whole V1 lobe gene that grows D0 and D1 from the lobes of those numbers.
GeneSpec V1LobeSpec(std::uint8_t id, std::uint8_t d0Source, std::uint8_t d1Source);
// The D0 and D1 source bytes of every lobe gene of a V1 genome, "id:d0,d1", in chain order.
std::vector<std::string> V1LobeSources(const Genome& genome);
// A concentration gene of that sub type number.
GeneSpec ConcentrationSpec(std::uint8_t id, std::uint8_t value);

// A genome as seen from outside: its bytes, its records (by address, so that a record put back
// is told apart from an equal copy) and their status flags.
struct GenomeSnapshot {
    Bytes bytes;
    std::vector<const GeneRecord*> records;
    std::vector<int> status;
    bool operator==(const GenomeSnapshot&) const = default;
};
GenomeSnapshot Snapshot(const Genome& genome);
void PrintTo(const GenomeSnapshot& snapshot, std::ostream* out);

// Folder of the real genomes, empty when the workplace does not provide them.
std::string RealGenomesDir();

} // namespace hw::test

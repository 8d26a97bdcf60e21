/*
 * Builds test genomes in two forms from the same GeneSpec: as file bytes (GeneBytes, GenomeBytes)
 * and as Genome objects (MakeGene, MakeGenome). A test can then parse one form and compare it with
 * the other. Snapshot records a genome's serialized bytes, record addresses and status indexes, so
 * a test can tell whether an operation left it untouched. Other helpers build genus, lobe and
 * concentration genes and find the folder of real genomes.
 */
#include "TestGenomes.h"

#include "core/genome/GenomeFormat.h"
#include "core/lobes/LobeLayout.h"
#include "core/lobes/LobeWiring.h"

#include <filesystem>

namespace hw::test {

Bytes Ascii(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// `at` must index an existing byte. That byte becomes EF and BF BD is inserted after it, so the
// length grows by two: {1, 2, 3} at 1 gives {1, EF, BF, BD, 3}.
Bytes WithReplacementCharacter(Bytes bytes, std::size_t at)
{
    bytes[at] = 0xEF;
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at) + 1, {0xBF, 0xBD});
    return bytes;
}

Bytes GeneBytes(GenomeVersion version, const GeneSpec& gene)
{
    Bytes out = Ascii("gene");
    // The 0 is the spare byte, giving a six-byte V1 header.
    out.insert(out.end(), {gene.type, gene.subtype, gene.id, 0, gene.activeSince, gene.flags});
    // V2 adds the mutation rate as a seventh header byte.
    if (version == kGenomeV2)
        out.push_back(gene.mutationRate);
    out.insert(out.end(), gene.data.begin(), gene.data.end());
    return out;
}

Bytes GenomeBytes(GenomeVersion version, const std::vector<GeneSpec>& genes)
{
    // A V1 file starts directly with its first gene.
    Bytes out = version == kGenomeV2 ? Ascii("dna2") : Bytes{};
    for (const auto& gene : genes) {
        Bytes one = GeneBytes(version, gene);
        out.insert(out.end(), one.begin(), one.end());
    }
    Bytes end = Ascii("gend");
    out.insert(out.end(), end.begin(), end.end());
    return out;
}

std::unique_ptr<GeneRecord> MakeGene(const GeneSpec& gene)
{
    // The spare byte is 0. The remaining header bytes are written after this through the index
    // constants.
    auto record = GeneRecord::make(gene.type, gene.subtype, gene.id, 0);
    record->data = gene.data;
    record->header[kActiveSinceByte] = gene.activeSince;
    record->header[kFlagsByte] = gene.flags;
    // This is written even for V1 genes; MakeGenome clears it again for any version other than V2.
    record->header[kMutationRateByte] = gene.mutationRate;
    return record;
}

GeneSpec GenusSpec(const char* mother, const char* father)
{
    // Data byte 0 stays zero. Bytes 1 to 4 take up to four characters of the mother's name and
    // bytes 5 to 8 the father's. Each copy stops at the terminator, so "" leaves all four bytes
    // zero.
    Bytes data(9, 0);
    for (std::size_t at = 0; at < 4 && mother[at] != 0; ++at)
        data[1 + at] = static_cast<std::uint8_t>(mother[at]);
    for (std::size_t at = 0; at < 4 && father[at] != 0; ++at)
        data[5 + at] = static_cast<std::uint8_t>(father[at]);
    return {.type = 2, .subtype = 1, .id = 0, .data = data};
}

GeneSpec V1LobeSpec(std::uint8_t id, std::uint8_t d0Source, std::uint8_t d1Source)
{
    // The V1 lobe layout gives the data offsets of each dendrite's source lobe and maximum. Every
    // other data byte stays zero.
    const LobeLayout& layout = *FindLobeLayout(kGenomeV1);
    Bytes data(layout.dataLength, 0);
    data[layout.dendrites[0].growth.sourceLobe] = d0Source;
    data[layout.dendrites[1].growth.sourceLobe] = d1Source;
    data[layout.dendrites[0].growth.maximum] = 4;
    data[layout.dendrites[1].growth.maximum] = 2;
    return {0, 0, id, data};
}

std::vector<std::string> V1LobeSources(const Genome& genome)
{
    const LobeLayout& layout = *FindLobeLayout(kGenomeV1);
    std::vector<std::string> sources;
    for (std::size_t place : LobeGeneIndexes(genome)) {
        const GeneRecord& gene = genome.gene(place);
        // Produces entries such as "5:1,2" for gene id 5 growing D0 from lobe 1 and D1 from lobe
        // 2.
        sources.push_back(std::to_string(gene.id()) + ":" +
                          std::to_string(gene.data[layout.dendrites[0].growth.sourceLobe]) + "," +
                          std::to_string(gene.data[layout.dendrites[1].growth.sourceLobe]));
    }
    return sources;
}

GeneSpec ConcentrationSpec(std::uint8_t id, std::uint8_t value)
{
    return {.type = 1, .subtype = 4, .id = id, .data = {value, id}};
}

std::unique_ptr<Genome> MakeGenome(GenomeVersion version, const std::vector<GeneSpec>& genes)
{
    auto genome = std::make_unique<Genome>(version);
    for (const auto& gene : genes) {
        auto record = MakeGene(gene);
        // A V1 file has no mutation-rate byte, so it is cleared to keep the in-memory gene equal
        // to what a V1 parse produces.
        if (version != kGenomeV2)
            record->header[kMutationRateByte] = 0;
        genome->append(std::move(record));
    }
    return genome;
}

GenomeSnapshot Snapshot(const Genome& genome)
{
    // The records are raw pointers into the genome. A snapshot can only be compared while that
    // genome is alive, and equality needs the same objects, not just equal contents.
    GenomeSnapshot snapshot{SerializeGenome(genome, GeneSelection::All), {}, {}};
    for (const auto& gene : genome.genes()) {
        snapshot.records.push_back(gene.get());
        snapshot.status.push_back(gene->statusIndex());
    }
    return snapshot;
}

void PrintTo(const GenomeSnapshot& snapshot, std::ostream* out)
{
    *out << snapshot.bytes.size() << " bytes, genes (address:status)";
    for (std::size_t i = 0; i < snapshot.records.size(); ++i)
        *out << ' ' << static_cast<const void*>(snapshot.records[i]) << ':' << snapshot.status[i];
}

std::string RealGenomesDir()
{
    std::filesystem::path dir(HW_REAL_GENOMES_DIR);
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error))
        return {};
    // canonical resolves links and relative parts. If it fails, the error overload returns an
    // empty path and so an empty string.
    return std::filesystem::canonical(dir, error).string();
}

} // namespace hw::test

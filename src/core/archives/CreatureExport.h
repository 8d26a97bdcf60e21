#pragma once

#include "core/files/SafeFile.h"
#include "core/genome/Genome.h"
#include "core/genome/Result.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The genome inside an exported creature (".exp"). An export is an object archive that starts
// with a Creature object (schema 1 in V1 exports, 2 in V2) and holds one CGenome object:
//   FF FF, u16 schema, u16 7, "CGenome", u32 L, the moniker (4 bytes), u32 and u8 of unknown
//   meaning, then L bytes: the genes through "gend", without the "dna2" magic in V2.
// The genome is the archive's last object: the first CGenome tag is its own, and L says where its
// genes end, so the genes may hold any bytes, a CGenome tag among them. Only that layout is read:
// an export without a CGenome object, with another one after the genes, whose genes do not end in
// "gend" exactly where L says, or with anything else after the genome is refused.
// Writing a genome back changes the genes and L, and no other byte: the creature's brain, organs
// and chemistry were built from the old genome and stay as they are.
namespace hw {

// Where the genome lies in an export's bytes.
struct ExportLayout {
    GenomeVersion version = 0;   // from the Creature object's schema
    std::size_t genomeTag = 0;   // the CGenome object's FF FF
    std::size_t genesOffset = 0; // the first gene
    std::size_t genesLength = 0; // L: the genes and "gend"
    std::string moniker;         // the creature's, as stored

    std::size_t lengthField() const { return genomeTag + 13; }
};

Result<ExportLayout> FindExportGenome(std::span<const std::uint8_t> bytes);

// The genome of an export, with the export's version.
Result<std::unique_ptr<Genome>> ReadExportGenome(std::span<const std::uint8_t> bytes);

// The export's bytes with its genome replaced; the versions must agree, and the bytes must read
// back as this genome (a genome whose data holds "gend" or "gene" would not).
Result<std::vector<std::uint8_t>> ReplaceExportGenome(std::span<const std::uint8_t> bytes,
                                                      const Genome& genome);

// An export read from a file: its bytes, to write back around a changed genome, and the genome.
struct CreatureExportFile {
    std::vector<std::uint8_t> bytes;
    ExportLayout layout;
    std::unique_ptr<Genome> genome;
};

Result<CreatureExportFile> LoadCreatureExport(const QString& fileName,
                                              SourceKinds kinds = SourceKinds::RegularFilesOnly);

// Writes `original` (an export's bytes) with the genome in place of its own to the file, through
// the safe write of files/SafeFile.h.
Status SaveCreatureExport(const QString& fileName, std::span<const std::uint8_t> original,
                          const Genome& genome);

} // namespace hw

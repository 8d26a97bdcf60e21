#pragma once

#include <QString>

#include <cstdint>
#include <span>

// What a file the editor is about to write over already holds, told from its first bytes: a
// genome (".gen" and ".gex" files alike), a creature export, an egg, gene notes, a picture, an
// empty file, or something else. The name only helps where the bytes alone say too little (gene
// notes have no magic). Anything that is not a regular file (a device, a pipe) holds nothing
// that could be lost and is not looked into.
namespace hw {

enum class FileContent {
    Missing, // no such file, or not a regular file
    Empty,
    Genome,
    CreatureExport,
    Egg,
    GeneNotes,
    Picture,
    Other,
};

FileContent IdentifyContent(std::span<const std::uint8_t> firstBytes, const QString& fileName);
FileContent IdentifyFileContent(const QString& fileName);

// The kind in words, with its article, for the questions that name it ("a creature export").
const char* FileContentName(FileContent content);

} // namespace hw

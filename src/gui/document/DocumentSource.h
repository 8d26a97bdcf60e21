#pragma once

#include "core/archives/Egg.h"

#include <cstdint>
#include <string>
#include <vector>

// What the open genome was read from and is saved into: a genome file of its own, a creature
// export, or one of an egg's genomes. An export or egg keeps its bytes as read (or last
// written): Save puts the genome back in its place in them and keeps every other byte.
namespace hw::gui {

enum class SourceKind { GenomeFile, CreatureExport, Egg };

using EggParent = EggGenome;

struct DocumentSource {
    SourceKind kind = SourceKind::GenomeFile;
    // The export's or egg's bytes as read or last written.
    std::vector<std::uint8_t> containerBytes;
    // A creature export: whether the user was told, on the first save, that the creature's
    // brain, organs and chemistry stay as they were built.
    bool exportNoteShown = false;
    // An egg: which of its genomes is open.
    EggParent eggParent = EggParent::Mother;
    // The creature's moniker (the export's, or the egg's parent's); empty when unknown.
    std::string moniker;
    // The genome was repaired from a damaged file, which is kept as it is: Save asks for
    // another file.
    bool damagedOriginal = false;

    bool isContainer() const { return kind != SourceKind::GenomeFile; }
};

} // namespace hw::gui

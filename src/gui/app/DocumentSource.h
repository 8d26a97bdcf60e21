#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where the open genome came from, when that is not a genome file of its own: a creature export,
// whose other bytes go back around the genome when it is saved, or an egg, which is only read.
namespace hw::gui {

enum class SourceKind { GenomeFile, CreatureExport, Egg };

enum class EggParent { Mother, Father };

struct DocumentSource {
    SourceKind kind = SourceKind::GenomeFile;
    // A creature export: its bytes as read, and whether the user was told, on the first save,
    // that the creature's brain, organs and chemistry stay as they were built.
    std::vector<std::uint8_t> exportBytes;
    bool exportNoteShown = false;
    // An egg: which of its genomes is open.
    EggParent eggParent = EggParent::Mother;
    // The creature's moniker (the export's, or the egg's parent's); empty when unknown.
    std::string moniker;

    // Save writes the file the document came from (an egg is not written: Save asks for a
    // genome file instead).
    bool savesInPlace() const { return kind != SourceKind::Egg; }
};

} // namespace hw::gui

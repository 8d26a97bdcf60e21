#pragma once

#include "app/DocumentSource.h"
#include "genome/Genome.h"
#include "genome/Result.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

// The files the editor opens a genome from: genome files, creature exports (".exp") and eggs
// (".egg"), told apart by their extension, and writing the genome back to where it came from.
namespace hw::gui {

class GenomeDocument;

struct OpenedGenome {
    std::unique_ptr<Genome> genome;
    DocumentSource source;
};

// Reads the genome of the file. For an egg of two genomes the user chooses which to open, unless
// `parent` says; nothing when the user cancels that choice.
Result<std::optional<OpenedGenome>> ReadGenomeSource(QWidget* owner, const QString& fileName,
                                                     std::optional<EggParent> parent = {});

// Writes the document's genome to the file: into the export it came from (only the genes and
// their length change; the first time, the user is told that the creature's brain, organs and
// chemistry stay as they were built), else as a genome file.
Status WriteGenomeSource(QWidget* owner, const QString& fileName, GenomeDocument& document);

} // namespace hw::gui

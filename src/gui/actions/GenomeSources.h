#pragma once

#include "core/genome/Genome.h"
#include "core/genome/Result.h"
#include "gui/document/DocumentSource.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

// The files the editor opens a genome from and saves it into: genome files, creature exports
// (".exp") and eggs (".egg"). A file is read by its extension; a file about to be written over
// is judged by what it holds, so that no export or egg is ever replaced by a bare genome.
namespace hw::gui {

struct OpenedGenome {
    std::unique_ptr<Genome> genome;
    DocumentSource source;
};

// Reads the genome of the file. For an egg of two genomes the user chooses which to open, unless
// `parent` says; nothing when the user cancels that choice.
Result<std::optional<OpenedGenome>> ReadGenomeSource(QWidget* owner, const QString& fileName,
                                                     std::optional<EggParent> parent = {});

// Writes the genome to the file as `target` says: a genome file of its own, or into the export
// or egg whose bytes `target` holds (only that genome and its length change). On success
// `target` holds the container's bytes as written. Asks nothing.
Status WriteGenomeSource(const QString& fileName, DocumentSource& target, const Genome& genome);

// What "Save as" does with the file the user chose.
struct SaveAsTarget {
    enum class Step {
        Write,       // write `source` to the file
        ChooseAgain, // the user wants another file
        Stop,        // the user cancelled, or was told why the file cannot be written
    };
    Step step = Step::Stop;
    DocumentSource source;
};

// Decides, asking where a file would change kind or hold more than the genome: a new ".gen" or
// ".gex" name, or a genome file, becomes a genome file (asking before an existing one is
// replaced); an existing export or egg takes the genome into it, after a question that names
// what is kept (and, for an egg of two, which genome it replaces); a new ".exp" or ".egg" name
// is refused with how to make one; any other file is replaced only after a question naming both
// kinds. A failure (an export or egg that cannot be read, a genome it cannot hold) is returned
// for the caller to report with the file's name.
Result<SaveAsTarget> PlanSaveAs(QWidget* owner, const QString& fileName, const Genome& genome);

} // namespace hw::gui

#pragma once

#include "core/files/SafeFile.h"
#include "core/notes/GeneNotes.h"
#include "core/notes/GeneNotesFormat.h"

#include <QString>

// Reading and writing ".gno" files with the rules every file of the editor follows
// (files/SafeFile.h): a whole file read in one piece, a save that replaces the file only once
// the new one is complete.
namespace hw {

Result<GeneNotes> LoadGeneNotesFile(const QString& fileName,
                                    SourceKinds kinds = SourceKinds::RegularFilesOnly);

Status SaveGeneNotesFile(const QString& fileName, const GeneNotes& notes);

// The notes file that goes with a genome file: the same name with ".gno" in place of its
// extension ("norn.gen" -> "norn.gno"; a name without one gets ".gno" added).
QString GeneNotesFileBeside(const QString& genomeFileName);

} // namespace hw

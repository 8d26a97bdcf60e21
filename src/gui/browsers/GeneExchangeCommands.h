#pragma once

#include "genome/Genome.h"

class QWidget;

// "Export selected" and "Import" of the gene list: the selected genes go to a gene export file
// (".gex") the user chooses, and the genes of such a file are merged into the open genome.
namespace hw::gui {

class GenomeDocument;

// Asks for the export file (and whether to overwrite one that exists), warns about genes that
// would not read back, and writes the selected genes. True when the file was written. The genome
// is not changed.
bool RunGeneExport(QWidget* owner, const Genome& genome);

// Asks for an export file, loads it and merges its genes into the document as the step
// "Import": each replaces the gene of its kind and number, or joins the end of the chain, marked
// injected. True when genes were merged.
bool RunGeneImport(QWidget* owner, GenomeDocument& document);

} // namespace hw::gui

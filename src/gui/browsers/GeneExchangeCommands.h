#pragma once

#include "core/genome/Genome.h"
#include "gui/document/GenomeDocument.h"

#include <QString>

class QWidget;

// "Export selected" and "Import" of the gene list: the selected genes go to a gene export file
// (".gex") the user chooses, and the genes of such a file are merged into the open genome.
namespace hw::gui {

// Asks for the export file (and whether to overwrite one that exists), warns about genes that
// would not read back, and writes the selected genes. True when the file was written, whose name
// goes to `written` when given. The genome is not changed.
bool RunGeneExport(QWidget* owner, const Genome& genome, QString* written = nullptr);

// Asks for an export file, loads it and merges its genes into the document as the step
// "Import": each replaces the gene of its kind and number, or joins the end of the chain, marked
// injected. True when genes were merged; `counts`, when given, tells how.
bool RunGeneImport(QWidget* owner, GenomeDocument& document, MergeCounts* counts = nullptr);

// The status bar after an export: how many genes went to which file.
QString ExportedStatus(std::size_t genes, const QString& fileName);
// The status bar after an import or injection: the step's name, the genes replaced and appended.
QString MergedStatus(const QString& stepName, const MergeCounts& counts);

} // namespace hw::gui

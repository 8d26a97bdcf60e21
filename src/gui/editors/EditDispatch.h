#pragma once

#include "catalogue/GeneCatalogue.h"
#include "editors/EditorContext.h"
#include "platform/UiTexts.h"

#include <QString>

// Every request to edit a gene comes here: "Edit gene" and double clicks in both browsers, and
// the editor that follows "New gene" and "Copy gene". The dispatch checks the gene against the
// catalogue for the genome's version, asks about genes that do not fit, and runs the kind's own
// editor or the hex editor. Editors write into the gene only when the user presses OK.
namespace hw::gui {

// Runs a kind's editor on the context: 1 when it ended with OK, 2 with Cancel, -1 when it could
// not run.
using EditorOpener = int (*)(EditorContext& context, EditorKind kind);

// The opener of a kind, or nullptr for kinds that have no editor of their own.
EditorOpener FindEditorOpener(EditorKind kind);

// Runs the editor the catalogue names for the gene. Returns whether a byte changed; `confirmed`,
// when given, tells whether the user pressed OK.
bool EditGene(QWidget* owner, bool advanced, const Genome& genome, GeneRecord& gene,
              bool* confirmed = nullptr);

// Runs the hex editor on any gene.
bool HexEditGene(QWidget* owner, bool advanced, const Genome& genome, GeneRecord& gene,
                 bool* confirmed = nullptr);

// "Genes of this kind should not appear in V1!\nContinue anyway?" (or V2).
QString NotInVersionQuestion(GenomeVersion version);

} // namespace hw::gui

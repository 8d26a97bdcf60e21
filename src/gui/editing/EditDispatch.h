#pragma once

#include "core/catalogue/GeneCatalogue.h"
#include "gui/editors/EditorContext.h"
#include "gui/platform/UiTexts.h"

#include <QString>

#include <optional>

// Every request to edit a gene comes here: "Edit gene" and double clicks in both browsers, and
// the editor that follows "New gene" and "Copy gene". The dispatch checks the gene against the
// catalogue for the genome's version, asks about genes that do not fit, and runs the kind's own
// editor or the hex editor. Editors write into the gene only when the user presses OK.
namespace hw::gui {

// Runs a kind's editor on the context.
using EditorOpener = EditorOutcome (*)(EditorContext& context, EditorKind kind);

// The opener of a kind, or nullptr for kinds that have no editor of their own.
EditorOpener FindEditorOpener(EditorKind kind);

// Runs the editor the catalogue names for the gene. Returns whether a byte changed; `confirmed`,
// when given, tells whether the user pressed OK.
bool EditGene(QWidget* owner, bool advanced, const Genome& genome, GeneRecord& gene,
              bool* confirmed = nullptr);

// Runs the hex editor on any gene.
bool HexEditGene(QWidget* owner, bool advanced, const Genome& genome, GeneRecord& gene,
                 bool* confirmed = nullptr);

// The one way every view edits a gene: the hex editor when "Hex edit always" is on, else the
// kind's own editor (EditGene), run on a copy of the gene. The copy when OK changed a byte, for
// the caller to apply to its document as one step; nothing otherwise.
std::optional<GeneRecord> EditedGene(QWidget* owner, bool hexEditAlways, bool advanced,
                                     const Genome& genome, const GeneRecord& gene);

// The same for a gene about to join the genome ("New gene", "Copy gene"): edits it in place and
// tells whether the user pressed OK, whether or not a byte changed.
bool ConfirmNewGene(QWidget* owner, bool hexEditAlways, bool advanced, const Genome& genome,
                    GeneRecord& gene);

// "Genes of this kind should not appear in V1!\nContinue anyway?" (or V2).
QString NotInVersionQuestion(GenomeVersion version);

} // namespace hw::gui

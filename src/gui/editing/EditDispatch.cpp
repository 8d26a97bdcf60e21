/*
 * Routes every gene edit through version and catalogue checks to an editor. EditGene and
 * HexEditGene each return false at once for an unknown version, ask Yes/No when the gene is absent
 * from the version or its length does not fit, and then hand an EditorContext to an opener through
 * RunEditor. EditedGene runs the chosen one on a copy and returns the copy only when a byte
 * changed. ConfirmNewGene edits in place and reports only whether OK was pressed.
 */
#include "gui/editing/EditDispatch.h"

#include "core/catalogue/GeneFit.h"
#include "gui/editors/HexEditorDialog.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UserDialogs.h"

namespace hw::gui {
namespace {

bool AskToContinue(QWidget* owner, const QString& question)
{
    return Dialogs().ask(owner, UiText(kDispatchCaption), question, QuestionButtons::YesNo) ==
           Answer::Yes;
}

// The presence and length questions; false when the user answered anything but Yes.
bool GeneFitsOrUserAgrees(QWidget* owner, GenomeVersion version, const GeneFit& fit)
{
    // A No to the version question stops before the length question is asked.
    if (!fit.presentInVersion && !AskToContinue(owner, NotInVersionQuestion(version)))
        return false;
    if (!fit.lengthFits() &&
        !AskToContinue(owner, CoreText(LengthMismatchText(fit)) + UiText(kLengthMismatchContinue)))
        return false;
    return true;
}

bool RunEditor(EditorOpener open, EditorKind kind, QWidget* owner, bool advanced,
               const Genome& genome, GeneRecord& gene, bool* confirmed)
{
    EditorContext context;
    context.owner = owner;
    context.advanced = advanced;
    context.genome = &genome;
    context.gene = &gene;
    const EditorOutcome outcome = open(context, kind);
    // When the editor could not run, `confirmed` is left as the caller set it.
    if (outcome == EditorOutcome::CouldNotRun)
        return false;
    if (confirmed != nullptr)
        *confirmed = outcome == EditorOutcome::Confirmed;
    // The result is what the editor reported in the context, apart from whether OK was pressed.
    return context.changed;
}

// Fits the EditorOpener signature; the hex editor ignores the kind.
EditorOutcome OpenHexEditor(EditorContext& context, EditorKind)
{
    return RunHexEditor(context);
}

} // namespace

QString NotInVersionQuestion(GenomeVersion version)
{
    return CoreText(NotInVersionText(version)) + UiText(kNotInVersionContinue);
}

bool EditGene(QWidget* owner, bool advanced, const Genome& genome, GeneRecord& gene,
              bool* confirmed)
{
    const GenomeVersion version = genome.version();
    if (!IsKnownGenomeVersion(version))
        return false;
    const GeneFit fit = CheckGeneFit(version, gene);
    // fit.kind is read only when the fit is known.
    const EditorOpener open = fit.known() ? FindEditorOpener(fit.kind->editor) : nullptr;
    if (open == nullptr) {
        ShowError(owner, UiText(kCannotHandleGene));
        return false;
    }
    if (!GeneFitsOrUserAgrees(owner, version, fit))
        return false;
    return RunEditor(open, fit.kind->editor, owner, advanced, genome, gene, confirmed);
}

bool HexEditGene(QWidget* owner, bool advanced, const Genome& genome, GeneRecord& gene,
                 bool* confirmed)
{
    const GenomeVersion version = genome.version();
    if (!IsKnownGenomeVersion(version))
        return false;
    const GeneFit fit = CheckGeneFit(version, gene);
    // A gene missing from the catalogue can still be hex edited, after one question about its
    // missing description.
    if (fit.known()) {
        if (!GeneFitsOrUserAgrees(owner, version, fit))
            return false;
    } else if (!AskToContinue(owner, CoreText(DescriptionNotFoundText()) +
                                         UiText(kNoDescriptionContinue))) {
        return false;
    }
    return RunEditor(&OpenHexEditor, EditorKind::None, owner, advanced, genome, gene, confirmed);
}

namespace {

// The user's option picks the editor: the hex editor for every gene, or the kind's own.
auto ChosenEditor(bool hexEditAlways)
{
    // Both functions share one signature, so either yields the same function pointer type.
    return hexEditAlways ? &HexEditGene : &EditGene;
}

} // namespace

std::optional<GeneRecord> EditedGene(QWidget* owner, bool hexEditAlways, bool advanced,
                                     const Genome& genome, const GeneRecord& gene)
{
    // Working on a copy leaves the document's gene untouched when the user cancels or changes
    // nothing.
    GeneRecord edited = gene;
    if (!ChosenEditor(hexEditAlways)(owner, advanced, genome, edited, nullptr))
        return std::nullopt;
    return edited;
}

bool ConfirmNewGene(QWidget* owner, bool hexEditAlways, bool advanced, const Genome& genome,
                    GeneRecord& gene)
{
    bool confirmed = false;
    // The returned change flag is ignored: OK with no byte changed still confirms the new gene.
    ChosenEditor(hexEditAlways)(owner, advanced, genome, gene, &confirmed);
    return confirmed;
}

} // namespace hw::gui

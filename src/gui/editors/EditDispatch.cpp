/*
 * Checks a gene against its catalogue entry before running an editor on it. EditGene needs a kind
 * with an opener, while HexEditGene accepts any gene and asks about one with no entry. Both pass
 * through GeneFitsOrUserAgrees for the presence and length questions. Both then call RunEditor,
 * which builds a fresh EditorContext and turns the opener's result into the changed flag and
 * `confirmed`.
 */
#include "editors/EditDispatch.h"

#include "editors/HexEditorDialog.h"
#include "platform/UserDialogs.h"

namespace hw::gui {
namespace {

// True only for Yes; any other answer stops the edit.
bool AskToContinue(QWidget* owner, const QString& question)
{
    return Dialogs().ask(owner, QString::fromLatin1(kDispatchCaption), question,
                         QuestionButtons::YesNo) == Answer::Yes;
}

// The catalogue entry of the gene's kind, or nullptr.
const GeneSubtypeEntry* FindKind(const GeneRecord& gene)
{
    const GeneTypeEntry* type = FindGeneType(gene.type());
    return type != nullptr ? FindGeneSubtype(*type, gene.subtype()) : nullptr;
}

// The presence and length questions; false when the user answered anything but Yes.
bool GeneFitsOrUserAgrees(QWidget* owner, GenomeVersion version, const GeneSubtypeEntry& kind,
                          const GeneRecord& gene)
{
    if (!kind.presentIn(version) && !AskToContinue(owner, NotInVersionQuestion(version)))
        return false;
    const std::uint32_t expected = kind.dataLength(version);
    // Example: an entry expecting 12 bytes, on a gene holding 10, asks "Expected 12 bytes gene
    // data; found 10 bytes."
    if (gene.dataLength() != expected &&
        !AskToContinue(owner, QStringLiteral("Expected %1 bytes gene data; found %2 bytes.\n"
                                             "Continue anyway ?")
                                  .arg(expected)
                                  .arg(gene.dataLength())))
        return false;
    return true;
}

bool RunEditor(int (*open)(EditorContext&, EditorKind), EditorKind kind, QWidget* owner,
               bool advanced, const Genome& genome, GeneRecord& gene, bool* confirmed)
{
    EditorContext context;
    context.owner = owner;
    context.advanced = advanced;
    context.genome = &genome;
    context.gene = &gene;
    const int result = open(context, kind);
    // -1 means the editor never ran: the result is false, and `confirmed` keeps whatever the
    // caller put there.
    if (result == -1)
        return false;
    if (confirmed != nullptr)
        *confirmed = result == 1;
    // Whether bytes changed comes from the editor through context.changed, not from the result
    // code.
    return context.changed;
}

// Adapts RunHexEditor to the opener signature; the kind is not used.
int OpenHexEditor(EditorContext& context, EditorKind)
{
    return RunHexEditor(context);
}

} // namespace

QString NotInVersionQuestion(GenomeVersion version)
{
    // Any version other than kGenomeV2 reads as V1.
    return QStringLiteral("Genes of this kind should not appear in V%1!\nContinue anyway?")
        .arg(version == kGenomeV2 ? 2 : 1);
}

bool EditGene(QWidget* owner, bool advanced, const Genome& genome, GeneRecord& gene,
              bool* confirmed)
{
    const GenomeVersion version = genome.version();
    // An unknown version returns false with no message.
    if (!IsKnownGenomeVersion(version))
        return false;
    const GeneSubtypeEntry* kind = FindKind(gene);
    const EditorOpener open = kind != nullptr ? FindEditorOpener(kind->editor) : nullptr;
    if (open == nullptr) {
        ShowError(owner, QString::fromLatin1(kCannotHandleGene));
        return false;
    }
    // kind is non-null here, because open stays nullptr whenever kind is.
    if (!GeneFitsOrUserAgrees(owner, version, *kind, gene))
        return false;
    return RunEditor(open, kind->editor, owner, advanced, genome, gene, confirmed);
}

bool HexEditGene(QWidget* owner, bool advanced, const Genome& genome, GeneRecord& gene,
                 bool* confirmed)
{
    const GenomeVersion version = genome.version();
    if (!IsKnownGenomeVersion(version))
        return false;
    if (const GeneSubtypeEntry* kind = FindKind(gene)) {
        if (!GeneFitsOrUserAgrees(owner, version, *kind, gene))
            return false;
    } else if (!AskToContinue(owner, QString::fromLatin1(kDescriptionNotFound))) {
        return false;
    }
    return RunEditor(&OpenHexEditor, EditorKind::None, owner, advanced, genome, gene, confirmed);
}

} // namespace hw::gui

/*
 * Reads a genome from a plain genome file, a creature export or an egg, and writes it back into
 * the same kind of file. Reading picks the kind by suffix. It records in a DocumentSource the
 * container's bytes, the moniker and, for an egg, which parent's genome was taken, so
 * WriteGenomeSource can put the genome back into those bytes. PlanSaveAs instead judges the chosen
 * file by its content and returns a SaveAsTarget whose step says to write, choose another file, or
 * stop, after asking wherever the write would change what the file is or holds.
 */
#include "gui/actions/GenomeSources.h"

#include "core/archives/ArchiveMessages.h"
#include "core/archives/CreatureExport.h"
#include "core/archives/Egg.h"
#include "core/archives/FileContent.h"
#include "core/files/FileNames.h"
#include "core/files/SafeFile.h"
#include "core/genome/GenomeFile.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"
#include "gui/platform/UserDialogs.h"

#include <QFileInfo>

namespace hw::gui {
namespace {

QString Moniker(const std::string& moniker)
{
    // Latin-1 maps each byte to one character, so no byte of the moniker is rejected or merged.
    return QString::fromLatin1(moniker.data(), static_cast<qsizetype>(moniker.size()));
}

Result<std::optional<OpenedGenome>> ReadCreatureExport(const QString& fileName)
{
    auto loaded = LoadCreatureExport(fileName);
    if (!loaded)
        return loaded.failure();
    CreatureExportFile& creature = loaded.value();
    // The export's bytes are kept whole so that a later save can put a changed genome back among
    // them.
    OpenedGenome opened{std::move(creature.genome), {}};
    opened.source.kind = SourceKind::CreatureExport;
    opened.source.containerBytes = std::move(creature.bytes);
    opened.source.moniker = creature.layout.moniker;
    // An export holds one genome, so there is no choice to cancel and the optional is always
    // filled.
    return std::optional<OpenedGenome>(std::move(opened));
}

// Which of an egg's two genomes: the user's choice, -1 when cancelled.
int ChooseEggGenome(QWidget* owner, const Egg& egg, const char* question)
{
    const QStringList items = {UiText(kEggMotherItem).arg(Moniker(egg.motherMoniker)),
                               UiText(kEggFatherItem).arg(Moniker(egg.fatherMoniker))};
    // Item 0 is the mother and item 1 the father, which the callers map back to EggParent.
    return Dialogs().chooseItem(owner, UiText(kEggCaption), UiText(question), items);
}

Result<std::optional<OpenedGenome>> ReadEggGenome(QWidget* owner, const QString& fileName,
                                                  std::optional<EggParent> parent)
{
    auto loaded = LoadEggFile(fileName);
    if (!loaded)
        return loaded.failure();
    Egg& egg = loaded.value().egg;
    EggParent chosen = EggParent::Mother;
    // An egg without a father genome needs no question: the mother's is taken, whatever parent
    // asks for.
    if (egg.father) {
        // On Reload the parent chosen before is used again without asking.
        if (parent) {
            chosen = *parent;
        } else {
            const int index = ChooseEggGenome(owner, egg, kWhichEggGenome);
            // Cancelling is not a failure: an empty optional tells the caller that nothing was
            // opened and that there is nothing to report.
            if (index < 0)
                return std::optional<OpenedGenome>();
            chosen = index == 0 ? EggParent::Mother : EggParent::Father;
        }
    }
    const bool mother = chosen == EggParent::Mother;
    // Only the chosen genome is moved out; the other one remains only inside the kept container
    // bytes.
    OpenedGenome opened{std::move(mother ? egg.mother : egg.father), {}};
    opened.source.kind = SourceKind::Egg;
    opened.source.containerBytes = std::move(loaded.value().bytes);
    opened.source.eggParent = chosen;
    opened.source.moniker = mother ? egg.motherMoniker : egg.fatherMoniker;
    return std::optional<OpenedGenome>(std::move(opened));
}

// The container's bytes with the genome in its place.
Result<std::vector<std::uint8_t>> ContainerWith(const DocumentSource& target, const Genome& genome)
{
    // Any source that is not an export is handled as an egg here, using the parent recorded in
    // eggParent.
    if (target.kind == SourceKind::CreatureExport)
        return ReplaceExportGenome(target.containerBytes, genome);
    return ReplaceEggGenome(target.containerBytes, target.eggParent, genome);
}

SaveAsTarget::Step StepOf(Answer answer)
{
    // Yes writes, No goes back to the file dialog, and any other answer, Cancel included, stops.
    return answer == Answer::Yes  ? SaveAsTarget::Step::Write
           : answer == Answer::No ? SaveAsTarget::Step::ChooseAgain
                                  : SaveAsTarget::Step::Stop;
}

// Yes, No (another file) or Cancel. No is the default where Yes changes what kind of file it is
// or what it holds besides the genome.
SaveAsTarget::Step AskBeforeWriting(QWidget* owner, const QString& question,
                                    Answer defaultAnswer = Answer::No)
{
    return StepOf(Dialogs().ask(owner, UiText(kOopsCaption), question, QuestionButtons::YesNoCancel,
                                MessageIcon::Question, defaultAnswer));
}

Result<SaveAsTarget> IntoExport(QWidget* owner, const QString& fileName, const Genome& genome)
{
    auto loaded = LoadCreatureExport(fileName);
    if (!loaded)
        return loaded.failure();
    SaveAsTarget target;
    target.source.kind = SourceKind::CreatureExport;
    target.source.containerBytes = std::move(loaded.value().bytes);
    target.source.moniker = loaded.value().layout.moniker;
    // The question said what stays as it was.
    target.source.exportNoteShown = true;
    // A genome the export cannot hold (of the other version) is refused before anything is asked.
    if (auto fits = ContainerWith(target.source, genome); !fits)
        return fits.failure();
    // The question names the file without its folder.
    target.step = AskBeforeWriting(
        owner, UiText(kWriteIntoExportQuestion).arg(QFileInfo(fileName).fileName()));
    return target;
}

Result<SaveAsTarget> IntoEgg(QWidget* owner, const QString& fileName, const Genome& genome)
{
    auto loaded = LoadEggFile(fileName);
    if (!loaded)
        return loaded.failure();
    // An egg takes only a version 2 genome, and this is checked before any question is asked.
    if (genome.version() != kGenomeV2)
        return Failure{msg::kEggGenomeNotV2};
    const Egg& egg = loaded.value().egg;
    SaveAsTarget target;
    target.source.kind = SourceKind::Egg;
    if (egg.father) {
        const int index = ChooseEggGenome(owner, egg, kWhichEggGenomeToReplace);
        // Cancelling the choice returns before the write question, with the target's step as
        // SaveAsTarget first makes it.
        if (index < 0)
            return target;
        target.source.eggParent = index == 0 ? EggParent::Mother : EggParent::Father;
    }
    const bool mother = target.source.eggParent == EggParent::Mother;
    target.source.moniker = mother ? egg.motherMoniker : egg.fatherMoniker;
    target.source.containerBytes = std::move(loaded.value().bytes);
    // The place names which parent's genome is replaced, with that parent's moniker.
    const QString place =
        UiText(mother ? kEggMotherPlace : kEggFatherPlace).arg(Moniker(target.source.moniker));
    target.step = AskBeforeWriting(
        owner, UiText(kWriteIntoEggQuestion).arg(QFileInfo(fileName).fileName(), place));
    return target;
}

} // namespace

Result<std::optional<OpenedGenome>> ReadGenomeSource(QWidget* owner, const QString& fileName,
                                                     std::optional<EggParent> parent)
{
    // The kind is chosen by suffix alone here, while PlanSaveAs reads the content instead.
    if (HasFileSuffix(fileName, "exp"))
        return ReadCreatureExport(fileName);
    if (HasFileSuffix(fileName, "egg"))
        return ReadEggGenome(owner, fileName, parent);
    auto loaded = LoadGenomeFile(fileName);
    if (!loaded)
        return loaded.failure();
    // A plain genome file comes with a default source.
    return std::optional<OpenedGenome>(OpenedGenome{std::move(loaded).value(), {}});
}

Status WriteGenomeSource(const QString& fileName, DocumentSource& target, const Genome& genome)
{
    // A source that is not a container is saved as a plain genome file with all of its genes.
    if (!target.isContainer())
        return SaveGenomeFile(fileName, genome, GeneSelection::All);
    auto bytes = ContainerWith(target, genome);
    if (!bytes)
        return bytes.failure();
    // The new bytes replace the kept ones only after they are written, so a failed write leaves
    // the source as it was for the next save.
    if (Status written = WriteBytesSafely(fileName, bytes.value()); !written)
        return written;
    target.containerBytes = std::move(bytes).value();
    return Status::success();
}

Result<SaveAsTarget> PlanSaveAs(QWidget* owner, const QString& fileName, const Genome& genome)
{
    const QString shownName = QFileInfo(fileName).fileName();
    // The decision rests on what the file holds, not on its suffix.
    const FileContent content = IdentifyFileContent(fileName);
    switch (content) {
    case FileContent::CreatureExport:
        return IntoExport(owner, fileName, genome);
    case FileContent::Egg:
        return IntoEgg(owner, fileName, genome);
    case FileContent::Genome:
        // An existing genome file stays the same kind, so Yes, overwriting it, is the default
        // answer.
        return SaveAsTarget{AskBeforeWriting(owner, UiText(kGenomeFileExistsQuestion), Answer::Yes),
                            {}};
    case FileContent::Missing:
        if (QFileInfo::exists(fileName)) // a device or a pipe, written as it is
            return SaveAsTarget{
                AskBeforeWriting(owner, UiText(kGenomeFileExistsQuestion), Answer::Yes), {}};
        // A new file named like an export or egg cannot be made from a bare genome, so an error is
        // shown and a default target is returned.
        if (HasFileSuffix(fileName, "exp") || HasFileSuffix(fileName, "egg")) {
            ShowError(owner, UiText(HasFileSuffix(fileName, "exp") ? kNoExportToWriteInto
                                                                   : kNoEggToWriteInto)
                                 .arg(shownName));
            return SaveAsTarget{};
        }
        // A new file with any other name is written at once, with no question.
        return SaveAsTarget{SaveAsTarget::Step::Write, {}};
    case FileContent::Empty:
    case FileContent::GeneNotes:
    case FileContent::Picture:
    case FileContent::Other:
        // These kinds fall through to a question that names what the file holds and what it would
        // become, with No as the default answer.
        break;
    }
    return SaveAsTarget{
        AskBeforeWriting(owner, UiText(kReplaceOtherKindQuestion)
                                    .arg(shownName, CoreText(FileContentName(content)),
                                         CoreText(FileContentName(FileContent::Genome)))),
        {}};
}

} // namespace hw::gui

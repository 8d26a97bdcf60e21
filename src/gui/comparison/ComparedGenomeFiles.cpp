/*
 * Loads comparison genomes from disk, either by file name or after asking the user, and rejects
 * any whose version differs from the open genome's. Each failure is reported in a dialog naming
 * the file's role and its name, so callers only check for an empty result. ChooseParentGenomes
 * chains two choices and stops at the first cancel or failure.
 */
#include "gui/comparison/ComparedGenomeFiles.h"

#include "core/comparison/ComparisonMessages.h"
#include "core/genome/GenomeFile.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

namespace hw::gui {
namespace {

const char* RoleOf(FileKind kind)
{
    // Any kind other than the three named ones, Genome included, is labelled as the compared
    // genome.
    return kind == FileKind::MotherGenome      ? kMotherGenomeRole
           : kind == FileKind::FatherGenome    ? kFatherGenomeRole
           : kind == FileKind::ReferenceGenome ? kReferenceGenomeRole
                                               : kComparedGenomeRole;
}

void ShowComparedFailure(QWidget* owner, FileKind kind, const QString& fileName,
                         const Status& failure)
{
    QString reason = CoreText(failure.error());
    // The detail is appended only when present, so the message has no empty clause.
    if (!failure.detail().empty())
        reason += UiText(kFileFailureDetail).arg(CoreText(failure.detail()));
    ShowError(owner, UiText(kComparedGenomeFailure).arg(UiText(RoleOf(kind)), fileName, reason));
}

} // namespace

std::optional<ComparedGenome> LoadComparedGenome(QWidget* owner, FileKind kind, QString fileName,
                                                 GenomeVersion version)
{
    auto loaded = LoadGenomeFile(fileName);
    if (!loaded) {
        ShowComparedFailure(owner, kind, fileName, loaded.failure());
        return std::nullopt;
    }
    if (loaded.value()->version() != version) {
        // The Genome role gets the compared-versions text; every other kind, the parents included,
        // gets the parent text.
        const char* message =
            kind == FileKind::Genome ? msg::kComparedVersionsDiffer : msg::kParentVersionsDiffer;
        ShowComparedFailure(owner, kind, fileName, Failure{message});
        return std::nullopt;
    }
    return ComparedGenome{std::move(loaded).value(), std::move(fileName)};
}

std::optional<ComparedGenome> ChooseComparedGenome(QWidget* owner, FileKind kind,
                                                   GenomeVersion version)
{
    QString fileName = Dialogs().chooseFileToOpen(owner, kind);
    // An empty name means the user cancelled, so no dialog is shown.
    if (fileName.isEmpty())
        return std::nullopt;
    return LoadComparedGenome(owner, kind, std::move(fileName), version);
}

std::optional<std::vector<ComparedGenome>> ChooseParentGenomes(QWidget* owner,
                                                               GenomeVersion version)
{
    // The father is asked for only once the mother has loaded, and a cancelled or failed father
    // discards the mother. The vector holds the mother first, then the father.
    auto mother = ChooseComparedGenome(owner, FileKind::MotherGenome, version);
    if (!mother)
        return std::nullopt;
    auto father = ChooseComparedGenome(owner, FileKind::FatherGenome, version);
    if (!father)
        return std::nullopt;
    std::vector<ComparedGenome> parents;
    parents.push_back(std::move(*mother));
    parents.push_back(std::move(*father));
    return parents;
}

} // namespace hw::gui

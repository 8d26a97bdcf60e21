/*
 * Runs the gene export and import as a chain of dialogs around core calls: each function returns
 * false at the first step the user cancels or that fails, and a failure shows the core's error
 * text. The status helpers turn the results into status bar text.
 */
#include "gui/browsers/GeneExchangeCommands.h"

#include "core/genome/GeneExchange.h"
#include "gui/controls/ReadBackWarning.h"
#include "gui/document/GenomeDocument.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"
#include "gui/platform/UserDialogs.h"

#include <QCoreApplication>
#include <QDir>

namespace hw::gui {

bool RunGeneExport(QWidget* owner, const Genome& genome, QString* written)
{
    const QString fileName = ChooseFileToSaveOrOverwrite(owner, FileKind::GeneExport);
    if (fileName.isEmpty())
        return false;
    // The warning comes only after a file is chosen; declining it stops before anything is
    // written.
    if (!ConfirmWritingUnreadableGenes(owner, genome, GeneSelection::SelectedOnly))
        return false;
    if (const Status exported = ExportSelectedGenes(fileName, genome); !exported) {
        ShowError(owner, CoreText(exported.error()));
        return false;
    }
    // The file name goes out only after a successful write.
    if (written != nullptr)
        *written = fileName;
    return true;
}

bool RunGeneImport(QWidget* owner, GenomeDocument& document, MergeCounts* counts)
{
    const QString fileName = Dialogs().chooseFileToOpen(owner, FileKind::GeneExport);
    if (fileName.isEmpty())
        return false;
    auto loaded = LoadGenomeFile(fileName);
    if (!loaded) {
        ShowError(owner, CoreText(loaded.error()));
        return false;
    }
    // The merge becomes one step of the document named by the translated "Import", and its value
    // is the text of the report shown below.
    const auto merged = document.mergeGenes(
        *loaded.value(), QCoreApplication::translate("hw::gui::GeneExchangeCommands", "Import"),
        counts);
    if (!merged) {
        ShowError(owner, CoreText(merged.error()));
        return false;
    }
    Dialogs().message(owner, CoreText(kGenesInsertedCaption), CoreText(merged.value()),
                      MessageIcon::Information);
    return true;
}

QString ExportedStatus(std::size_t genes, const QString& fileName)
{
    // Exactly one gene takes the singular text; the file name is shown with the platform's
    // separators.
    return UiText(genes == 1 ? kExportedOneStatus : kExportedStatus)
        .arg(genes)
        .arg(QDir::toNativeSeparators(fileName));
}

QString MergedStatus(const QString& stepName, const MergeCounts& counts)
{
    return UiText(kMergedStatus).arg(stepName).arg(counts.replaced).arg(counts.appended);
}

} // namespace hw::gui

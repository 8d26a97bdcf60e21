#include "browsers/GeneExchangeCommands.h"

#include "app/GenomeDocument.h"
#include "app/ReadBackWarning.h"
#include "genome/GeneExchange.h"
#include "platform/UserDialogs.h"

namespace hw::gui {

bool RunGeneExport(QWidget* owner, const Genome& genome)
{
    const QString fileName = ChooseFileToSaveOrOverwrite(owner, FileKind::GeneExport);
    if (fileName.isEmpty())
        return false;
    if (!ConfirmWritingUnreadableGenes(owner, genome, GeneSelection::SelectedOnly))
        return false;
    if (const Status written = ExportSelectedGenes(fileName, genome); !written) {
        ShowError(owner, QString::fromStdString(written.error()));
        return false;
    }
    return true;
}

bool RunGeneImport(QWidget* owner, GenomeDocument& document)
{
    const QString fileName = Dialogs().chooseFileToOpen(owner, FileKind::GeneExport);
    if (fileName.isEmpty())
        return false;
    auto loaded = LoadGenomeFile(fileName);
    if (!loaded) {
        ShowError(owner, QString::fromStdString(loaded.error()));
        return false;
    }
    const auto merged = document.mergeGenes(*loaded.value(), QStringLiteral("Import"));
    if (!merged) {
        ShowError(owner, QString::fromStdString(merged.error()));
        return false;
    }
    Dialogs().message(owner, QString::fromLatin1(kGenesInsertedCaption),
                      QString::fromStdString(merged.value()), MessageIcon::Information);
    return true;
}

} // namespace hw::gui

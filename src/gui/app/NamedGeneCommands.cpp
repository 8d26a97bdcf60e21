// The Search and Mutations menus: looking for the six named genes and injecting them.

#include "app/MainWindow.h"
#include "browsers/GeneExchangeCommands.h"
#include "genome/GeneMerge.h"
#include "platform/UserDialogs.h"

#include <QLabel>

namespace hw::gui {

void MainWindow::searchNamedGene(NamedGene which)
{
    if (!m_state.documentOpen())
        return;
    GenomeDocument& document = *m_state.document;
    auto stored = LoadStoredGenome(which, document.version());
    if (!stored) {
        ShowError(this, QString::fromStdString(stored.error()));
        return;
    }
    auto outcome = document.searchGenes(*stored.value());
    if (outcome) {
        Dialogs().message(this, QString::fromLatin1(kGenesFoundCaption),
                          QString::fromStdString(outcome->message), MessageIcon::Information);
    } else {
        ShowError(this, QString::fromStdString(outcome.error()));
    }
}

void MainWindow::injectNamedGene(NamedGene which)
{
    if (!m_state.documentOpen())
        return;
    GenomeDocument& document = *m_state.document;
    auto stored = LoadStoredGenome(which, document.version());
    if (!stored) {
        ShowError(this, QString::fromStdString(stored.error()));
        return;
    }
    const std::string_view name = FindStoredGene(which).injectText;
    const QString stepName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    MergeCounts counts;
    auto merged = document.mergeGenes(*stored.value(), stepName, &counts);
    if (!merged) {
        ShowError(this, QString::fromStdString(merged.error()));
        return;
    }
    Dialogs().message(this, QString::fromLatin1(kGenesInsertedCaption),
                      QString::fromStdString(merged.value()), MessageIcon::Information);
    m_statusLabel->setText(MergedStatus(stepName, counts));
}

} // namespace hw::gui

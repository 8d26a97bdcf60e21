// The Search and Mutations menus: looking for the six named genes and injecting them.

#include "app/MainWindow.h"
#include "browsers/GeneExchangeCommands.h"
#include "genome/GeneMerge.h"
#include "platform/UserDialogs.h"

#include <QLabel>

namespace hw::gui {
namespace {

// The stored genes of a named gene for a genome of the version; nothing after the error box.
std::unique_ptr<Genome> StoredGenesOrError(QWidget* parent, NamedGene which, GenomeVersion version)
{
    // The stored genes are looked up by both the named gene and the open genome's version.
    auto stored = LoadStoredGenome(which, version);
    if (!stored) {
        ShowError(parent, QString::fromStdString(stored.error()));
        // A null result tells the caller that the error box has already been shown, so the caller
        // just returns.
        return nullptr;
    }
    return std::move(stored).value();
}

} // namespace

void MainWindow::searchNamedGene(NamedGene which)
{
    if (!m_state.documentOpen())
        return;
    GenomeDocument& document = *m_state.document;
    const auto stored = StoredGenesOrError(this, which, document.version());
    if (!stored)
        return;
    // The search outcome is only reported: its message goes to an information box and its error to
    // an error box.
    auto outcome = document.searchGenes(*stored);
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
    const auto stored = StoredGenesOrError(this, which, document.version());
    if (!stored)
        return;
    // The named gene's inject text names the merge step and also labels the status-bar line.
    const std::string_view name = FindStoredGene(which).injectText;
    const QString stepName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    MergeCounts counts;
    // mergeGenes fills counts during the merge. They are read only after a success, to build the
    // status text.
    auto merged = document.mergeGenes(*stored, stepName, &counts);
    if (!merged) {
        ShowError(this, QString::fromStdString(merged.error()));
        return;
    }
    Dialogs().message(this, QString::fromLatin1(kGenesInsertedCaption),
                      QString::fromStdString(merged.value()), MessageIcon::Information);
    m_statusLabel->setText(MergedStatus(stepName, counts));
}

} // namespace hw::gui

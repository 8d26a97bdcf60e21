/*
 * Offers and carries out the repair of the open genome against a reference genome. The offer is
 * made when DocumentActions announces an opened genome; the menu item calls the same repair.
 * repair checks for damage, asks for the reference and runs RepairGenome. It turns every gene that
 * was not left unrepaired into an in-place Replace edit, applied as one named history step. Then
 * it marks the source as a damaged original and reports the counts in the status bar, and in a box
 * when some genes were guessed or left as they were.
 */
#include "gui/actions/RepairActions.h"

#include "core/comparison/GenomeComparison.h"
#include "core/damage/DamageText.h"
#include "core/damage/GenomeRepair.h"
#include "gui/actions/ActionMaking.h"
#include "gui/actions/DocumentActions.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/WindowShell.h"
#include "gui/comparison/ComparedGenomeFiles.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UserDialogs.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>

namespace hw::gui {

RepairActions::RepairActions(WindowShell& shell, DocumentActions& documents)
    : QObject(&shell), m_shell(shell)
{
    repairFromReference =
        MakeAction(this, tr("Re&pair from reference\u2026"), command::RepairFromReference);
    connect(repairFromReference, &QAction::triggered, this, [this] { repair(); });
    connect(&documents, &DocumentActions::genomeOpened, this, [this] { offerRepair(); });
    // Run on every document replacement and once now, so the item follows whether a document is
    // open.
    const auto offer = [this] { OfferWhileOpen({repairFromReference}, m_shell.documentOpen()); };
    connect(&shell, &WindowShell::documentReplaced, this, offer);
    offer();
}

void RepairActions::offerRepair()
{
    if (!m_shell.documentOpen())
        return;
    // Genes of a changed length alone are the check's to report: they need not come from a
    // transfer, and a player's genome may hold them on purpose.
    const DamageReport damage = FindDamage(m_shell.document().genome());
    // Only damage from a text transfer brings up the offer. Any other damage is reported only by
    // the genome check.
    if (!damage.byTextTransfer())
        return;
    const QString text = QString::fromStdString(DamageSummary(damage)) + QStringLiteral("\n\n") +
                         tr("Repair it from a sound genome of the same version (a stock genome or "
                            "a relative)? Nothing is written until you save, and then to another "
                            "file.");
    if (Dialogs().ask(&m_shell.window(), tr("Damaged genome"), text, QuestionButtons::YesNo,
                      MessageIcon::Warning) == Answer::Yes)
        repair();
}

void RepairActions::repair()
{
    if (!m_shell.documentOpen())
        return;
    QMainWindow& owner = m_shell.window();
    GenomeDocument& document = m_shell.document();
    // Unlike the offer, the menu command accepts any damage that damaged() reports, not only a
    // text transfer.
    if (!FindDamage(document.genome()).damaged()) {
        Dialogs().message(&owner, tr("Repair from reference"),
                          tr("This genome shows no damage: there is nothing to repair."),
                          MessageIcon::Information);
        return;
    }
    const auto reference =
        ChooseComparedGenome(&owner, FileKind::ReferenceGenome, document.version());
    // An empty result ends the repair here with no further message.
    if (!reference)
        return;
    auto repaired = RepairGenome(document.genome(), *reference->genome);
    // A repair that fails leaves the document untouched and shows the core's error text.
    if (!repaired) {
        ShowError(&owner, CoreText(repaired.error()));
        return;
    }
    std::vector<GenomeEdit> edits;
    for (const GeneRepair& gene : repaired->genes) {
        // Each repaired gene is replaced at its own index, so the chain's order and length are
        // kept. Unrepaired genes get no edit.
        if (gene.status != RepairStatus::Unrepaired)
            edits.push_back({GenomeEditKind::Replace, gene.index, gene.index});
    }
    const QString referenceName = QFileInfo(reference->fileName).fileName();
    // All replacements form one undo step, named after the reference's file name. For example,
    // "/g/stock.gen" gives "Repair from stock.gen".
    document.applyGenomeEdits(edits, *repaired->genome, tr("Repair from %1").arg(referenceName));
    // The damaged file stays as it is: Save asks for another file.
    document.source().damagedOriginal = !edits.empty();
    // The document does not signal the flag set above on its own, so the shell tells the listeners
    // of document state.
    m_shell.announceDocumentState();

    // For example, 7 restored, 2 guessed and 1 unrepaired give "…7 genes restored, 2 guessed, 1
    // left as they were." The box below is also shown, since 2 + 1 > 0.
    const auto restored = repaired->count(RepairStatus::Restored);
    const auto guessed = repaired->count(RepairStatus::Guessed);
    const auto unrepaired = repaired->count(RepairStatus::Unrepaired);
    const QString summary = tr("Repaired from %1: %2 genes restored, %3 guessed, %4 left as they "
                               "were.")
                                .arg(referenceName)
                                .arg(restored)
                                .arg(guessed)
                                .arg(unrepaired);
    m_shell.setStatus(summary);
    // When every gene was restored, the status bar alone reports it.
    if (guessed + unrepaired > 0) {
        Dialogs().message(&owner, tr("Repair from reference"),
                          summary + QStringLiteral("\n\n") +
                              tr("A guessed gene took the reference's bytes where its own were "
                                 "lost; a gene left as it was has no gene of its kind in the "
                                 "reference. The genome check shows what is still damaged."),
                          MessageIcon::Information);
    }
}

} // namespace hw::gui

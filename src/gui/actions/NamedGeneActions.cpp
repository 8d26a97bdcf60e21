/*
 * Builds a Search item and an Inject item for each stored named gene. Their ids count up from
 * command::SearchFirst and command::InjectFirst by the gene's index, and their key letters come
 * from kNamedGeneKeys. offer shows and enables the items only while a document is open, and reruns
 * whenever the shell replaces the document or its state changes. Both handlers go through
 * storedGenes for the genes matching the open genome's version. Search reports what the document's
 * searchGenes finds. Inject merges the genes into the document under a step name taken from the
 * inject text, then shows the result and puts the merge counts in the status bar.
 */
#include "gui/actions/NamedGeneActions.h"

#include "core/genome/GeneMerge.h"
#include "gui/actions/ActionMaking.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/WindowShell.h"
#include "gui/browsers/GeneExchangeCommands.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"
#include "gui/platform/UserDialogs.h"

#include <QAction>
#include <QMainWindow>

#include <array>

namespace hw::gui {
namespace {

// The key letter of each named gene's items, in menu order: a letter of the gene's name, one
// per gene (Sweet and Saturn share their first).
constexpr std::array<char, 6> kNamedGeneKeys = {'h', 'w', 'z', 'b', 'g', 's'};

// A named gene's item text with its key letter marked in the gene's name.
QString NamedGeneItemText(std::string_view text, std::string_view name, char key)
{
    // Marks the first occurrence of `key`, case-insensitive, at or after the start of the gene's
    // name. For example, with text "Search for Highlander", name "Highlander" and key 'h', the
    // name is found at 11 and so is the letter, giving "Search for &Highlander". If the name or
    // the letter is not found, the text is returned unmarked.
    QString item = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const qsizetype at =
        item.indexOf(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), 0,
                     Qt::CaseInsensitive);
    const qsizetype letter = at < 0 ? -1 : item.indexOf(QLatin1Char(key), at, Qt::CaseInsensitive);
    if (letter >= 0)
        item.insert(letter, QLatin1Char('&'));
    return item;
}

// The stored genes of a named gene for a genome of the version; nothing after the error box.
std::unique_ptr<Genome> StoredGenesOrError(QWidget* parent, NamedGene which, GenomeVersion version)
{
    // On failure the error box is shown here and null returned, so callers only need to return.
    auto stored = LoadStoredGenome(which, version);
    if (!stored) {
        ShowError(parent, CoreText(stored.error()));
        return nullptr;
    }
    return std::move(stored).value();
}

} // namespace

NamedGeneActions::NamedGeneActions(WindowShell& shell) : QObject(&shell), m_shell(shell)
{
    int index = 0;
    for (const StoredGene& gene : StoredGenes()) {
        // The modulo keeps the array index in range. If StoredGenes held more than six entries,
        // the letters would repeat.
        const char key = kNamedGeneKeys[static_cast<std::size_t>(index) % kNamedGeneKeys.size()];
        // The gene's position in StoredGenes is cast to NamedGene, so that list's order must match
        // the enum's.
        const auto which = static_cast<NamedGene>(index);
        QAction* searchItem = MakeAction(this, NamedGeneItemText(gene.searchText, gene.name, key),
                                         command::SearchFirst + index);
        QAction* injectItem = MakeAction(this, NamedGeneItemText(gene.injectText, gene.name, key),
                                         command::InjectFirst + index);
        connect(searchItem, &QAction::triggered, this, [this, which] { searchNamedGene(which); });
        connect(injectItem, &QAction::triggered, this, [this, which] { injectNamedGene(which); });
        search.append(searchItem);
        inject.append(injectItem);
        ++index;
    }
    connect(&shell, &WindowShell::documentReplaced, this, [this] { offer(); });
    connect(&shell, &WindowShell::documentStateChanged, this, [this] { offer(); });
    offer();
}

void NamedGeneActions::offer()
{
    const bool isOpen = m_shell.documentOpen();
    // `search + inject` is a combined copy of both lists: every item is hidden and disabled while
    // no document is open.
    for (QAction* item : search + inject) {
        item->setVisible(isOpen);
        item->setEnabled(isOpen);
    }
    // The Highlander and Sweet searches need genes to look at; the other four stay enabled.
    if (isOpen && m_shell.document().genome().empty()) {
        // Indexing by the enum value relies on `search` having been built in NamedGene order in
        // the constructor.
        search[static_cast<int>(NamedGene::Highlander)]->setEnabled(false);
        search[static_cast<int>(NamedGene::Sweet)]->setEnabled(false);
    }
}

std::unique_ptr<Genome> NamedGeneActions::storedGenes(NamedGene which) const
{
    // The items are disabled without a document, but a trigger still finds null here rather than
    // touching a missing document.
    if (!m_shell.documentOpen())
        return nullptr;
    return StoredGenesOrError(&m_shell.window(), which, m_shell.document().version());
}

void NamedGeneActions::searchNamedGene(NamedGene which)
{
    const auto stored = storedGenes(which);
    if (!stored)
        return;
    GenomeDocument& document = m_shell.document();
    auto outcome = document.searchGenes(*stored);
    if (outcome) {
        Dialogs().message(&m_shell.window(), CoreText(kGenesFoundCaption),
                          CoreText(outcome->message), MessageIcon::Information);
    } else {
        ShowError(&m_shell.window(), CoreText(outcome.error()));
    }
}

void NamedGeneActions::injectNamedGene(NamedGene which)
{
    const auto stored = storedGenes(which);
    if (!stored)
        return;
    GenomeDocument& document = m_shell.document();
    // The step name is the item's inject text without the '&' key mark, and the status line reuses
    // it.
    const std::string_view name = FindStoredGene(which).injectText;
    const QString stepName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    MergeCounts counts;
    auto merged = document.mergeGenes(*stored, stepName, &counts);
    if (!merged) {
        ShowError(&m_shell.window(), CoreText(merged.error()));
        return;
    }
    Dialogs().message(&m_shell.window(), CoreText(kGenesInsertedCaption), CoreText(merged.value()),
                      MessageIcon::Information);
    // The status is set once the message box has been dismissed.
    m_shell.setStatus(MergedStatus(stepName, counts));
}

} // namespace hw::gui

#include "app/MainMenus.h"

#include "app/Commands.h"
#include "genome/StoredGenes.h"
#include "platform/UiTexts.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <array>
#include <string_view>

namespace hw::gui {
namespace {

// The platform's keys for a standard command, or `fallback` where the platform names none (Save
// as, Close and Quit have no keys on some).
void SetStandardKeys(QAction* action, QKeySequence::StandardKey key, const QKeySequence& fallback)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys.append(fallback);
    action->setShortcuts(keys);
}

QAction* AddItem(MenuSet& set, QMenu* menu, const QString& text, int id, bool checkable = false)
{
    QAction* action = menu->addAction(text);
    action->setData(id);
    action->setCheckable(checkable);
    set.actions.insert(id, action);
    return action;
}

// "Recent files": a place for each remembered file, hidden until the main window names a file
// there, then "Clear recent files".
void AddRecentFilesMenu(MenuSet& set, QMenu* file)
{
    set.recentFiles = file->addMenu(QString::fromLatin1(kRecentFilesMenu));
    set.recentFiles->setObjectName(QStringLiteral("recentFiles"));
    for (int id = command::RecentFirst; id <= command::RecentLast; ++id)
        AddItem(set, set.recentFiles, QString(), id)->setVisible(false);
    set.recentFiles->addSeparator();
    AddItem(set, set.recentFiles, QString::fromLatin1(kClearRecentFilesItem),
            command::ClearRecentFiles);
}

QMenu* AddMenu(MenuSet& set, QWidget* owner, const QString& title)
{
    auto* menu = new QMenu(title, owner);
    set.menus.append(menu);
    return menu;
}

void AddFileNewItems(MenuSet& set, QMenu* file)
{
    QMenu* newMenu = file->addMenu(QStringLiteral("&New"));
    AddItem(set, newMenu, QStringLiteral("new V&1 genome"), command::NewV1);
    // The usual key makes a genome of the game's latest generation.
    SetStandardKeys(AddItem(set, newMenu, QStringLiteral("new V&2 genome"), command::NewV2),
                    QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
    SetStandardKeys(AddItem(set, file, QStringLiteral("&Open"), command::Open), QKeySequence::Open,
                    QKeySequence(Qt::CTRL | Qt::Key_O));
    AddItem(set, file, QStringLiteral("Open &folder\u2026"), command::OpenFolder);
    AddRecentFilesMenu(set, file);
}

void AddExitItem(MenuSet& set, QMenu* file)
{
    SetStandardKeys(AddItem(set, file, QStringLiteral("E&xit"), command::Exit), QKeySequence::Quit,
                    QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void AddOptionsAndHelp(MenuSet& set, QWidget* owner)
{
    QMenu* options = AddMenu(set, owner, QStringLiteral("&Options"));
    AddItem(set, options, QStringLiteral("&Advanced mode always"), command::AdvancedModeAlways,
            true);
    AddItem(set, options, QStringLiteral("&Hex edit always"), command::HexEditAlways, true);
    QMenu* help = AddMenu(set, owner, QStringLiteral("&Help"));
    SetStandardKeys(AddItem(set, help, QString::fromLatin1(kWhatsThisItem), command::WhatsThis),
                    QKeySequence::WhatsThis, QKeySequence(Qt::SHIFT | Qt::Key_F1));
    AddItem(set, help, QStringLiteral("&About"), command::About);
}

// The key letter of each named gene's items, in menu order: a letter of the gene's name, one
// per gene (Sweet and Saturn share their first).
constexpr std::array<char, 6> kNamedGeneKeys = {'h', 'w', 'z', 'b', 'g', 's'};

// A named gene's item text with its key letter marked in the gene's name.
QString NamedGeneItemText(std::string_view text, std::string_view name, char key)
{
    QString item = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const qsizetype at =
        item.indexOf(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), 0,
                     Qt::CaseInsensitive);
    const qsizetype letter = at < 0 ? -1 : item.indexOf(QLatin1Char(key), at, Qt::CaseInsensitive);
    if (letter >= 0)
        item.insert(letter, QLatin1Char('&'));
    return item;
}

// The named-gene items, with separators after the Zeus, Bacchus and Gaia items.
void AddNamedGeneItems(MenuSet& set, QMenu* menu, bool inject)
{
    int index = 0;
    for (const StoredGene& gene : StoredGenes()) {
        const std::string_view text = inject ? gene.injectText : gene.searchText;
        AddItem(set, menu,
                NamedGeneItemText(
                    text, gene.name,
                    kNamedGeneKeys[static_cast<std::size_t>(index) % kNamedGeneKeys.size()]),
                (inject ? command::InjectFirst : command::SearchFirst) + index);
        if (index >= 2 && index <= 4)
            menu->addSeparator();
        ++index;
    }
}

} // namespace

MenuSet BuildMenuWithoutDocument(QWidget* owner)
{
    MenuSet set;
    QMenu* file = AddMenu(set, owner, QStringLiteral("&File"));
    AddFileNewItems(set, file);
    file->addSeparator();
    AddExitItem(set, file);
    AddOptionsAndHelp(set, owner);
    return set;
}

MenuSet BuildMenuWithDocument(QWidget* owner)
{
    MenuSet set;
    QMenu* file = AddMenu(set, owner, QStringLiteral("&File"));
    AddFileNewItems(set, file);
    SetStandardKeys(AddItem(set, file, QStringLiteral("&Close"), command::Close),
                    QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W));
    AddItem(set, file, QStringLiteral("&Reload"), command::Reload);
    file->addSeparator();
    SetStandardKeys(AddItem(set, file, QStringLiteral("&Save"), command::Save), QKeySequence::Save,
                    QKeySequence(Qt::CTRL | Qt::Key_S));
    SetStandardKeys(AddItem(set, file, QStringLiteral("Save &as"), command::SaveAs),
                    QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    AddItem(set, file, QStringLiteral("Make e&gg\u2026"), command::MakeEgg);
    file->addSeparator();
    AddItem(set, file, QStringLiteral("Co&mpare with\u2026"), command::CompareWith);
    AddItem(set, file, QStringLiteral("Compare with &parents\u2026"), command::CompareWithParents);
    file->addSeparator();
    AddItem(set, file, QStringLiteral("Chec&k genome"), command::CheckGenome);
    file->addSeparator();
    AddItem(set, file, QStringLiteral("Open no&tes\u2026"), command::OpenNotes);
    AddItem(set, file, QStringLiteral("Save not&es"), command::SaveNotes);
    AddItem(set, file, QStringLiteral("Sa&ve notes as\u2026"), command::SaveNotesAs);
    file->addSeparator();
    AddExitItem(set, file);

    // Undo and redo name the step they take back or make again; the main window keeps their
    // texts and states in step with the document's history.
    QMenu* edit = AddMenu(set, owner, QStringLiteral("&Edit"));
    AddItem(set, edit, QStringLiteral("&Undo"), command::Undo)->setShortcut(QKeySequence::Undo);
    QAction* redo = AddItem(set, edit, QStringLiteral("&Redo"), command::Redo);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addSeparator();
    SetStandardKeys(AddItem(set, edit, QString::fromLatin1(kFindGenesItem), command::FindGenes),
                    QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F));
    edit->addSeparator();
    AddItem(set, edit, QStringLiteral("Set &header of selected genes\u2026"),
            command::SetHeaderOfSelected);
    AddItem(set, edit, QStringLiteral("&Lock selected genes"), command::LockSelected);

    QMenu* view = AddMenu(set, owner, QStringLiteral("&View"));
    AddItem(set, view, QStringLiteral("List by gene &type"), command::ListByGeneType);
    AddItem(set, view, QStringLiteral("List by file &order"), command::ListByFileOrder);
    AddItem(set, view, QStringLiteral("List by or&gan"), command::ListByOrgan);
    view->addSeparator();
    AddItem(set, view, QStringLiteral("C&hemicals"), command::Chemicals);
    AddItem(set, view, QString::fromLatin1(kBrainMapItem), command::BrainMap);
    AddItem(set, view, QString::fromLatin1(kBiochemistryItem), command::BiochemistryGraph);
    view->addSeparator();
    AddItem(set, view, QStringLiteral("Gene &notes"), command::ShowNotesPanel, true);

    AddNamedGeneItems(set, AddMenu(set, owner, QStringLiteral("&Search")), false);
    AddNamedGeneItems(set, AddMenu(set, owner, QStringLiteral("&Mutations")), true);
    AddOptionsAndHelp(set, owner);
    return set;
}

} // namespace hw::gui

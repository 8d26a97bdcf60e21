/*
 * Builds the main window's menu bar from the actions that each feature object exposes, gathered in
 * one MenuFeatures bundle. BuildMenuBar adds the menus from left to right: File, Edit, View,
 * Search, Mutations, Options, Help. File and the two named-gene menus are filled by helper
 * functions and the rest inline. Every title goes through Title, which looks it up under the
 * context its QT_TRANSLATE_NOOP marker registers. The caller gets back the menus it must hide
 * while no document is open.
 */
#include "gui/app/MainMenus.h"

#include "gui/actions/ComparisonActions.h"
#include "gui/actions/DocumentActions.h"
#include "gui/actions/EditActions.h"
#include "gui/actions/EggActions.h"
#include "gui/actions/FamilyActions.h"
#include "gui/actions/HelpActions.h"
#include "gui/actions/NamedGeneActions.h"
#include "gui/actions/NotesActions.h"
#include "gui/actions/OptionsActions.h"
#include "gui/actions/PictureActions.h"
#include "gui/actions/RecentFiles.h"
#include "gui/actions/RepairActions.h"
#include "gui/actions/ViewActions.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace hw::gui {
namespace {

QString Title(const char* text)
{
    // Translates at run time in the same context that the QT_TRANSLATE_NOOP markers register each
    // title under. A different context here would find no translation, so every title would stay
    // in the source language.
    return QCoreApplication::translate("hw::gui::MainMenus", text);
}

// The File menu. Without a document its items that need one are hidden, and the separators
// between them fold into one: New, Open, Open folder, Recent files, Exit.
void FillFileMenu(QMenu& file, const MenuFeatures& features)
{
    const DocumentActions& documents = features.documents;
    // New is a submenu holding the two new-document actions, the V1 one first.
    QMenu* newMenu = file.addMenu(Title(QT_TRANSLATE_NOOP("hw::gui::MainMenus", "&New")));
    newMenu->addActions({documents.newV1, documents.newV2});
    file.addAction(documents.open);
    file.addAction(features.family.openFolder);
    QMenu* recent = file.addMenu(UiText(kRecentFilesMenu));
    // Gives the recent-files submenu a fixed object name so it can be looked up by name.
    recent->setObjectName(QStringLiteral("recentFiles"));
    // The recent-files list puts its own entries into the submenu, so their number and order are
    // its business, not this menu's.
    documents.recentFiles().addTo(*recent);
    file.addActions({documents.close, documents.reload});
    file.addSeparator();
    file.addActions({documents.save, documents.saveAs, features.egg.makeEgg});
    file.addSeparator();
    file.addActions({features.comparison.compareWith, features.comparison.compareWithParents});
    file.addSeparator();
    file.addActions({features.view.checkGenome, features.repair.repairFromReference});
    file.addSeparator();
    file.addActions(
        {features.notes.openNotes, features.notes.saveNotes, features.notes.saveNotesAs});
    file.addSeparator();
    file.addAction(documents.exit);
}

// The named-gene items, with separators after the Zeus, Bacchus and Gaia items.
void FillNamedGeneMenu(QMenu& menu, const QList<QAction*>& items)
{
    for (int index = 0; index < items.size(); ++index) {
        menu.addAction(items[index]);
        // Only indices 2, 3 and 4 get a separator. With six items the menu reads: three items,
        // separator, one item, separator, one item, separator, the last item.
        if (index >= 2 && index <= 4)
            menu.addSeparator();
    }
}

} // namespace

QList<QMenu*> BuildMenuBar(QMenuBar& bar, const MenuFeatures& features)
{
    // File is filled in place and left out of the returned list, so its menu entry stays shown
    // with or without a document.
    FillFileMenu(*bar.addMenu(Title(QT_TRANSLATE_NOOP("hw::gui::MainMenus", "&File"))), features);

    QMenu* edit = bar.addMenu(Title(QT_TRANSLATE_NOOP("hw::gui::MainMenus", "&Edit")));
    edit->addActions({features.edit.undo, features.edit.redo});
    edit->addSeparator();
    edit->addAction(features.edit.findGenes);
    edit->addSeparator();
    edit->addActions({features.edit.setHeader, features.edit.lockSelected});

    QMenu* view = bar.addMenu(Title(QT_TRANSLATE_NOOP("hw::gui::MainMenus", "&View")));
    view->addActions(
        {features.view.listByGeneType, features.view.listByFileOrder, features.view.listByOrgan});
    view->addSeparator();
    view->addActions(
        {features.view.chemicals, features.pictures.brainMap, features.pictures.biochemistry});
    view->addSeparator();
    view->addAction(features.notes.showPanel);

    QMenu* search = bar.addMenu(Title(QT_TRANSLATE_NOOP("hw::gui::MainMenus", "&Search")));
    FillNamedGeneMenu(*search, features.namedGenes.search);
    QMenu* mutations = bar.addMenu(Title(QT_TRANSLATE_NOOP("hw::gui::MainMenus", "&Mutations")));
    FillNamedGeneMenu(*mutations, features.namedGenes.inject);

    QMenu* options = bar.addMenu(Title(QT_TRANSLATE_NOOP("hw::gui::MainMenus", "&Options")));
    options->addActions({features.options.advancedModeAlways, features.options.hexEditAlways});
    QMenu* help = bar.addMenu(Title(QT_TRANSLATE_NOOP("hw::gui::MainMenus", "&Help")));
    help->addActions({features.help.whatsThis, features.help.about});
    // Only these four are returned. File, Options and Help are never hidden by the caller.
    return {edit, view, search, mutations};
}

} // namespace hw::gui

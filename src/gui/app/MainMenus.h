#pragma once

#include <QList>

class QMenu;
class QMenuBar;

// The main window's one menu bar, in the order its menus and items have always had, made of the
// items each feature owns. Items that need a document are shown while one is open (each feature
// says which); the Edit, View, Search and Mutations menus are shown only then.
namespace hw::gui {

class ComparisonActions;
class DocumentActions;
class EditActions;
class EggActions;
class FamilyActions;
class HelpActions;
class NamedGeneActions;
class NotesActions;
class OptionsActions;
class PictureActions;
class RepairActions;
class ViewActions;

struct MenuFeatures {
    DocumentActions& documents;
    NotesActions& notes;
    EditActions& edit;
    ViewActions& view;
    PictureActions& pictures;
    NamedGeneActions& namedGenes;
    ComparisonActions& comparison;
    FamilyActions& family;
    EggActions& egg;
    RepairActions& repair;
    OptionsActions& options;
    HelpActions& help;
};

// Fills the bar; gives the menus that are shown only while a document is open.
QList<QMenu*> BuildMenuBar(QMenuBar& bar, const MenuFeatures& features);

} // namespace hw::gui

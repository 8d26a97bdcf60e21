#pragma once

#include <QKeySequence>
#include <QString>

#include <initializer_list>

class QAction;
class QObject;

// Making the menu items of the main window's features alike.
namespace hw::gui {

// A menu item with its text and the id the menus have always given it, kept as its data.
QAction* MakeAction(QObject* owner, const QString& text, int id, bool checkable = false);

// The platform's keys for a standard command, or `fallback` where the platform names none (Save
// as, Close and Quit have no keys on some).
void SetStandardKeys(QAction* action, QKeySequence::StandardKey key, const QKeySequence& fallback);

// Items of the menu with a document: shown and enabled only while one is open (the feature may
// then disable some).
void OfferWhileOpen(std::initializer_list<QAction*> actions, bool open);

} // namespace hw::gui

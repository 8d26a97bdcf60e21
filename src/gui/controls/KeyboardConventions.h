#pragma once

#include <QList>

class QAbstractItemView;
class QWidget;

// The keys every window of the editor answers the same way, set up in one place: a list is one
// Tab stop whose Return does what a double click does, a window that stands on its own closes
// with Esc (and with the platform's Close keys), Shift+F1 explains the control that has the
// keyboard, and Tab follows the order in which a window's controls are laid out.
namespace hw::gui {

// Tab leaves the list (the arrows move within it), and Return or Enter on its current row does
// exactly what a double click on that row does.
void MakeListKeyboardFriendly(QAbstractItemView& view);

// Esc, and the platform's keys for closing a document window (Ctrl+W), close `window` while it
// is the active window. `withCloseKeys` false leaves Ctrl+W to the main window's own "Close".
void CloseWithKeys(QWidget& window, bool withCloseKeys = true);

// Shift+F1 in `window` shows the "What's this?" help of the control that has the keyboard (or
// of the nearest control around it that has some); where none has any, it enters "What's this?"
// mode, so that a click on any control explains it.
void AddContextHelpKey(QWidget& window);

// Makes Tab visit the window's controls part by part, in the order of `parts`; the controls
// inside one part keep their order. A control belongs to its nearest enclosing part (or is one);
// controls of no part follow at the end.
void OrderTabs(QWidget& window, const QList<QWidget*>& parts);

// The widgets a layout holds, in the order they were added, sub-layouts included.
QList<QWidget*> WidgetsInLayoutOrder(const QWidget& container);

// The controls a Tab visits in `container`, in the order they are laid out: a control made of
// others (a slider with its number box) is one, and a widget that takes no focus but has a
// layout (a group) stands for the controls laid out in it.
QList<QWidget*> TabStopsInLayoutOrder(const QWidget& container);

} // namespace hw::gui

/*
 * Each setup either puts a filter or an action on the window or list it is given (a child of it,
 * so it lives as long as that widget) or walks the widget tree once and then returns. Return on a
 * list goes through an event filter that re-emits the list's own doubleClicked signal. The closing
 * and help keys are window-wide QActions. Tab order is rebuilt from the existing focus chain, and
 * the two layout walks share one recursive collector.
 */
#include "gui/controls/KeyboardConventions.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QWhatsThis>
#include <QWidget>

#include <algorithm>

namespace hw::gui {
namespace {

// Return or Enter without modifiers (the keypad's Enter carries the keypad's).
bool IsPlainReturn(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Turns Return on a list's current row into the list's double click.
class ReturnActivates final : public QObject {
public:
    // The filter is the view's child, so it is deleted with the view and never outlives the
    // reference it keeps.
    explicit ReturnActivates(QAbstractItemView& view) : QObject(&view), m_view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_view && event->type() == QEvent::KeyPress &&
            IsPlainReturn(*static_cast<QKeyEvent*>(event))) {
            const QModelIndex current = m_view.currentIndex();
            if (current.isValid()) {
                // Emitting the view's own signal reaches every slot connected to double clicks
                // without a mouse event; returning true keeps the view from handling the key as
                // well.
                Q_EMIT m_view.doubleClicked(current);
                return true;
            }
        }
        // Return with no valid current row falls through to the view unchanged.
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView& m_view;
};

QAction* AddWindowAction(QWidget& window, const QString& name, const QList<QKeySequence>& keys)
{
    auto* action = new QAction(&window);
    action->setObjectName(name);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

// Sub-layouts are flattened in place. With tabStopsOnly, a widget that takes no Tab focus is
// replaced by the widgets of its own layout, while one that does is kept whole even if it has a
// layout.
void CollectWidgets(const QLayout& layout, QList<QWidget*>& widgets, bool tabStopsOnly)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (const QLayout* inner = item->layout()) {
            CollectWidgets(*inner, widgets, tabStopsOnly);
            continue;
        }
        QWidget* widget = item->widget();
        if (widget == nullptr)
            continue;
        if (!tabStopsOnly || (widget->focusPolicy() & Qt::TabFocus))
            widgets << widget;
        else if (const QLayout* own = widget->layout())
            CollectWidgets(*own, widgets, tabStopsOnly);
    }
}

} // namespace

void MakeListKeyboardFriendly(QAbstractItemView& view)
{
    view.setTabKeyNavigation(false);
    view.installEventFilter(new ReturnActivates(view));
}

void CloseWithKeys(QWidget& window, bool withCloseKeys)
{
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape)};
    if (withCloseKeys) {
        keys << QKeySequence::keyBindings(QKeySequence::Close);
        // Ctrl+W is added only when the platform's Close bindings lack it, so the action never
        // lists it twice.
        if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
            keys << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
    QAction* close = AddWindowAction(window, QStringLiteral("closeWindow"), keys);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
}

void AddContextHelpKey(QWidget& window)
{
    QAction* help = AddWindowAction(window, QStringLiteral("contextHelp"),
                                    {QKeySequence(Qt::SHIFT | Qt::Key_F1)});
    QObject::connect(help, &QAction::triggered, &window, [&window] {
        // The walk goes up from the focused widget and stops at the window's edge, so help from
        // outside the window is never shown.
        for (QWidget* w = QApplication::focusWidget(); w != nullptr && window.isAncestorOf(w);
             w = w->parentWidget()) {
            if (!w->whatsThis().isEmpty()) {
                QWhatsThis::showText(w->mapToGlobal(QPoint(w->width() / 2, w->height())),
                                     w->whatsThis(), w);
                return;
            }
        }
        QWhatsThis::enterWhatsThisMode();
    });
}

void OrderTabs(QWidget& window, const QList<QWidget*>& parts)
{
    // The index of the nearest enclosing part; with parts {A, B}, a widget inside B gives 1 and
    // one in neither gives 2, so it sorts after both.
    const auto partOf = [&parts](QWidget* widget) {
        for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
            const qsizetype index = parts.indexOf(w);
            if (index >= 0)
                return index;
        }
        return parts.size();
    };
    // A control made of others that hands its focus to one of them moves with it.
    const auto standsForItself = [&window](const QWidget* widget) {
        for (const QWidget* w = widget->parentWidget(); w != nullptr && w != &window;
             w = w->parentWidget()) {
            // A child that is the focus proxy of a Tab-taking control around it (a slider inside
            // its compound control) is skipped, and that control is listed in its place.
            if (w->focusProxy() == widget && (w->focusPolicy() & Qt::TabFocus))
                return false;
        }
        return true;
    };
    QList<QWidget*> controls;
    // The focus chain gives the current Tab order; stable_sort keeps that order among controls of
    // the same part.
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && window.isAncestorOf(w) && standsForItself(w))
            controls << w;
    }
    std::stable_sort(controls.begin(), controls.end(),
                     [&](QWidget* a, QWidget* b) { return partOf(a) < partOf(b); });
    // Chaining each pair of neighbours sets the whole order; with fewer than two controls nothing
    // changes.
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

QList<QWidget*> WidgetsInLayoutOrder(const QWidget& container)
{
    QList<QWidget*> widgets;
    if (const QLayout* layout = container.layout())
        CollectWidgets(*layout, widgets, false);
    return widgets;
}

QList<QWidget*> TabStopsInLayoutOrder(const QWidget& container)
{
    QList<QWidget*> stops;
    if (const QLayout* layout = container.layout())
        CollectWidgets(*layout, stops, true);
    return stops;
}

} // namespace hw::gui

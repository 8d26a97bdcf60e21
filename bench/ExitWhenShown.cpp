/*
 * An application-wide event filter waits for the first window to be exposed, then queues a print
 * of "shown" and a quit of the event loop.
 */
#include "ExitWhenShown.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>

namespace hw::bench {
namespace {

class ShownWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (!m_shown && event->type() == QEvent::Expose && window != nullptr &&
            window->isExposed()) {
            // Set at once, so exposes arriving before the queued call runs don't queue a second
            // quit.
            m_shown = true;
            // Queued: the window handles its expose event, and so paints, before this runs.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fputs("shown\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        // Never swallows the event, so the window still gets its expose and paints.
        return false;
    }

private:
    bool m_shown = false;
};

} // namespace

void ExitWhenShown(QApplication& application)
{
    application.installEventFilter(new ShownWatcher(&application));
}

} // namespace hw::bench

#pragma once

#include <QObject>

// Carries a worker thread's reports to a window. It lives in the window's thread and is deleted
// once the worker is done; the worker only emits. A window that closed, or gave up on the work,
// no longer hears from it: its connections went with it. So the worker never touches the window,
// and neither Cancel nor closing the window waits for work that cannot be interrupted.
namespace hw::gui {

class WorkerRelay final : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void progress(qulonglong done, qulonglong total);
    // The outcome is in what the window shares with the worker.
    void finished();
};

} // namespace hw::gui

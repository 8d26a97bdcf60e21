#pragma once

#include <QObject>

// Carries a family read's reports from its worker to the window. It lives in the window's thread
// and is deleted once the worker is done; the worker only emits. A window that closed, or gave up
// on the read, no longer hears from it: its connections went with it.
namespace hw::gui {

class FamilyReadRelay final : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void progress(qulonglong done, qulonglong total);
    // The family and its pedigree are in the results the window shares with the worker.
    void finished();
};

} // namespace hw::gui

#pragma once

#include <QStringList>

#include <deque>
#include <functional>

class QDialog;

// Every modal dialog of the program (editors, the free sub type number choice, the About box) is
// run through RunModal. Normally that is QDialog::exec(); a test installs a driver instead, which
// receives the shown dialog, operates its widgets and ends it with accept() or reject(), so that
// nothing blocks.
namespace hw::gui {

// Runs the dialog modally and returns its result (QDialog::Accepted or QDialog::Rejected).
int RunModal(QDialog& dialog);

class ScopedModalDriver {
public:
    using Step = std::function<void(QDialog&)>;

    ScopedModalDriver();
    ~ScopedModalDriver();
    ScopedModalDriver(const ScopedModalDriver&) = delete;
    ScopedModalDriver& operator=(const ScopedModalDriver&) = delete;

    // Queues what to do with the next dialog that is run; dialogs are handed out in order, so a
    // step may open a nested dialog that the following step drives.
    ScopedModalDriver& then(Step step);

    // Steps not yet used, and the titles of dialogs that found no step or were left open.
    std::size_t pending() const { return m_steps.size(); }
    const QStringList& problems() const { return m_problems; }
    // Window titles of the dialogs run, in order.
    const QStringList& titles() const { return m_titles; }

private:
    friend int RunModal(QDialog& dialog);
    std::deque<Step> m_steps;
    QStringList m_problems;
    QStringList m_titles;
    ScopedModalDriver* m_previous;
};

} // namespace hw::gui

/*
 * Lets tests drive modal dialogs. Each ScopedModalDriver makes itself the current driver while it
 * lives and restores the previous one when destroyed. RunModal hands each dialog to the front step
 * of the current driver instead of blocking in exec().
 */
#include "gui/platform/ModalRunner.h"

#include <QDialog>

namespace hw::gui {
namespace {

ScopedModalDriver*& CurrentDriver()
{
    static ScopedModalDriver* driver = nullptr;
    return driver;
}

} // namespace

ScopedModalDriver::ScopedModalDriver() : m_previous(CurrentDriver())
{
    CurrentDriver() = this;
}

ScopedModalDriver::~ScopedModalDriver()
{
    CurrentDriver() = m_previous;
}

ScopedModalDriver& ScopedModalDriver::then(Step step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

int RunModal(QDialog& dialog)
{
    ScopedModalDriver* driver = CurrentDriver();
    if (driver == nullptr)
        return dialog.exec();

    driver->m_titles.append(dialog.windowTitle());
    if (driver->m_steps.empty()) {
        driver->m_problems.append(
            QStringLiteral("no step for dialog \"%1\"").arg(dialog.windowTitle()));
        // A dialog with no step is noted and counted as rejected.
        return QDialog::Rejected;
    }
    ScopedModalDriver::Step step = std::move(driver->m_steps.front());
    driver->m_steps.pop_front();

    bool finished = false;
    auto connection =
        QObject::connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
    // Rejected stands unless the step accepts the dialog.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    step(dialog);
    QObject::disconnect(connection);
    // A step that did not end the dialog is noted, and the dialog rejected, so the caller still
    // gets an answer.
    if (!finished) {
        driver->m_problems.append(
            QStringLiteral("dialog \"%1\" was left open").arg(dialog.windowTitle()));
        dialog.reject();
    }
    dialog.hide();
    return dialog.result();
}

} // namespace hw::gui

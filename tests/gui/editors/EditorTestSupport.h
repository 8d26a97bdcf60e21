#pragma once

#include "ScriptedUserDialogs.h"
#include "TestGenomes.h"
#include "gui/editing/EditDispatch.h"
#include "gui/platform/ModalRunner.h"

#include <QComboBox>
#include <QDialog>

#include <functional>

// Running gene editors in tests: the editor opens, a step operates its widgets, then presses OK
// or Cancel.
namespace hw::gui::test {

struct EditRun {
    bool changed = false;
    bool confirmed = false;
    QStringList dialogTitles; // the modal dialogs that were run
    QStringList problems;     // dialogs without a step, or left open
};

// Runs EditGene (or HexEditGene) with the given steps for the dialogs it opens.
inline EditRun RunEdit(const Genome& genome, GeneRecord& gene, bool advanced,
                       std::vector<ScopedModalDriver::Step> steps, bool hex = false)
{
    ScopedModalDriver driver;
    for (auto& step : steps)
        driver.then(std::move(step));
    EditRun run;
    run.changed = hex ? HexEditGene(nullptr, advanced, genome, gene, &run.confirmed)
                      : EditGene(nullptr, advanced, genome, gene, &run.confirmed);
    run.dialogTitles = driver.titles();
    run.problems = driver.problems();
    if (driver.pending() != 0)
        run.problems << QStringLiteral("%1 steps unused").arg(driver.pending());
    return run;
}

inline ScopedModalDriver::Step PressOk()
{
    return [](QDialog& dialog) { dialog.accept(); };
}
inline ScopedModalDriver::Step PressCancel()
{
    return [](QDialog& dialog) { dialog.reject(); };
}
// Operates the dialog, then presses OK.
inline ScopedModalDriver::Step ThenOk(std::function<void(QDialog&)> operate)
{
    return [operate](QDialog& dialog) {
        operate(dialog);
        dialog.accept();
    };
}

template <class Widget> Widget* Find(QDialog& dialog, const QString& name)
{
    return dialog.findChild<Widget*>(name);
}

inline QComboBox* FieldList(QDialog& dialog, int offset)
{
    return dialog.findChild<QComboBox*>(QStringLiteral("field_%1").arg(offset));
}

} // namespace hw::gui::test

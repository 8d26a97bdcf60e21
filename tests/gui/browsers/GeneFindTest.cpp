// Finding genes by what they do, and the row commands of both lists: the context menu and the
// Delete and F2 keys.

#include "BrowserTestSupport.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/browsers/GeneListModel.h"
#include "gui/platform/ModalRunner.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;
using hw::test::Bytes;
using hw::test::GeneSpec;

namespace {

// A small V2 genome of several kinds, in chain order.
std::vector<GeneSpec> KindsOfGenes()
{
    return {
        {1, 0, 1, Bytes(8, 0x11)}, // receptor 01
        {1, 1, 8, Bytes(8, 0x22)}, // emitter "08 get sleepy in the dark (sleepiness)"
        {0, 0, 0, Bytes(4, 0x10)}, // brain lobe
        {1, 4, 0, {0x3F, 0x80}},   // initial concentration
        {1, 0, 2, Bytes(8, 0x33)}, // receptor 02
    };
}

// "01 00 02" for each row shown: type, sub type and number as the "gene header" column shows
// them; rows a view hides are left out.
QStringList ShownGenes(const GeneView& view, int headerColumn)
{
    QStringList genes;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        if (!view.isRowHidden(row))
            genes << Cell(view, row, headerColumn).mid(5, 8);
    }
    return genes;
}

QLineEdit* FindField(QWidget& browser)
{
    return browser.findChild<QLineEdit*>(QStringLiteral("findGenes"));
}

QStringList ActionTexts(const QList<QAction*>& actions, bool enabledOnly = false)
{
    QStringList texts;
    for (const QAction* action : actions) {
        if (!enabledOnly || action->isEnabled())
            texts << action->text();
    }
    return texts;
}

} // namespace

class GeneFindTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // While the field holds text the list shows the matching genes of every type, whatever the
    // radio filters chose; the filters step aside and come back as they were when it is cleared.
    void findListsEveryKindAndTheFiltersReturn()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, KindsOfGenes());
        Click(browser.list(), "type0");
        const GeneView& view = *browser.listView();
        QCOMPARE(ShownGenes(view, GeneListModel::HeaderColumn), QStringList{"00 00 00"});

        QLineEdit* find = FindField(browser.list());
        QVERIFY(find != nullptr);
        QTest::keyClicks(find, QStringLiteral("SLEEPY"));
        QCOMPARE(ShownGenes(view, GeneListModel::HeaderColumn), QStringList{"01 01 08"});
        QVERIFY(!browser.list().findChild<QWidget*>(QStringLiteral("geneFilters"))->isEnabled());
        QCOMPARE(LabelText(browser.list(), "genesInCategory"), QStringLiteral("1"));
        QCOMPARE(view.selectedRow(), 0);

        // The type label finds all four biochemistry genes, sorted as always.
        find->setText(QStringLiteral("biochem"));
        QCOMPARE(ShownGenes(view, GeneListModel::HeaderColumn),
                 (QStringList{"01 00 01", "01 00 02", "01 01 08", "01 04 00"}));
        // Nothing found: an empty list, not a filter's choice.
        find->setText(QStringLiteral("no such gene"));
        QCOMPARE(view.model()->rowCount(), 0);

        QTest::keyClick(find, Qt::Key_Escape);
        QCOMPARE(find->text(), QString());
        QCOMPARE(ShownGenes(view, GeneListModel::HeaderColumn), QStringList{"00 00 00"});
        QVERIFY(browser.list().findChild<QWidget*>(QStringLiteral("geneFilters"))->isEnabled());
        QVERIFY(Button(browser.list(), "type0")->isChecked());

        // Esc after a find keeps the gene found chosen, the filters following to show it.
        find->setText(QStringLiteral("biochem"));
        browser.listView()->selectRow(2, true);
        QCOMPARE(view.gene(2)->identityKey(), 0x010108u);
        QTest::keyClick(find, Qt::Key_Escape);
        QCOMPARE(find->text(), QString());
        QVERIFY(view.selectedRow() >= 0);
        QCOMPARE(view.gene(view.selectedRow())->identityKey(), 0x010108u);
        QVERIFY(dialogs.shown().isEmpty());
    }

    // The gene list by type shows each gene's description too, beside its status picture.
    void listShowsTheDescription()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, KindsOfGenes());
        Click(browser.list(), "typeAll");
        GeneView& view = *browser.listView();
        // Brain lobe, the two receptors, then the emitter.
        QCOMPARE(Cell(view, 3, GeneListModel::DescriptionColumn),
                 QStringLiteral("08 get sleepy in the dark (sleepiness)"));
        QCOMPARE(view.model()->headerData(GeneListModel::DescriptionColumn, Qt::Horizontal),
                 QVariant(QStringLiteral("description")));
        QVERIFY(!view.isColumnHidden(GeneListModel::DescriptionColumn));
        QCOMPARE(view.header()->visualIndex(GeneListModel::DescriptionColumn), 1);
        // The columns the list always had keep their places in the model.
        QCOMPARE(Cell(view, 3, GeneListModel::HeaderColumn).left(13),
                 QStringLiteral("gene 01 01 08"));
    }

    // Down or Return in the field goes to the first matching row; Return there edits it as
    // always.
    void downAndReturnGoToTheFirstMatch_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }

    void downAndReturnGoToTheFirstMatch()
    {
        QFETCH(int, key);
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, KindsOfGenes());
        browser.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&browser.window()));
        QLineEdit* find = FindField(browser.list());
        find->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(find, QStringLiteral("receptor"));
        browser.listView()->clearSelection();
        QTest::keyClick(find, static_cast<Qt::Key>(key));
        QCOMPARE(QApplication::focusWidget(), browser.listView());
        QCOMPARE(browser.listView()->selectedRow(), 0);

        ScopedModalDriver driver;
        QString edited;
        driver.then([&edited](QDialog& dialog) {
            edited = dialog.windowTitle();
            dialog.reject();
        });
        QTest::keyClick(browser.listView(), Qt::Key_Return);
        QCOMPARE(driver.pending(), std::size_t{0});
        QVERIFY2(edited.contains(QStringLiteral("receptor"), Qt::CaseInsensitive),
                 qPrintable(edited));
    }

    // In the file order view the rows that do not match are hidden; a gene edited out of the
    // find leaves the view, and clearing the find shows every row again.
    void fileOrderHidesWhatDoesNotMatch()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, KindsOfGenes());
        TriggerMenu(browser.window(), command::ListByFileOrder);
        GeneView& view = *browser.orderView();
        QLineEdit* find = FindField(browser.order());
        QVERIFY(find != nullptr);
        find->setText(QStringLiteral("receptors"));
        QCOMPARE(ShownGenes(view, GeneRowsModel::HeaderColumn),
                 (QStringList{"01 00 01", "01 00 02"}));
        QCOMPARE(view.selectedRow(), 0);

        // Receptor 01 becomes a reaction (sub type 02): it no longer matches.
        GeneRecord reaction = browser.genome().gene(0);
        reaction.header[kSubtypeByte] = 2;
        browser.document().applyEdit(browser.genome().gene(0), reaction);
        QCOMPARE(ShownGenes(view, GeneRowsModel::HeaderColumn), QStringList{"01 00 02"});
        // Moves count in file order, hidden rows included.
        QCOMPARE(LabelText(browser.order(), "totalGenes"), QStringLiteral("5"));

        find->clear();
        QCOMPARE(ShownGenes(view, GeneRowsModel::HeaderColumn).size(), 5);
    }

    // "&Find genes" (Ctrl+F) takes the keyboard to the field of the view shown.
    void findGenesMenuItemFocusesTheField()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, KindsOfGenes());
        browser.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&browser.window()));
        QCOMPARE(MenuAction(browser.window(), command::FindGenes)->shortcut(),
                 QKeySequence(QKeySequence::Find));
        QTest::keyClick(browser.listView(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), FindField(browser.list()));

        TriggerMenu(browser.window(), command::ListByFileOrder);
        TriggerMenu(browser.window(), command::FindGenes);
        QCOMPARE(QApplication::focusWidget(), FindField(browser.order()));
    }

    // The context menu of the rows holds the row commands, enabled as their buttons are; Delete
    // and F2 reach "Delete gene" and "Edit gene" from the list.
    void rowCommandsFollowTheirButtons()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, KindsOfGenes());
        Click(browser.list(), "type1");
        auto& list = static_cast<GeneBrowser&>(browser.list());
        QMenu* menu = list.rowMenu();
        QCOMPARE(ActionTexts(menu->actions()),
                 (QStringList{"Edit gene", "Delete gene", "Copy gene", "Select", "Deselect",
                              "Export selected"}));
        // Nothing is selected yet: no export.
        QCOMPARE(ActionTexts(menu->actions(), true),
                 (QStringList{"Edit gene", "Delete gene", "Copy gene", "Select", "Deselect"}));
        ClickRow(*browser.listView(), 1);
        menu->actions()[3]->trigger(); // Select
        QVERIFY(browser.listView()->gene(1)->selected);
        QVERIFY(menu->actions()[5]->isEnabled());

        auto& order = static_cast<GeneBrowser&>(browser.order());
        QCOMPARE(ActionTexts(order.rowMenu()->actions()),
                 (QStringList{"Edit gene", "Delete gene"}));
    }

    void deleteAndF2Keys()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, KindsOfGenes());
        Click(browser.list(), "type1");
        browser.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&browser.window()));
        ClickRow(*browser.listView(), 0);
        QCOMPARE(QApplication::focusWidget(), browser.listView());

        ScopedModalDriver driver;
        QStringList edited;
        driver.then([&edited](QDialog& dialog) {
            edited << dialog.windowTitle();
            dialog.reject();
        });
        QTest::keyClick(browser.listView(), Qt::Key_F2);
        QCOMPARE(edited.size(), 1);

        QTest::keyClick(browser.listView(), Qt::Key_Delete);
        QCOMPARE(browser.genome().geneCount(), std::size_t{4});
        QCOMPARE(browser.document().history().undoText(), QStringLiteral("Delete gene"));

        TriggerMenu(browser.window(), command::ListByFileOrder);
        browser.orderView()->selectRow(0);
        browser.orderView()->setFocus();
        QTest::keyClick(browser.orderView(), Qt::Key_Delete);
        QCOMPARE(browser.genome().geneCount(), std::size_t{3});
        QVERIFY(dialogs.shown().isEmpty());
    }
};

QTEST_MAIN(GeneFindTest)
#include "GeneFindTest.moc"

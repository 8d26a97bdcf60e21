/*
 * Drives the gene order browser of a BrowserWindow the way a user would, then checks what it shows
 * and what it saves. Each test opens a genome, switches to the file order list through the menu,
 * clicks rows and panel buttons, and compares the cells, labels, status bar, selection, enabled
 * buttons and document state. Every slot builds its own ScriptedUserDialogs and BrowserWindow, so
 * no state passes from one test to the next. Moves are checked in the view, in the genome behind
 * it and in the bytes written on save, which must equal what GenomeBytes builds for the expected
 * order.
 */
#include "BrowserTestSupport.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/controls/HexEditControl.h"
#include "gui/platform/ModalRunner.h"

#include <QDialog>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;
using hw::test::Bytes;
using hw::test::GeneSpec;

namespace {

// Twelve receptors told apart by their sub type number, 1 to 12, in chain order.
std::vector<GeneSpec> TwelveGenes()
{
    std::vector<GeneSpec> genes;
    // The spec's third field is the number that ListedNumbers reads back, so the listed numbers
    // name the row order directly; type 1, sub type 0 gives the "01 biochemistry / 00 receptors"
    // rows seen in the first test.
    for (std::uint8_t id = 1; id <= 12; ++id)
        genes.push_back({1, 0, id, Bytes(8, id)});
    return genes;
}

// The sub type numbers of the rows, as the "gene sub type number" column names them.
QList<int> ListedNumbers(const GeneView& view)
{
    QList<int> numbers;
    for (const QString& label : Column(view, 4))
        numbers << label.left(2).toInt(nullptr, 16);
    return numbers;
}

// EnabledMoves reports names in this order and moveTitlesAndUndo reads titles in it, so every
// expected list must follow this order.
const char* const kMoveButtons[] = {"moveUp1",   "moveUp10",   "moveUp100",
                                    "moveDown1", "moveDown10", "moveDown100"};

QStringList EnabledMoves(QWidget& order)
{
    QStringList enabled;
    for (const char* name : kMoveButtons) {
        if (Button(order, name)->isEnabled())
            enabled << QString::fromLatin1(name);
    }
    return enabled;
}

void OpenInOrderView(BrowserWindow& browser, GenomeVersion version,
                     const std::vector<GeneSpec>& genes)
{
    browser.open(version, genes);
    // The tests below read browser.orderView(), which shows the genome only after this menu
    // command.
    TriggerMenu(browser.window(), command::ListByFileOrder);
}

} // namespace

class GeneOrderPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The genes mix known and unknown types, sub types and numbers, so each column shows both
    // named and "unknown" labels. Column 1 counts from 1, and the status bar follows the selected
    // row.
    void rowsNameEveryGeneInFileOrder()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        OpenInOrderView(browser, kGenomeV1,
                        {{1, 0, 2, Bytes(8, 1)},
                         {3, 0, 0, Bytes(5, 1)},
                         {0, 0, 0, Bytes(112, 1)},
                         {1, 9, 0, {1}},
                         {0, 0, 0xEE, {1}}});
        const GeneView& view = *browser.orderView();
        // The status picture column has no words, only a single space in each row.
        QCOMPARE(Column(view, 0), QStringList(5, QStringLiteral(" ")));
        QCOMPARE(Column(view, 1), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(Column(view, 2), (QStringList{"01 biochemistry", "03 unknown", "00 brain",
                                               "01 biochemistry", "00 brain"}));
        QCOMPARE(Column(view, 3),
                 (QStringList{"00 receptors", "00 unknown", "00 lobes", "09 unknown", "00 lobes"}));
        QCOMPARE(Column(view, 4), (QStringList{"02 drive - need for pleasure", "00 unknown",
                                               "00 unknown", "00 unknown", "EE unknown"}));
        QCOMPARE(LabelText(browser.order(), "genomeVersion"), QStringLiteral("Vivacules 1"));
        QCOMPARE(LabelText(browser.order(), "totalGenes"), QStringLiteral("5"));
        // Opening selects the first row, so the status bar already names the first gene before any
        // click.
        QCOMPARE(view.selectedRow(), 0);
        QCOMPARE(browser.window().statusBarText(),
                 QStringLiteral("01 biochemistry / 00 receptors / 02 drive - need for pleasure"));
        ClickRow(*browser.orderView(), 1);
        QCOMPARE(browser.window().statusBarText(),
                 QStringLiteral("03 unknown / 00 unknown / 00 unknown"));
    }

    void moveButtonsFollowTheSelectedRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("enabled");
        // With twelve rows, a move is enabled only if its target stays in 0..11. From row 0, down
        // by 10 reaches row 10, but from row 2 it would reach 12, so it is off there. Up by 10 is
        // on only from rows 10 and 11, and moves by 100 are never on.
        QTest::newRow("first") << 0 << QStringList{"moveDown1", "moveDown10"};
        QTest::newRow("second") << 1 << QStringList{"moveUp1", "moveDown1", "moveDown10"};
        QTest::newRow("third") << 2 << QStringList{"moveUp1", "moveDown1"};
        QTest::newRow("eleventh") << 10 << QStringList{"moveUp1", "moveUp10", "moveDown1"};
        QTest::newRow("last") << 11 << QStringList{"moveUp1", "moveUp10"};
    }

    void moveButtonsFollowTheSelectedRow()
    {
        QFETCH(int, row);
        QFETCH(QStringList, enabled);
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        OpenInOrderView(browser, kGenomeV2, TwelveGenes());
        ClickRow(*browser.orderView(), row);
        QCOMPARE(EnabledMoves(browser.order()), enabled);
        QVERIFY(Button(browser.order(), "editGene")->isEnabled());
        QVERIFY(Button(browser.order(), "deleteGene")->isEnabled());
    }

    // A move puts the gene at its new place, selects it there, marks the document changed (not
    // the gene), and the next save writes the new order.
    void movesChangeTheChainAndTheSavedOrder_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("landsOn");
        QTest::addColumn<QList<int>>("order");
        // Gene 2 leaves row 1 and lands on row 11; genes 3 to 12 each move up one place.
        QTest::newRow("down by 10 from the second row")
            << 1 << QStringLiteral("moveDown10") << 11
            << QList<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2};
        QTest::newRow("up by 1 from the second row makes the first gene")
            << 1 << QStringLiteral("moveUp1") << 0
            << QList<int>{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        QTest::newRow("down by 1 onto the last row")
            << 10 << QStringLiteral("moveDown1") << 11
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11};
        // From row 11, up by 10 gives row 1, so gene 12 sits between genes 1 and 2.
        QTest::newRow("up by 10 from the last row")
            << 11 << QStringLiteral("moveUp10") << 1
            << QList<int>{1, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        QTest::newRow("down by 10 from the first row")
            << 0 << QStringLiteral("moveDown10") << 10
            << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 12};
    }

    void movesChangeTheChainAndTheSavedOrder()
    {
        QFETCH(int, row);
        QFETCH(QString, button);
        QFETCH(int, landsOn);
        QFETCH(QList<int>, order);
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        const auto genes = TwelveGenes();
        OpenInOrderView(browser, kGenomeV2, genes);
        GeneView& view = *browser.orderView();
        ClickRow(view, row);
        // The record pointer is taken before the move, so the checks below show that the same
        // record moved rather than a copy.
        const GeneRecord* moved = view.gene(row);
        Click(browser.order(), button.toLatin1().constData());

        QCOMPARE(ListedNumbers(view), order);
        QCOMPARE(view.selectedRow(), landsOn);
        QCOMPARE(view.gene(landsOn), moved);
        // The genome's own order changed, not just the view's.
        QCOMPARE(&browser.genome().gene(static_cast<std::size_t>(landsOn)), moved);
        // Numbers count rows, not genes, so the last row reads "12" after any move.
        QCOMPARE(Column(view, 1).last(), QStringLiteral("12"));
        // Picture 0 shows the gene itself stays unmarked; only the document below is changed.
        QCOMPARE(StatusPicture(view, landsOn), 0);
        QVERIFY(browser.document().isModified());
        // The undo step is worded like the button's title.
        QCOMPARE(browser.document().history().undoText(),
                 Button(browser.order(), button.toLatin1().constData())->text());

        TriggerMenu(browser.window(), command::Save);
        std::vector<GeneSpec> saved;
        // Ids run from 1, so genes[id - 1] is that gene's spec: the order {2, 1, 3, ...} saves
        // genes[1] first, then genes[0].
        for (int id : std::as_const(order))
            saved.push_back(genes[static_cast<std::size_t>(id - 1)]);
        const auto expected = hw::test::GenomeBytes(kGenomeV2, saved);
        QCOMPARE(browser.readFile(browser.path(QStringLiteral("open.gen"))),
                 QByteArray(reinterpret_cast<const char*>(expected.data()),
                            static_cast<qsizetype>(expected.size())));
        // Saving clears the document's changed state.
        QVERIFY(!browser.document().isModified());
    }

    void moveTitlesAndUndo()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        OpenInOrderView(browser, kGenomeV2, TwelveGenes());
        QStringList titles;
        for (const char* name : kMoveButtons)
            titles << Button(browser.order(), name)->text();
        QCOMPARE(titles, (QStringList{"Move gene up by 1", "Move gene up by 10",
                                      "Move gene up by 100", "Move gene down by 1",
                                      "Move gene down by 10", "Move gene down by 100"}));
        ClickRow(*browser.orderView(), 3);
        Click(browser.order(), "moveDown1");
        // Undo puts gene 4 back on row 3, keeps that row selected and leaves the document
        // unchanged.
        browser.document().history().undo();
        QCOMPARE(ListedNumbers(*browser.orderView()),
                 (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        QCOMPARE(browser.orderView()->selectedRow(), 3);
        QVERIFY(!browser.document().isModified());
    }

    void editRewritesTheRowInPlace()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        OpenInOrderView(browser, kGenomeV2, TwelveGenes());
        // With this menu choice set, editGene opens the hex editor dialog that the driver below
        // works.
        TriggerMenu(browser.window(), command::HexEditAlways);
        ClickRow(*browser.orderView(), 2);
        ScopedModalDriver driver;
        // The step runs inside the modal dialog: it sets the number byte to 0x20 and accepts.
        driver.then([](QDialog& dialog) {
            auto* header = dialog.findChild<HexEditControl*>(QStringLiteral("headerBytes"));
            QByteArray bytes = header->bytes();
            bytes[kIdByte] = 0x20;
            header->setBytes(bytes);
            dialog.accept();
        });
        Click(browser.order(), "editGene");
        // Zero pending steps shows that the dialog did open and the step ran.
        QCOMPARE(driver.pending(), 0u);
        // The edited gene keeps row 2 and number "3": in file order an edit never moves a row.
        QCOMPARE(Cell(*browser.orderView(), 2, 1), QStringLiteral("3"));
        QCOMPARE(Cell(*browser.orderView(), 2, 4), QStringLiteral("20 shiver (coldness)"));
        // The picture changes from 0 to 4 once the gene is edited.
        QCOMPARE(StatusPicture(*browser.orderView(), 2), 4);
        QCOMPARE(browser.orderView()->selectedRow(), 2);
        QVERIFY(browser.document().isModified());
    }

    void deleteKeepsTheRowIndex()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        OpenInOrderView(browser, kGenomeV2, TwelveGenes());
        ClickRow(*browser.orderView(), 4);
        // Deleting gene 5 from row 4 leaves row 4 selected, now holding gene 6.
        Click(browser.order(), "deleteGene");
        QCOMPARE(ListedNumbers(*browser.orderView()),
                 (QList<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}));
        QCOMPARE(browser.orderView()->selectedRow(), 4);
        QCOMPARE(LabelText(browser.order(), "totalGenes"), QStringLiteral("11"));
        // Row 4 of eleven rows allows only moves by 1: up by 10 would reach -6 and down by 10
        // would reach 14.
        QCOMPARE(EnabledMoves(browser.order()), (QStringList{"moveUp1", "moveDown1"}));
        // The delete goes through without showing any user dialog.
        QVERIFY(dialogs.shown().isEmpty());
    }
};

QTEST_MAIN(GeneOrderPanelTest)
#include "GeneOrderPanelTest.moc"

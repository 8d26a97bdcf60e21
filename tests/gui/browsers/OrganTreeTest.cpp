/*
 * Checks the by-organ tree view of a V2 genome: which genes fall under which organ gene, what the
 * organ rows and the status bar say, and how moves, edits, deletions, selection and undo show in
 * the tree. Each test opens a genome in a BrowserWindow and then builds an OrganTree, which
 * triggers the ListByOrgan command and keeps the shown widget, its view and its model. The helpers
 * find rows by the gene number in column 0, which is the chain index plus one. Every expected
 * string therefore uses those numbers, and a gene that belongs to no organ after the first organ
 * gene does not appear.
 */
#include "BrowserTestSupport.h"
#include "core/catalogue/GeneCatalogue.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/browsers/OrganTreeBrowser.h"
#include "gui/browsers/OrganTreeModel.h"
#include "gui/controls/HexEditControl.h"
#include "gui/platform/ModalRunner.h"

#include <QDialog>
#include <QDir>
#include <QTreeView>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;
using hw::test::Bytes;
using hw::test::GeneSpec;

namespace {

// The same eight data bytes serve all three biochemistry genes of TwoOrgans; the tests check only
// their numbers, ids and organs, never these bytes.
const Bytes kChemical46 = {0, 0, 0, 0x46, 0, 0, 0, 0};

// Two organs, a pigment between them that belongs to none, the genus gene before them:
//   0 genus | 1 organ A (id 1) | 2 receptor R1 | 3 receptor R2 | 4 pigment | 5 organ B (id 2)
//   | 6 emitter E1
std::vector<GeneSpec> TwoOrgans()
{
    // Each entry is type, subtype, id, data. Counted as the tree counts, the genus is 1, organ A
    // is 2 with R1 at 3 and R2 at 4, the pigment is 5, and organ B is 6 with E1 at 7. Organ A's
    // data bytes 10 to 50 are the rates its row prints.
    return {
        {2, 1, 1, Bytes(9, 0)}, {3, 0, 1, {10, 20, 30, 40, 50}},
        {1, 0, 1, kChemical46}, {1, 0, 2, kChemical46},
        {2, 6, 1, {0, 0x80}},   {3, 0, 2, {1, 2, 3, 4, 5}},
        {1, 1, 1, kChemical46},
    };
}

// Bound to one browser window, it opens the organ view through the menu, so each test builds it
// after opening a genome. Its pointers refer to the widget that window shows.
struct OrganTree {
    explicit OrganTree(BrowserWindow& browser) : browser(browser)
    {
        TriggerMenu(browser.window(), command::ListByOrgan);
        widget = qobject_cast<OrganTreeBrowser*>(browser.window().shownBrowser());
        QVERIFY(widget != nullptr);
        view = widget->findChild<QTreeView*>(QStringLiteral("organTree"));
        QVERIFY(view != nullptr);
        model = view->model();
        // The model tester checks the tree model's consistency on every change and fails the
        // running QtTest function on a breach. Parenting it to the widget ties its lifetime to the
        // browser.
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     widget);
    }

    // The tree as text: each top row's first cell, its genes' numbers in brackets.
    QStringList rows() const
    {
        QStringList texts;
        for (int top = 0; top < model->rowCount(); ++top) {
            const QModelIndex parent = model->index(top, 0);
            QStringList genes;
            for (int row = 0; row < model->rowCount(parent); ++row)
                genes << model->index(row, 0, parent).data().toString();
            texts << parent.data().toString() + QStringLiteral(" [") +
                         genes.join(QLatin1Char(' ')) + QLatin1Char(']');
        }
        return texts;
    }

    // The chain place of a gene's row, found by its number as the tree shows it.
    QModelIndex rowOfNumber(int number) const
    {
        // This is a recursive exact match from the first top row that stops at the first hit. An
        // organ's top row also shows its gene number, so 2 finds organ A's own row rather than a
        // child.
        const QModelIndexList found =
            model->match(model->index(0, 0), Qt::DisplayRole, QString::number(number), 1,
                         Qt::MatchExactly | Qt::MatchRecursive);
        // An invalid index means no row shows that number, as for the pigment, number 5, which
        // sits under no organ.
        return found.isEmpty() ? QModelIndex() : found.constFirst();
    }

    void click(int number) const
    {
        const QModelIndex index = rowOfNumber(number);
        QVERIFY2(index.isValid(), qPrintable(QString::number(number)));
        // Scrolling first makes visualRect give a point inside the viewport; for a row out of view
        // the click would land elsewhere.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    void doubleClick(int number) const
    {
        const QModelIndex index = rowOfNumber(number);
        QVERIFY(index.isValid());
        view->scrollTo(index);
        const QPoint point = view->visualRect(index).center();
        // A double click starts with a press and release, as the user's does.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, point);
    }

    // The number of the chosen row's gene, or 0.
    int chosen() const
    {
        const auto chain = widget->chosenGene();
        // chosenGene gives a zero-based chain index, and adding 1 matches the tree's numbers, so
        // R2 at index 3 reads 4. The value 0 means nothing is chosen.
        return chain ? static_cast<int>(*chain) + 1 : 0;
    }

    BrowserWindow& browser;
    OrganTreeBrowser* widget = nullptr;
    QTreeView* view = nullptr;
    QAbstractItemModel* model = nullptr;
};

} // namespace

class OrganTreeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every real V2 genome: 21 organs, the genus gene alone before them, and every receptor,
    // emitter and reaction gene after the first organ under exactly one organ.
    void realV2GenomesShowTheirOrgans()
    {
        // Real genomes are read from a shared folder outside the test data; when it holds none,
        // the test is skipped rather than failed.
        const QDir folder(QString::fromStdString(hw::test::RealGenomesDir()));
        const QStringList files = folder.entryList({QStringLiteral("v2-*.gen")}, QDir::Files);
        if (files.isEmpty())
            QSKIP("no real genomes in this workplace (../shared/real-genomes)");
        for (const QString& name : files) {
            ScriptedUserDialogs dialogs;
            BrowserWindow browser;
            browser.window().documents().openFile(folder.filePath(name));
            QVERIFY2(browser.state().documentOpen(), qPrintable(name));
            OrganTree tree(browser);
            QAbstractItemModel& model = *tree.model;
            // One heading row for genes before the first organ plus 21 organ rows gives 22.
            QCOMPARE(model.rowCount(), 22);
            const QModelIndex heading = model.index(0, 0);
            QCOMPARE(heading.data().toString(), QStringLiteral("before the first organ"));
            QCOMPARE(model.rowCount(heading), 1);
            const auto* genus = model.index(0, 0, heading)
                                    .data(OrganTreeModel::GeneRole)
                                    .value<const GeneRecord*>();
            QCOMPARE(int(genus->type()), 2);
            QCOMPARE(int(genus->subtype()), 1);

            int biochemistry = 0;
            for (int top = 1; top < model.rowCount(); ++top) {
                const QModelIndex organ = model.index(top, 0);
                const auto* gene = organ.data(OrganTreeModel::GeneRole).value<const GeneRecord*>();
                // An organ row's gene is either type 3 or type 0 subtype 1. Its id column repeats
                // the gene's id, and its data column starts with the clock rate.
                QVERIFY(gene->type() == 3 || (gene->type() == 0 && gene->subtype() == 1));
                QCOMPARE(model.index(top, OrganTreeModel::OrganIdColumn).data().toString(),
                         QString::number(gene->id()));
                QVERIFY(model.index(top, OrganTreeModel::OrganDataColumn)
                            .data()
                            .toString()
                            .startsWith(QStringLiteral("Clock rate ")));
                for (int row = 0; row < model.rowCount(organ); ++row) {
                    const auto* member = model.index(row, 0, organ)
                                             .data(OrganTreeModel::GeneRole)
                                             .value<const GeneRecord*>();
                    QCOMPARE(int(member->type()), 1);
                    QVERIFY(member->subtype() <= 2);
                    ++biochemistry;
                }
            }
            // The tree's total of type 1 genes with subtype up to 2 must equal the genome's own
            // count of them.
            int inGenome = 0;
            for (std::size_t i = 0; i < browser.genome().geneCount(); ++i) {
                const GeneRecord& gene = browser.genome().gene(i);
                inGenome += gene.type() == 1 && gene.subtype() <= 2 ? 1 : 0;
            }
            QCOMPARE(biochemistry, inGenome);
            // No dialog may appear while a real genome is opened and listed.
            QVERIFY(dialogs.shown().isEmpty());
        }
    }

    void grayedForV1()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV1, {{2, 1, 1, Bytes(9, 0)}});
        // The by-organ command stays disabled for a V1 genome and becomes enabled once a new V2
        // genome replaces it.
        QVERIFY(!MenuAction(browser.window(), command::ListByOrgan)->isEnabled());
        TriggerMenu(browser.window(), command::NewV2);
        QVERIFY(MenuAction(browser.window(), command::ListByOrgan)->isEnabled());
    }

    void organsGenesAndHeading()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, TwoOrgans());
        OrganTree tree(browser);
        // The heading row holds only the genus gene, and the pigment, number 5, shows under no
        // row.
        QCOMPARE(tree.rows(), (QStringList{"before the first organ [1]", "2 [3 4]", "6 [7]"}));
        const QModelIndex organA = tree.model->index(1, 0);
        QCOMPARE(tree.model->index(1, OrganTreeModel::OrganIdColumn).data().toString(),
                 QStringLiteral("1"));
        // The data column names organ A's bytes 10, 20, 30, 40 and 50, in order, as five rates.
        QCOMPARE(tree.model->index(1, OrganTreeModel::OrganDataColumn).data().toString(),
                 QStringLiteral("Clock rate 10, Repair rate 20, Life force start 30, Biotick "
                                "start 40, ATP damage coefficient 50"));
        // The gene column of organ A's first child matches DescribeGeneLine for R1's type, subtype
        // and id.
        QCOMPARE(tree.model->index(0, OrganTreeModel::GeneColumn, organA).data().toString(),
                 QString::fromStdString(DescribeGeneLine(kGenomeV2, 1, 0, 1)));
        QCOMPARE(LabelText(*tree.widget, "organCount"), QStringLiteral("2 organs"));
        // The first gene is chosen and named on the status bar.
        QCOMPARE(tree.chosen(), 1);
        // With no click yet, the genus gene is the chosen one, and its line fills the status bar.
        QCOMPARE(browser.window().statusBarText(),
                 QString::fromStdString(DescribeGeneLine(kGenomeV2, 2, 1, 1)));
        // An organ's row names its rates there too.
        tree.click(2);
        // Number 2 is organ A's own top row. Its status line is the gene line followed by the same
        // rates as its data column.
        QCOMPARE(browser.window().statusBarText(),
                 QString::fromStdString(DescribeGeneLine(kGenomeV2, 3, 0, 1)) +
                     QStringLiteral(": Clock rate 10, Repair rate 20, Life force start 30, "
                                    "Biotick start 40, ATP damage coefficient 50"));
    }

    // A move past the row above or below: across an organ gene it changes the gene's organ, and
    // the status bar says so; undo puts everything back.
    void movesChangeOrgansAndSaySo()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, TwoOrgans());
        OrganTree tree(browser);

        // E1, number 7, is the last row, so only moving up is offered.
        tree.click(7);
        QVERIFY(Button(*tree.widget, "moveUp")->isEnabled());
        QVERIFY(!Button(*tree.widget, "moveDown")->isEnabled()); // the last row
        // Moving E1 up swaps it with organ B. E1 lands at chain index 5 and falls under organ A as
        // number 6, while organ B becomes 7 and has no genes.
        Click(*tree.widget, "moveUp");
        QCOMPARE(tree.rows(), (QStringList{"before the first organ [1]", "2 [3 4 6]", "7 []"}));
        QCOMPARE(browser.window().statusBarText(),
                 QStringLiteral("Gene 6 moved from organ id 2 (gene 7) to organ id 1 (gene 2)."));
        QCOMPARE(tree.chosen(), 6);
        // Chain index 5 now holds the type 1 emitter, so the swap happened in the genome and not
        // only in the view.
        QCOMPARE(int(browser.genome().gene(5).type()), 1);
        QCOMPARE(browser.document().history().undoText(), QStringLiteral("Move gene up"));

        // Between two genes of one organ nothing changes organ, and nothing is said.
        tree.click(4);
        const QString before = browser.window().statusBarText();
        Click(*tree.widget, "moveUp");
        QCOMPARE(tree.rows(), (QStringList{"before the first organ [1]", "2 [3 4 6]", "7 []"}));
        QCOMPARE(int(browser.genome().gene(2).id()), 2); // R2 now first
        QCOMPARE(browser.window().statusBarText(), before);

        // An organ gene moved down past its first gene leaves that gene before every organ.
        tree.click(2);
        // Only the genus gene lies above organ A at chain index 1, so moving up is disabled.
        QVERIFY(!Button(*tree.widget, "moveUp")->isEnabled()); // not above the genus gene
        // Moving organ A down swaps it with its first member, R2, which lands at chain index 1
        // before every organ. Organ A becomes number 3, and the chosen row follows it.
        Click(*tree.widget, "moveDown");
        QCOMPARE(tree.rows(), (QStringList{"before the first organ [1 2]", "3 [4 6]", "7 []"}));
        QCOMPARE(browser.window().statusBarText(),
                 QStringLiteral("The move took 1 gene(s) to another organ."));
        QCOMPARE(tree.chosen(), 3);

        auto& history = browser.document().history();
        // Undoing every step must restore the first tree and the unmodified state. The chosen row
        // returns to E1, number 7, the gene of the move undone last.
        while (history.canUndo())
            history.undo();
        QCOMPARE(tree.rows(), (QStringList{"before the first organ [1]", "2 [3 4]", "6 [7]"}));
        QVERIFY(!browser.document().isModified());
        QCOMPARE(tree.chosen(), 7); // the first move's gene
        QVERIFY(dialogs.shown().isEmpty());
    }

    void editDeleteAndSelectThroughTheTree()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, TwoOrgans());
        // This is set before editing, so the edit dialog the driver handles below has a
        // headerBytes hex control.
        TriggerMenu(browser.window(), command::HexEditAlways);
        OrganTree tree(browser);

        tree.click(3);
        {
            // The driver answers the next modal dialog by writing 0x09 into the id byte and
            // accepting. A pending count of 0 afterwards shows the dialog opened and the step ran.
            ScopedModalDriver driver;
            driver.then([](QDialog& dialog) {
                auto* header = dialog.findChild<HexEditControl*>(QStringLiteral("headerBytes"));
                QByteArray bytes = header->bytes();
                bytes[kIdByte] = 0x09;
                header->setBytes(bytes);
                dialog.accept();
            });
            Click(*tree.widget, "editGene");
            QCOMPARE(driver.pending(), 0u);
        }
        // R1 at chain index 2 now has id 9. The row under organ A shows the new description, and
        // the chosen row stays on number 3.
        QCOMPARE(int(browser.genome().gene(2).id()), 9);
        QCOMPARE(tree.model->index(0, OrganTreeModel::GeneColumn, tree.model->index(1, 0))
                     .data()
                     .toString(),
                 QString::fromStdString(DescribeGeneLine(kGenomeV2, 1, 0, 9)));
        QCOMPARE(tree.chosen(), 3);

        // A double click on an organ's row edits the organ gene.
        {
            ScopedModalDriver driver;
            driver.then([](QDialog& dialog) { dialog.reject(); });
            // Number 6 is organ B's top row. The dialog is rejected, and the single title recorded
            // shows the double click opened one editor.
            tree.doubleClick(6);
            QCOMPARE(driver.titles().size(), 1);
        }

        tree.click(4);
        Click(*tree.widget, "selectGene");
        QVERIFY(browser.genome().gene(3).selected);
        // Column 0 of a gene's row shows its selection as a check state.
        QCOMPARE(tree.rowOfNumber(4).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        Click(*tree.widget, "deselectGene");
        QVERIFY(!browser.genome().gene(3).selected);

        tree.click(3);
        // Deleting R1 moves every later gene down one number: R2 becomes 3, organ B 5 and E1 6.
        Click(*tree.widget, "deleteGene");
        QCOMPARE(tree.rows(), (QStringList{"before the first organ [1]", "2 [3]", "5 [6]"}));
        QCOMPARE(tree.chosen(), 3); // the gene after it took its row
        QCOMPARE(int(browser.genome().gene(2).id()), 2);

        // The first undo brings R1 back with id 9, and the second reverts its id to 1. The
        // document then counts as unmodified, so the selecting and deselecting above added no undo
        // step.
        browser.document().history().undo();
        QCOMPARE(tree.rows(), (QStringList{"before the first organ [1]", "2 [3 4]", "6 [7]"}));
        QCOMPARE(tree.chosen(), 3);
        browser.document().history().undo();
        QCOMPARE(int(browser.genome().gene(2).id()), 1);
        QVERIFY(!browser.document().isModified());
        QVERIFY(dialogs.shown().isEmpty());
    }

    // Changes made elsewhere (here the file-order view) reach the tree, and the chosen row stays
    // with its gene.
    void followsChangesMadeElsewhere()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, TwoOrgans());
        OrganTree tree(browser);
        // R2, number 4, is chosen before the document is changed outside the tree.
        tree.click(4);
        // Moving E1 from chain index 6 to 1 puts it before organ A, next to the genus gene, and
        // leaves organ B last and empty. The chosen R2 is now number 5.
        browser.document().moveGene(6, 1, QStringLiteral("Move gene up by 10"));
        QCOMPARE(tree.rows(), (QStringList{"before the first organ [1 2]", "3 [4 5]", "7 []"}));
        QCOMPARE(tree.chosen(), 5);
        // Chain index 6 is organ B, so its empty top row goes.
        browser.document().deleteGeneAt(6);
        QCOMPARE(tree.rows(), (QStringList{"before the first organ [1 2]", "3 [4 5]"}));
        browser.document().history().undo();
        browser.document().history().undo();
        QCOMPARE(tree.rows(), (QStringList{"before the first organ [1]", "2 [3 4]", "6 [7]"}));
    }
};

QTEST_MAIN(OrganTreeTest)
#include "OrganTreeTest.moc"

#include "BrowserTestSupport.h"
#include "core/check/FindingSeverity.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/browsers/ChemicalsModel.h"
#include "gui/browsers/ChemicalsWindow.h"
#include "gui/browsers/GenomeCheckModel.h"
#include "gui/browsers/GenomeCheckWindow.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;
using hw::test::Bytes;
using hw::test::GeneSpec;

namespace {

// A V2 genome whose chemical 46 is made by an emitter and sensed by two receptors:
//   0 genus | 1 half-lives | 2 organ | 3 receptor 46 | 4 emitter 46 | 5 receptor 46 | 6 pigment
std::vector<GeneSpec> ChemicalGenome()
{
    Bytes halfLives(256, 0);
    halfLives[0x46] = 33;
    return {
        {2, 1, 1, Bytes(9, 0)},
        {1, 3, 0, halfLives},
        {3, 0, 1, {1, 2, 3, 4, 5}},
        {1, 0, 1, {0, 0, 0, 0x46, 0, 0, 0, 0}},
        {1, 1, 1, {0, 0, 0, 0x46, 0, 0, 0, 0}},
        {1, 0, 2, {0, 0, 0, 0x46, 0, 0, 0, 0}},
        {2, 6, 1, {0, 0x80}},
    };
}

// The cells of a table model's row, as shown.
QStringList RowTexts(const QAbstractItemModel& model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return cells;
}

// Double-clicks a cell the way the user does: with the mouse, on the cell.
void DoubleClickCell(QAbstractItemView& view, const QModelIndex& index)
{
    view.scrollTo(index);
    const QPoint centre = view.visualRect(index).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre);
}

// The chain place of the gene chosen in the browser shown, or -1.
qsizetype ShownGene(BrowserWindow& browser)
{
    GeneBrowser* shown = browser.window().shownBrowser();
    if (shown == nullptr)
        return -1;
    auto* view = shown->findChild<GeneView*>();
    const GeneRecord* gene = view != nullptr ? view->gene(view->selectedRow()) : nullptr;
    if (gene == nullptr)
        return -1;
    const auto index = browser.genome().indexOf(gene);
    return index ? static_cast<qsizetype>(*index) : -1;
}

// Each finding as its gene's place (or "genome") and its code.
QStringList FindingRows(const QAbstractItemModel& findings)
{
    QStringList rows;
    for (int i = 0; i < findings.rowCount(); ++i) {
        const QStringList cells = RowTexts(findings, i);
        rows << cells[0].section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + cells[2];
    }
    return rows;
}

} // namespace

class DocumentWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chemicalsListsEachChemicalsGenes()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, ChemicalGenome());
        TriggerMenu(browser.window(), command::Chemicals);
        auto* window = qobject_cast<ChemicalsWindow*>(browser.window().views().chemicalsWindow());
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Chemicals"));
        QAbstractItemModelTester tester(window->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTableView& table = *window->table();
        const QAbstractItemModel& model = *table.model();
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("chemical"));
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("receptors"));
        // One row: half-life 33, no initial concentration, emitter gene 5, receptors 4 and 6.
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(RowTexts(model, 0).mid(1, 4), (QStringList{"33", "-", "5", "4, 6"}));
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("noChemicals"))->isHidden());

        // Choosing the menu item again brings the same window back.
        TriggerMenu(browser.window(), command::Chemicals);
        QCOMPARE(browser.window().findChildren<ChemicalsWindow*>().size(), 1);

        // A cell of two genes offers both in a menu at the cell; choosing the second receptor
        // shows it: the gene list by type does not list receptors while it shows its first gene
        // type, so the genes come in file order with the receptor chosen.
        DoubleClickCell(table, model.index(0, ChemicalsModel::ReceptorsColumn));
        QMenu* genes = nullptr;
        QTRY_VERIFY((genes = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QCOMPARE(genes->objectName(), QStringLiteral("cellGenes"));
        QStringList items;
        for (const QAction* item : genes->actions())
            items << item->text();
        QCOMPARE(items, (QStringList{"Gene 4", "Gene 6"}));
        QTest::keyClick(genes, Qt::Key_Down);
        QTest::keyClick(genes, Qt::Key_Down);
        QTest::keyClick(genes, Qt::Key_Return);
        QCOMPARE(browser.window().shownBrowser(), browser.window().geneOrderBrowser());
        QCOMPARE(ShownGene(browser), 5);
        // A cell of one gene shows it at once, by Return as by a double click.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        table.setFocus();
        table.setCurrentIndex(model.index(0, ChemicalsModel::EmittersColumn));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(ShownGene(browser), 4);

        // The window follows the document: the second receptor senses another chemical now.
        GeneRecord edited = browser.genome().gene(5);
        edited.data[3] = 0x47;
        browser.document().applyEdit(browser.genome().gene(5), edited);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(RowTexts(model, 0).mid(1, 4), (QStringList{"33", "-", "5", "4"}));
        browser.document().history().undo();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(RowTexts(model, 0).mid(1, 4), (QStringList{"33", "-", "5", "4, 6"}));

        // Closing the document closes the window.
        TriggerMenu(browser.window(), command::Close);
        QVERIFY(browser.window().views().chemicalsWindow() == nullptr || !window->isVisible());
        QVERIFY(dialogs.shown().isEmpty());
    }

    // A genome whose genes name no chemical says so instead of an empty table.
    void chemicalsOfAGenomeWithoutThemSaySo()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, {{2, 1, 1, Bytes(9, 0)}});
        TriggerMenu(browser.window(), command::Chemicals);
        auto* window = qobject_cast<ChemicalsWindow*>(browser.window().views().chemicalsWindow());
        QVERIFY(window != nullptr);
        QCOMPARE(window->model()->rowCount(), 0);
        auto* none = window->findChild<QLabel*>(QStringLiteral("noChemicals"));
        QVERIFY(none->isVisible());
        QCOMPARE(none->text(), QStringLiteral("No gene refers to a chemical."));
    }

    void checkListsFindingsAndShowsTheirGenes()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        std::vector<GeneSpec> genes = ChemicalGenome();
        genes[6].data = {0};                     // pigment one byte short
        genes.push_back({3, 0, 2, Bytes(5, 0)}); // an organ without genes
        browser.open(kGenomeV2, genes);
        TriggerMenu(browser.window(), command::CheckGenome);
        auto* window = qobject_cast<GenomeCheckWindow*>(browser.window().views().checkWindow());
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("Check genome"));
        QAbstractItemModelTester tester(window->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTreeView& view = *window->findings();
        const QAbstractItemModel& findings = *view.model();
        QCOMPARE(findings.headerData(1, Qt::Horizontal).toString(), QStringLiteral("severity"));
        QCOMPARE(findings.headerData(2, Qt::Horizontal).toString(), QStringLiteral("code"));
        QCOMPARE(findings.index(0, 1).data().toString(), QStringLiteral("error"));
        QCOMPARE(FindingRows(findings), (QStringList{"7 data-length", "8 organ-empty"}));
        QCOMPARE(findings.index(0, 3).data().toString(),
                 QStringLiteral("Expected 2 bytes gene data; found 1 bytes."));
        QCOMPARE(LabelText(*window, "findingCount"), QStringLiteral("2 finding(s)."));

        // A double click shows the gene in the main window.
        DoubleClickCell(view, findings.index(1, 0));
        QCOMPARE(ShownGene(browser), 7);

        // The genome is checked again after each change: deleting the genus gene adds a finding
        // about the whole genome and moves the others up one gene; the row the user is on stays
        // the current row.
        view.setCurrentIndex(findings.index(1, 0));
        browser.document().deleteGeneAt(0);
        QCOMPARE(view.currentIndex().row(), 1);
        QCOMPARE(FindingRows(findings),
                 (QStringList{"genome genus-missing", "6 data-length", "7 organ-empty"}));
        browser.document().history().undo();
        QCOMPARE(FindingRows(findings), (QStringList{"7 data-length", "8 organ-empty"}));

        // A finding about the genome as a whole shows no gene.
        browser.document().deleteGeneAt(0);
        const qsizetype before = ShownGene(browser);
        DoubleClickCell(view, findings.index(0, 0));
        QCOMPARE(ShownGene(browser), before);

        // Closing the document (without saving) closes the window.
        dialogs.answer(Answer::No);
        TriggerMenu(browser.window(), command::Close);
        QVERIFY(!browser.state().documentOpen());
        QVERIFY(browser.window().views().checkWindow() == nullptr || !window->isVisible());
    }

    void aCleanGenomeSaysSo()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, ChemicalGenome());
        TriggerMenu(browser.window(), command::CheckGenome);
        auto* window = qobject_cast<GenomeCheckWindow*>(browser.window().views().checkWindow());
        QVERIFY(window != nullptr);
        QCOMPARE(window->model()->rowCount(), 0);
        QCOMPARE(LabelText(*window, "findingCount"), QStringLiteral("The check finds nothing."));
    }

    // The check's findings sort by any column and filter by severity and code; compared with
    // the parents, only what the child added is left.
    void checkSortsFiltersAndComparesWithParents()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        std::vector<GeneSpec> genes = ChemicalGenome();
        genes[6].data = {0};                     // pigment one byte short: an error
        genes[5].activeSince = 7;                // a receptor switched on too late: a warning
        genes.push_back({3, 0, 2, Bytes(5, 0)}); // an organ without genes: a note
        // The parents: the mother carries the late receptor, the father the empty organ.
        std::vector<GeneSpec> mother = ChemicalGenome();
        mother[5].activeSince = 7;
        std::vector<GeneSpec> father = ChemicalGenome();
        father.push_back({3, 0, 2, Bytes(5, 0)});
        const QString motherFile =
            browser.writeGenome(QStringLiteral("mother.gen"), kGenomeV2, mother);
        const QString fatherFile =
            browser.writeGenome(QStringLiteral("father.gen"), kGenomeV2, father);
        browser.open(kGenomeV2, genes);
        TriggerMenu(browser.window(), command::CheckGenome);
        auto* window = qobject_cast<GenomeCheckWindow*>(browser.window().views().checkWindow());
        QVERIFY(window != nullptr);
        QTreeView& view = *window->findings();
        const QAbstractItemModel& shown = *view.model();
        QAbstractItemModelTester tester(window->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(FindingRows(shown),
                 (QStringList{"6 life-stage", "7 data-length", "8 organ-empty"}));

        // Sorted by severity, most severe first, with a click on its title twice.
        const QHeaderView& header = *view.header();
        const int severityX = header.sectionViewportPosition(GenomeCheckModel::SeverityColumn) +
                              header.sectionSize(GenomeCheckModel::SeverityColumn) / 2;
        QTest::mouseClick(view.header()->viewport(), Qt::LeftButton, {},
                          QPoint(severityX, header.height() / 2));
        QCOMPARE(FindingRows(shown),
                 (QStringList{"8 organ-empty", "6 life-stage", "7 data-length"}));
        QTest::mouseClick(view.header()->viewport(), Qt::LeftButton, {},
                          QPoint(severityX, header.height() / 2));
        QCOMPARE(FindingRows(shown),
                 (QStringList{"7 data-length", "6 life-stage", "8 organ-empty"}));

        // Filtered: warnings and errors, then one code.
        auto* severity = window->findChild<QComboBox*>(QStringLiteral("severityFilter"));
        auto* code = window->findChild<QComboBox*>(QStringLiteral("codeFilter"));
        severity->setCurrentIndex(severity->findData(static_cast<int>(Severity::Warning)));
        QCOMPARE(FindingRows(shown), (QStringList{"7 data-length", "6 life-stage"}));
        code->setCurrentIndex(code->findData(QStringLiteral("life-stage")));
        QCOMPARE(FindingRows(shown), (QStringList{"6 life-stage"}));
        severity->setCurrentIndex(0);
        code->setCurrentIndex(0);
        QCOMPARE(shown.rowCount(), 3);

        // Compared with the parents: only the short pigment is the child's own.
        dialogs.chooseFile(motherFile);
        dialogs.chooseFile(fatherFile);
        window->findChild<QPushButton*>(QStringLiteral("compareWithParents"))->click();
        QCOMPARE(FindingRows(shown), (QStringList{"7 data-length"}));
        QCOMPARE(LabelText(*window, "baselines"),
                 QStringLiteral("Only what mother.gen and father.gen do not have."));
        QCOMPARE(dialogs.shown().size(), 2);
        QCOMPARE(dialogs.shown()[0].fileKind, FileKind::MotherGenome);
        QCOMPARE(dialogs.shown()[1].fileKind, FileKind::FatherGenome);
        // The baseline stays while the genome changes: the mother's late receptor, edited in
        // the child to act earlier, is gone either way.
        GeneRecord edited = browser.genome().gene(5);
        edited.header[kActiveSinceByte] = 0;
        browser.document().applyEdit(browser.genome().gene(5), edited);
        QCOMPARE(FindingRows(shown), (QStringList{"7 data-length"}));
        auto* showAll = window->findChild<QPushButton*>(QStringLiteral("showAll"));
        QVERIFY(showAll->isEnabled());
        showAll->click();
        QCOMPARE(FindingRows(shown), (QStringList{"7 data-length", "8 organ-empty"}));
        QVERIFY(!showAll->isEnabled());

        // A baseline of the other version is refused with a message naming it.
        const QString v1 =
            browser.writeGenome(QStringLiteral("v1.gen"), kGenomeV1, {{2, 1, 1, Bytes(9, 0)}});
        dialogs.clear();
        dialogs.chooseFile(v1);
        window->findChild<QPushButton*>(QStringLiteral("compareWith"))->click();
        QCOMPARE(dialogs.shown().size(), 2); // the file, then the error
        QVERIFY(dialogs.shown()[1].text.contains(QStringLiteral("v1.gen")));
        QCOMPARE(shown.rowCount(), 2);
    }
};

QTEST_MAIN(DocumentWindowsTest)
#include "DocumentWindowsTest.moc"

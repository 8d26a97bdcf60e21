#include "BrowserTestSupport.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/browsers/ChemicalsWindow.h"
#include "gui/browsers/GenomeCheckWindow.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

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

// Clicks the link to `href` in the browser the way the user does: with the mouse, on its text.
void ClickLink(QTextBrowser& browser, const QString& href)
{
    QTextDocument* document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(document);
            cursor.setPosition(fragment.fragment().position() + 1);
            browser.setTextCursor(cursor);
            browser.ensureCursorVisible();
            const QRect rect = browser.cursorRect(cursor);
            const QPoint point(rect.left() - 2, rect.center().y());
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, point);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no link to ") + href));
}

// The row of the chemical in the table, as plain text cells.
QString TableText(QTextBrowser& browser)
{
    return browser.document()->toPlainText();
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

QStringList FindingRows(QTreeWidget& findings)
{
    QStringList rows;
    for (int i = 0; i < findings.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = findings.topLevelItem(i);
        rows << item->text(0).section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + item->text(1);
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
        QTextBrowser& table = *window->table();
        const QString text = TableText(table);
        // One row: name, half-life 33, no initial concentration, emitter gene 5, receptors 4 and 6.
        QVERIFY2(text.contains(QStringLiteral("33\n-\n5\n4, 6")), qPrintable(text));

        // Choosing the menu item again brings the same window back.
        TriggerMenu(browser.window(), command::Chemicals);
        QCOMPARE(browser.window().findChildren<ChemicalsWindow*>().size(), 1);

        // A link shows its gene: the gene list by type does not list receptors while it shows
        // its first gene type, so the genes come in file order with the receptor chosen.
        ClickLink(table, QStringLiteral("gene:5"));
        QCOMPARE(browser.window().shownBrowser(), browser.window().geneOrderBrowser());
        QCOMPARE(ShownGene(browser), 5);
        ClickLink(table, QStringLiteral("gene:4"));
        QCOMPARE(ShownGene(browser), 4);

        // The window follows the document: the second receptor senses another chemical now.
        GeneRecord edited = browser.genome().gene(5);
        edited.data[3] = 0x47;
        browser.document().applyEdit(browser.genome().gene(5), edited);
        QVERIFY2(TableText(table).contains(QStringLiteral("33\n-\n5\n4\n")),
                 qPrintable(TableText(table)));
        browser.document().history().undo();
        QVERIFY(TableText(table).contains(QStringLiteral("33\n-\n5\n4, 6")));

        // Closing the document closes the window.
        TriggerMenu(browser.window(), command::Close);
        QVERIFY(browser.window().views().chemicalsWindow() == nullptr || !window->isVisible());
        QVERIFY(dialogs.shown().isEmpty());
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
        QTreeWidget& findings = *window->findings();
        QCOMPARE(FindingRows(findings), (QStringList{"7 data-length", "8 organ-empty"}));
        QCOMPARE(findings.topLevelItem(0)->text(2),
                 QStringLiteral("Expected 2 bytes gene data; found 1 bytes."));
        QCOMPARE(LabelText(*window, "findingCount"), QStringLiteral("2 finding(s)."));

        // A double click shows the gene in the main window.
        const QRect row = findings.visualItemRect(findings.topLevelItem(1));
        QTest::mouseClick(findings.viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(findings.viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(ShownGene(browser), 7);

        // The genome is checked again after each change: deleting the genus gene adds a finding
        // about the whole genome and moves the others up one gene.
        browser.document().deleteGeneAt(0);
        QCOMPARE(FindingRows(findings),
                 (QStringList{"genome genus-missing", "6 data-length", "7 organ-empty"}));
        browser.document().history().undo();
        QCOMPARE(FindingRows(findings), (QStringList{"7 data-length", "8 organ-empty"}));

        // A finding about the genome as a whole shows no gene.
        browser.document().deleteGeneAt(0);
        const QRect wide = findings.visualItemRect(findings.topLevelItem(0));
        const qsizetype before = ShownGene(browser);
        QTest::mouseClick(findings.viewport(), Qt::LeftButton, {}, wide.center());
        QTest::mouseDClick(findings.viewport(), Qt::LeftButton, {}, wide.center());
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
        QCOMPARE(window->findings()->topLevelItemCount(), 0);
        QCOMPARE(LabelText(*window, "findingCount"), QStringLiteral("The check finds nothing."));
    }
};

QTEST_MAIN(DocumentWindowsTest)
#include "DocumentWindowsTest.moc"

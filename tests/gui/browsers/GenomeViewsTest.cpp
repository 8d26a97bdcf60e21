#include "BrowserTestSupport.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/browsers/GeneListModel.h"
#include "gui/browsers/GeneOrderLabels.h"
#include "gui/controls/HexEditControl.h"
#include "gui/platform/ModalRunner.h"

#include <QDialog>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;
using hw::test::Bytes;
using hw::test::GeneSpec;

// Every way a genome changes reaches both browsers, the one shown and the hidden one, without
// either being rebuilt by hand: after each change, and after its undo and redo, both lists show
// the genome as it now is, and the QAbstractItemModelTesters of BrowserWindow watch every signal
// both models send on the way.
namespace {

std::vector<GeneSpec> MixedGenes()
{
    return {
        {1, 0, 2, Bytes(8, 0x22)},           // receptor
        {1, 0, 1, {1, 2, 3, 4, 5, 6, 7, 2}}, // receptor, listed before the one above
        {1, 4, 0, {0x3F, 0x80}},             // initial concentration
        {0, 0, 0, Bytes(4, 0x10)},           // brain lobe
        {3, 0, 0, {1, 2, 3, 4, 5}},          // body organ
        {1, 0, 3, Bytes(8, 0x33)},           // receptor
        {2, 7, 0, {1, 2}},                   // pigment bleed
    };
}

// Both lists and their statistics show the genome as it is now.
void CheckBothViews(BrowserWindow& browser)
{
    const Genome& genome = browser.genome();
    const GenomeVersion version = genome.version();
    const GeneView& order = *browser.orderView();
    QCOMPARE(order.model()->rowCount(), static_cast<int>(genome.geneCount()));
    for (std::size_t i = 0; i < genome.geneCount(); ++i) {
        const int row = static_cast<int>(i);
        const GeneRecord& gene = genome.gene(i);
        QCOMPARE(order.gene(row), &gene);
        QCOMPARE(Cell(order, row, 1), QString::number(row + 1));
        QCOMPARE(Cell(order, row, 2), GeneTypeText(version, gene));
        QCOMPARE(Cell(order, row, 4), GeneIdText(version, gene));
        QCOMPARE(StatusPicture(order, row), gene.statusIndex());
    }
    QCOMPARE(LabelText(browser.order(), "totalGenes"), QString::number(genome.geneCount()));

    const GeneView& list = *browser.listView();
    const auto expected = ListChosenAnew(genome, browser.state().filter);
    QCOMPARE(list.model()->rowCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int row = static_cast<int>(i);
        QCOMPARE(list.gene(row), expected[i]);
        QCOMPARE(Cell(list, row, 1), GeneHeaderCell(*expected[i], version));
        QCOMPARE(Cell(list, row, 2), GeneDataText(*expected[i]));
        QCOMPARE(StatusPicture(list, row), expected[i]->statusIndex());
    }
    QCOMPARE(LabelText(browser.list(), "totalGenes"), QString::number(genome.geneCount()));
    QCOMPARE(LabelText(browser.list(), "genesInCategory"), QString::number(expected.size()));
}

// The hex editor's steps: change a header byte and press OK.
ScopedModalDriver::Step SetHeaderByte(std::size_t index, std::uint8_t value)
{
    return [index, value](QDialog& dialog) {
        auto* header = dialog.findChild<HexEditControl*>(QStringLiteral("headerBytes"));
        QByteArray bytes = header->bytes();
        bytes[static_cast<qsizetype>(index)] = static_cast<char>(value);
        header->setBytes(bytes);
        dialog.accept();
    };
}

void ListEverything(BrowserWindow& browser)
{
    for (const char* radio : {"typeAll", "sexAll", "stageAll"})
        Click(browser.list(), radio);
}

// Whether a model told its views of a change at all: the cells it serves are always worded anew,
// so a change it kept to itself shows only in views that were painted before.
class Announcements {
public:
    explicit Announcements(QAbstractItemModel* model)
    {
        count(model, &QAbstractItemModel::dataChanged);
        count(model, &QAbstractItemModel::rowsInserted);
        count(model, &QAbstractItemModel::rowsRemoved);
        count(model, &QAbstractItemModel::rowsMoved);
        count(model, &QAbstractItemModel::modelReset);
        count(model, &QAbstractItemModel::layoutChanged);
    }
    ~Announcements()
    {
        for (const auto& connection : std::as_const(m_connections))
            QObject::disconnect(connection);
    }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    // The announcements since the last call.
    int take() { return std::exchange(m_count, 0); }

private:
    template <class Signal> void count(QAbstractItemModel* model, Signal signal)
    {
        m_connections << QObject::connect(model, signal, model, [this] { ++m_count; });
    }

    QList<QMetaObject::Connection> m_connections;
    int m_count = 0;
};

// A change made the way the user makes it, through the browsers' buttons and the menus.
using Change = std::function<void(BrowserWindow&, ScriptedUserDialogs&)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class GenomeViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyChangeReachesBothViews_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("step");

        QTest::newRow("editor OK in the gene list") << Change([](BrowserWindow& b, auto&) {
            ListEverything(b);
            TriggerMenu(b.window(), command::HexEditAlways);
            ClickRow(*b.listView(), 1); // receptor 01 00 01 becomes 01 00 09 and moves down
            ScopedModalDriver driver;
            driver.then(SetHeaderByte(kIdByte, 9));
            Click(b.list(), "editGene");
            QCOMPARE(driver.pending(), 0u);
        }) << QStringLiteral("Edit gene");
        QTest::newRow("editor OK in the gene order") << Change([](BrowserWindow& b, auto&) {
            TriggerMenu(b.window(), command::ListByFileOrder);
            TriggerMenu(b.window(), command::HexEditAlways);
            ClickRow(*b.orderView(), 2); // the initial concentration becomes a receptor
            ScopedModalDriver driver;
            driver.then(SetHeaderByte(kSubtypeByte, 0));
            Click(b.order(), "editGene");
            QCOMPARE(driver.pending(), 0u);
        }) << QStringLiteral("Edit gene");
        QTest::newRow("delete in the gene list") << Change([](BrowserWindow& b, auto&) {
            ListEverything(b);
            ClickRow(*b.listView(), 1);
            Click(b.list(), "deleteGene");
        }) << QStringLiteral("Delete gene");
        QTest::newRow("delete in the gene order") << Change([](BrowserWindow& b, auto&) {
            TriggerMenu(b.window(), command::ListByFileOrder);
            ClickRow(*b.orderView(), 6);
            Click(b.order(), "deleteGene");
        }) << QStringLiteral("Delete gene");
        QTest::newRow("move") << Change([](BrowserWindow& b, auto&) {
            TriggerMenu(b.window(), command::ListByFileOrder);
            ClickRow(*b.orderView(), 0);
            Click(b.order(), "moveDown1");
        }) << QStringLiteral("Move gene down by 1");
        QTest::newRow("new gene") << Change([](BrowserWindow& b, auto&) {
            Click(b.list(), "type1");
            ScopedModalDriver driver;
            driver.then([](QDialog& dialog) { dialog.accept(); }); // the first free number
            driver.then([](QDialog& dialog) { dialog.accept(); }); // the editor
            Click(b.list(), "newGene");
            QCOMPARE(driver.pending(), 0u);
        }) << QStringLiteral("New gene");
        QTest::newRow("copy gene") << Change([](BrowserWindow& b, auto&) {
            Click(b.list(), "type1");
            ClickRow(*b.listView(), 1);
            ScopedModalDriver driver;
            driver.then([](QDialog& dialog) { dialog.accept(); });
            driver.then([](QDialog& dialog) { dialog.accept(); });
            Click(b.list(), "copyGene");
            QCOMPARE(driver.pending(), 0u);
        }) << QStringLiteral("Copy gene");
        QTest::newRow("import") << Change([](BrowserWindow& b, ScriptedUserDialogs& dialogs) {
            ListEverything(b);
            // One gene replaces receptor 01 00 01 in place, one is new and joins the end.
            dialogs.chooseFile(b.writeGenome(QStringLiteral("in.gex"), kGenomeV2,
                                             {{1, 0, 1, Bytes(8, 0x77)}, {2, 1, 4, {5}}}));
            Click(b.list(), "import");
        }) << QStringLiteral("Import");
        QTest::newRow("inject") << Change([](BrowserWindow& b, auto&) {
            TriggerMenu(b.window(), command::ListByFileOrder);
            TriggerMenu(b.window(), command::InjectFirst + static_cast<int>(NamedGene::Zeus));
        }) << QStringLiteral("Inject the Zeus gene");
    }

    void everyChangeReachesBothViews()
    {
        QFETCH(Change, change);
        QFETCH(QString, step);
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, MixedGenes());
        const auto opened = hw::test::Snapshot(browser.genome());
        CheckBothViews(browser);
        // The genome's rows, which the gene order view shows and the gene list filters.
        Announcements rows(browser.orderView()->model());

        change(browser, dialogs);
        const auto changed = hw::test::Snapshot(browser.genome());
        QVERIFY(changed != opened);
        QCOMPARE(browser.document().history().undoText(), step);
        QVERIFY(rows.take() > 0);
        CheckBothViews(browser);

        TriggerMenu(browser.window(), command::Undo);
        QVERIFY(hw::test::Snapshot(browser.genome()) == opened);
        QVERIFY(rows.take() > 0);
        CheckBothViews(browser);

        TriggerMenu(browser.window(), command::Redo);
        QVERIFY(hw::test::Snapshot(browser.genome()) == changed);
        QVERIFY(rows.take() > 0);
        CheckBothViews(browser);
    }

    // Marks that are no step of the history reach both views as well: a search's and the
    // selection's.
    void marksReachBothViews()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, MixedGenes());
        ListEverything(browser);
        ClickRow(*browser.listView(), 2);
        Click(browser.list(), "selectGene");
        Click(browser.list(), "selectAll");
        Click(browser.list(), "deselectGene");
        QCOMPARE(browser.genome().selectedCount(), browser.genome().geneCount() - 1);
        CheckBothViews(browser);

        TriggerMenu(browser.window(), command::SearchFirst + static_cast<int>(NamedGene::Zeus));
        CheckBothViews(browser);
        QVERIFY(!browser.document().isModified());
    }

    // A hidden list's row header lets go of the rows; the list shown again lays out every row
    // that came and went meanwhile, down to the last.
    void aListShownAgainLaysOutEveryRow()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, MixedGenes());
        TriggerMenu(browser.window(), command::ListByFileOrder);
        TriggerMenu(browser.window(), command::ListByGeneType);
        ListEverything(browser);
        for (const NamedGene gene : {NamedGene::Zeus, NamedGene::Gaia})
            TriggerMenu(browser.window(), command::InjectFirst + static_cast<int>(gene));
        ClickRow(*browser.listView(), 0);
        Click(browser.list(), "deleteGene");

        TriggerMenu(browser.window(), command::ListByFileOrder);
        GeneView& order = *browser.orderView();
        const int rows = order.model()->rowCount();
        QCOMPARE(rows, static_cast<int>(browser.genome().geneCount()));
        QCOMPARE(order.verticalHeader()->count(), rows);
        order.scrollToBottom();
        const QRect last = order.visualRect(order.model()->index(rows - 1, 1));
        QVERIFY(last.isValid());
        QCOMPARE(order.rowAt(last.center().y()), rows - 1);
        CheckBothViews(browser);
    }
};

QTEST_MAIN(GenomeViewsTest)
#include "GenomeViewsTest.moc"

#include "gui/pictures/PictureWindow.h"

#include "../browsers/BrowserTestSupport.h"
#include "MenuActions.h"
#include "ScriptedUserDialogs.h"
#include "core/chemistry/ChemicalName.h"
#include "core/pictures/BiochemistryGraph.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/PictureActions.h"
#include "gui/browsers/GeneBrowser.h"
#include "gui/browsers/GeneView.h"
#include "gui/lobes/LobeSheet.h"
#include "gui/pictures/PictureView.h"
#include "gui/platform/ModalRunner.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <random>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;
using hw::test::Bytes;
using hw::test::GeneSpec;

namespace {

GeneSpec Lobe(std::uint8_t id, std::uint8_t x, std::uint8_t y, std::uint8_t width,
              std::uint8_t height)
{
    Bytes data(196, 0);
    data[0] = x;
    data[1] = y;
    data[2] = width;
    data[3] = height;
    return {0, 0, id, data};
}

// Two lobes on the grid around a genus gene, a third off it.
std::vector<GeneSpec> Brain()
{
    return {Lobe(1, 2, 3, 10, 8),
            {2, 1, 1, Bytes(9, 0)},
            Lobe(5, 30, 20, 6, 6),
            Lobe(7, 60, 30, 10, 10)};
}

constexpr std::uint8_t kA = 0x3A;
constexpr std::uint8_t kB = 0x0B;
constexpr std::uint8_t kC = 0x0C;

// A + 2 B = C, an emitter of A, a receptor of C.
std::vector<GeneSpec> Chemistry()
{
    return {
        {2, 1, 1, Bytes(9, 0)},                     // 0 genus
        {3, 0, 4, Bytes(5, 0)},                     // 1 organ
        {1, 2, 1, {1, kA, 2, kB, 1, kC, 0, 0, 40}}, // 2 reaction
        {1, 1, 1, {1, 0, 0, kA, 0, 0, 0, 0}},       // 3 emitter
        {1, 0, 1, {1, 0, 0, kC, 0, 0, 0, 0}},       // 4 receptor
    };
}

QRectF Grid(int x, int y, int width, int height)
{
    return {(x - 1) * 12.0, (y - 1) * 12.0, width * 12.0, height * 12.0};
}

QPoint OnScreen(PictureView& view, const QRectF& sceneRect)
{
    view.centerOn(sceneRect.center());
    return view.mapFromScene(sceneRect.center());
}

// The gene the browser shown has selected.
const GeneRecord* SelectedInBrowser(MainWindow& window)
{
    GeneBrowser* browser = window.shownBrowser();
    if (browser == nullptr)
        return nullptr;
    const auto* view = browser->findChild<GeneView*>();
    return view != nullptr && view->selectedRow() >= 0 ? view->gene(view->selectedRow()) : nullptr;
}

// The picture is made on a worker thread: waits until the one asked for last is shown.
bool PictureMade(PictureWindow& window)
{
    return QTest::qWaitFor([&window] { return !window.isLayingOut(); }, 30000);
}

// Shows a picture through its menu item: its window once its picture is made, or nullptr when
// none opened.
PictureWindow* ShowPicture(BrowserWindow& browser, int commandId, PictureKind kind)
{
    TriggerMenu(browser.window(), commandId);
    PictureWindow* window = browser.window().pictures().pictureWindow(kind);
    return window != nullptr && PictureMade(*window) ? window : nullptr;
}

// Reactions that each take two of 256 chemicals and make two others: a tangle Graphviz's tidy
// layout needs minutes for.
std::vector<GeneSpec> TangledChemistry(int reactions)
{
    std::vector<GeneSpec> genes = {{2, 1, 1, Bytes(9, 0)}};
    std::mt19937 random(11);
    for (int reaction = 0; reaction < reactions; ++reaction) {
        Bytes equation(9, 1);
        for (const int at : {1, 3, 5, 7})
            equation[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(1 + random() % 255);
        genes.push_back({1, 2, static_cast<std::uint8_t>(reaction % 256), equation});
    }
    return genes;
}

} // namespace

class PictureWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The map draws each lobe where its bytes put it and follows a change and its undo.
    void brainMapFollowsEditsAndUndo()
    {
        BrowserWindow browser;
        browser.open(kGenomeV2, Brain());
        PictureWindow* window = ShowPicture(browser, command::BrainMap, PictureKind::BrainMap);
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        PictureView& view = window->view();
        QCOMPARE(view.shapeRectOfGene(0), Grid(2, 3, 10, 8));
        QCOMPARE(view.shapeRectOfGene(2), Grid(30, 20, 6, 6));
        QCOMPARE(view.shapeRectOfGene(3), Grid(60, 30, 10, 10));
        QVERIFY(view.shapeRectOfGene(1).isEmpty()); // the genus gene is no lobe
        QCOMPARE(window->picture().shapes.size(), std::size_t{3});
        QVERIFY(!window->picture().shapes[0].flagged);
        QVERIFY(window->picture().shapes[2].flagged);

        // Moved into the grid through the document, the lobe moves and is no longer flagged.
        GeneRecord edited = browser.genome().gene(3);
        edited.data[0] = 40;
        browser.document().applyEdit(browser.genome().gene(3), edited);
        QVERIFY(PictureMade(*window));
        QCOMPARE(view.shapeRectOfGene(3), Grid(40, 30, 10, 10));
        QVERIFY(!window->picture().shapes[2].flagged);
        browser.document().history().undo();
        QVERIFY(PictureMade(*window));
        QCOMPARE(view.shapeRectOfGene(3), Grid(60, 30, 10, 10));
        QVERIFY(window->picture().shapes[2].flagged);

        // A deleted lobe goes, and comes back with the undo.
        QVERIFY(browser.document().deleteGeneAt(0));
        QVERIFY(PictureMade(*window));
        QCOMPARE(window->picture().shapes.size(), std::size_t{2});
        QCOMPARE(view.shapeRectOfGene(1), Grid(30, 20, 6, 6));
        browser.document().history().undo();
        QVERIFY(PictureMade(*window));
        QCOMPARE(window->picture().shapes.size(), std::size_t{3});
        QCOMPARE(view.shapeRectOfGene(0), Grid(2, 3, 10, 8));
    }

    // Both pictures open showing the whole picture, fill the view and stay whole when the
    // window is resized, until the user zooms; a drag that starts on a lobe pans.
    void picturesOpenFittedAndPanFromAnywhere()
    {
        BrowserWindow browser;
        browser.open(kGenomeV2, Brain());
        for (const auto& [commandId, kind] :
             {std::pair{command::BrainMap, PictureKind::BrainMap},
              std::pair{command::BiochemistryGraph, PictureKind::Biochemistry}}) {
            PictureWindow* window = ShowPicture(browser, commandId, kind);
            QVERIFY(window != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            PictureView& view = window->view();
            const auto shown = [&view] {
                return view.mapFromScene(view.sceneRect()).boundingRect();
            };
            const QRect viewport = view.viewport()->rect();
            const auto fills = [&] {
                const QRect picture = shown();
                return viewport.adjusted(-2, -2, 2, 2).contains(picture) &&
                       (picture.width() >= viewport.width() * 9 / 10 ||
                        picture.height() >= viewport.height() * 9 / 10);
            };
            QVERIFY2(fills(), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                             .arg(shown().width())
                                             .arg(shown().height())
                                             .arg(viewport.width())
                                             .arg(viewport.height())));
            window->resize(window->width() + 200, window->height() + 100);
            QTRY_VERIFY(view.viewport()->width() > viewport.width());
            QVERIFY(shown().width() >= view.viewport()->width() * 9 / 10 ||
                    shown().height() >= view.viewport()->height() * 9 / 10);
        }
        PictureWindow* map = browser.window().pictures().pictureWindow(PictureKind::BrainMap);
        PictureView& view = map->view();
        view.zoomBy(4);
        const int scrolled = view.horizontalScrollBar()->value();
        const QPoint from = OnScreen(view, view.shapeRectOfGene(2));
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 6; ++step)
            QTest::mouseMove(view.viewport(), from - QPoint(10 * step, 0));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, from - QPoint(60, 0));
        QCOMPARE(view.chosenGene(), std::optional<std::size_t>(2));
        QVERIFY(view.horizontalScrollBar()->value() != scrolled);
    }

    void clickingALobeSelectsItsGene()
    {
        BrowserWindow browser;
        browser.open(kGenomeV2, Brain());
        PictureWindow* window = ShowPicture(browser, command::BrainMap, PictureKind::BrainMap);
        QVERIFY(window != nullptr);
        PictureView& view = window->view();
        for (const std::size_t gene : {std::size_t{2}, std::size_t{0}}) {
            const QPoint at = OnScreen(view, view.shapeRectOfGene(gene));
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(view.chosenGene(), std::optional<std::size_t>(gene));
            QCOMPARE(SelectedInBrowser(browser.window()), &browser.genome().gene(gene));
        }
        QVERIFY(browser.window().statusBarText().contains(QStringLiteral("perception")));
        // A click on the empty grid chooses nothing new.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          OnScreen(view, QRectF(50 * 12, 5 * 12, 1, 1)));
        QCOMPARE(SelectedInBrowser(browser.window()), &browser.genome().gene(0));
        QVERIFY(!browser.document().isModified());
    }

    void doubleClickOpensTheLobeSheet()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, Brain());
        PictureWindow* window = ShowPicture(browser, command::BrainMap, PictureKind::BrainMap);
        QVERIFY(window != nullptr);
        PictureView& view = window->view();

        bool sawSheet = false;
        ScopedModalDriver driver;
        driver.then([&](QDialog& dialog) {
            sawSheet = qobject_cast<LobeSheet*>(&dialog) != nullptr;
            dialog.reject();
        });
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                           OnScreen(view, view.shapeRectOfGene(2)));
        QVERIFY(sawSheet);
        QCOMPARE(driver.pending(), std::size_t{0});
        QVERIFY(driver.problems().isEmpty());
        QVERIFY(!browser.document().isModified());
        QVERIFY(dialogs.shown().isEmpty());
    }

    void biochemistryGraphFollowsTheDocument()
    {
        BrowserWindow browser;
        browser.open(kGenomeV2, Chemistry());
        PictureWindow* window =
            ShowPicture(browser, command::BiochemistryGraph, PictureKind::Biochemistry);
        QVERIFY(window != nullptr);
        PictureView& view = window->view();
        for (const std::uint8_t code : {kA, kB, kC})
            QVERIFY(!view.shapeRectOfChemical(code).isEmpty());
        for (const std::size_t gene : {2, 3, 4})
            QVERIFY(!view.shapeRectOfGene(gene).isEmpty());
        QCOMPARE(window->picture().links.size(), std::size_t{5});

        // Clicking the reaction shows its gene.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          OnScreen(view, view.shapeRectOfGene(2)));
        QCOMPARE(SelectedInBrowser(browser.window()), &browser.genome().gene(2));

        // Without the reaction, B has nothing left; the undo brings both back.
        QVERIFY(browser.document().deleteGeneAt(2));
        QVERIFY(PictureMade(*window));
        QVERIFY(view.shapeRectOfChemical(kB).isEmpty());
        QCOMPARE(window->picture().links.size(), std::size_t{2});
        browser.document().history().undo();
        QVERIFY(PictureMade(*window));
        QVERIFY(!view.shapeRectOfChemical(kB).isEmpty());
        QVERIFY(!view.shapeRectOfGene(2).isEmpty());
        QCOMPARE(window->picture().links.size(), std::size_t{5});

        // The neighbourhood of C leaves out the emitter of A.
        auto* chemicals = window->findChild<QComboBox*>(QStringLiteral("aroundChemical"));
        QVERIFY(chemicals != nullptr);
        const int c = chemicals->findData(kC);
        QVERIFY(c > 0);
        chemicals->setCurrentIndex(c);
        Q_EMIT chemicals->activated(c);
        QVERIFY(PictureMade(*window));
        QCOMPARE(window->around(), std::optional<std::uint8_t>(kC));
        QVERIFY(view.shapeRectOfGene(3).isEmpty());
        QVERIFY(!view.shapeRectOfGene(4).isEmpty());
        // Typed, any part of a chemical's name finds it: the keys go where the keyboard is.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        chemicals->setFocus();
        QTRY_VERIFY(QApplication::focusWidget() == chemicals ||
                    QApplication::focusWidget() == chemicals->lineEdit());
        chemicals->lineEdit()->clear();
        const QString name = chemicals->itemText(chemicals->findData(kB));
        QTest::keyClicks(QApplication::focusWidget(), name.mid(name.size() / 2, 3));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(PictureMade(*window));
        QCOMPARE(window->around(), std::optional<std::uint8_t>(kB));
        // A double click on a chemical shows its neighbourhood.
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                           OnScreen(view, view.shapeRectOfChemical(kA)));
        QVERIFY(PictureMade(*window));
        QCOMPARE(window->around(), std::optional<std::uint8_t>(kA));
        QVERIFY(!view.shapeRectOfGene(3).isEmpty());
        QVERIFY(view.shapeRectOfGene(4).isEmpty());
    }

    void exportsThePictureAsSvg()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, Chemistry());
        PictureWindow* window =
            ShowPicture(browser, command::BiochemistryGraph, PictureKind::Biochemistry);
        QVERIFY(window != nullptr);
        const QString fileName = browser.path(QStringLiteral("graph.svg"));
        dialogs.chooseFile(fileName);
        Click(*window, "exportPicture");
        QVERIFY(dialogs.allUsed());
        QCOMPARE(dialogs.shown().size(), qsizetype{1});
        QCOMPARE(dialogs.shown()[0].fileKind, FileKind::Picture);
        const QByteArray svg = browser.readFile(fileName);
        QVERIFY(svg.contains(QByteArray::fromStdString(ChemicalLabel(kGenomeV2, kA))));
        QVERIFY(svg.contains("rate 40"));
    }

    // A graph too tangled for the tidy layout: the window keeps answering while it is laid out,
    // shows a busy bar with "Cancel", and Cancel stops the layout at once and keeps the window
    // usable. Given time, the faster layout draws it and the window says how.
    void aTangledGraphIsLaidOutAwayFromTheWindow()
    {
        BrowserWindow browser;
        browser.open(kGenomeV2, TangledChemistry(300));
        TriggerMenu(browser.window(), command::BiochemistryGraph);
        PictureWindow* window =
            browser.window().pictures().pictureWindow(PictureKind::Biochemistry);
        QVERIFY(window != nullptr);
        QVERIFY(window->isLayingOut());
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(20);
        auto* cancel = window->findChild<QPushButton*>(QStringLiteral("cancelLayout"));
        auto* busy = window->findChild<QProgressBar*>(QStringLiteral("layoutProgress"));
        QTRY_VERIFY(cancel->isVisible());
        QVERIFY(busy->isVisible());
        // The window's timers keep firing while the layout goes on (on a busy machine they fire
        // late, so the test waits for them rather than counting them in a fixed time).
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 5, 3000);
        QVERIFY(window->isLayingOut());

        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!window->isLayingOut());
        QVERIFY(cancel->isHidden());
        QVERIFY(busy->isHidden());
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("pictureProblem"))->text(),
                 QStringLiteral("Laying out the picture was cancelled."));
        // The layout's worker ends too: its child process was killed, not waited for.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));

        // With a short budget for the tidy layout, the faster one draws every shape.
        LayoutLimits limits;
        limits.tidyTime = std::chrono::milliseconds(200);
        window->setLayoutLimits(limits);
        QVERIFY(browser.document().deleteGeneAt(1));
        QVERIFY(PictureMade(*window));
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("pictureProblem"))
                    ->text()
                    .contains(QStringLiteral("sfdp")));
        QCOMPARE(window->picture().links.size(),
                 BuildBiochemistryGraph(browser.genome()).edges.size());
        QCOMPARE(window->picture().shapes.size(),
                 BuildBiochemistryGraph(browser.genome()).nodes.size());
    }

    void closesWithTheDocument()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, Brain());
        QPointer<PictureWindow> window =
            ShowPicture(browser, command::BrainMap, PictureKind::BrainMap);
        QVERIFY(window != nullptr);
        TriggerMenu(browser.window(), command::Close);
        QTRY_VERIFY(window == nullptr);
        QVERIFY(browser.window().pictures().pictureWindow(PictureKind::BrainMap) == nullptr);
    }
};

QTEST_MAIN(PictureWindowTest)
#include "PictureWindowTest.moc"

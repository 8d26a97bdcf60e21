#include "gui/family/FamilyWindow.h"

#include "MenuActions.h"
#include "ScriptedUserDialogs.h"
#include "TestGenomes.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/app/MainWindow.h"
#include "gui/comparison/ComparisonModel.h"
#include "gui/comparison/ComparisonWindow.h"
#include "gui/family/FamilyModel.h"
#include "gui/pictures/PictureView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <map>

using namespace hw;
using namespace hw::gui;
using hw::gui::test::MenuAction;
using hw::gui::test::ScriptedUserDialogs;
using hw::test::Bytes;
using hw::test::ConcentrationSpec;
using hw::test::GeneSpec;
using hw::test::GenomeBytes;
using hw::test::GenusSpec;

namespace {

void Write(const QString& fileName, const Bytes& bytes)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// MAMA and PAPA; KIDS their child (one gene from each, one mutated); LONE, whose father is not in
// the folder; BROK.gen, no genome.
void MakeFamily(const QDir& folder)
{
    Write(folder.filePath(QStringLiteral("MAMA.gen")),
          GenomeBytes(kGenomeV2, {GenusSpec("", ""), ConcentrationSpec(1, 1),
                                  ConcentrationSpec(2, 1), ConcentrationSpec(3, 1)}));
    Write(folder.filePath(QStringLiteral("PAPA.gen")),
          GenomeBytes(kGenomeV2, {GenusSpec("", ""), ConcentrationSpec(1, 2),
                                  ConcentrationSpec(2, 2), ConcentrationSpec(3, 2)}));
    Write(folder.filePath(QStringLiteral("KIDS.gen")),
          GenomeBytes(kGenomeV2, {GenusSpec("MAMA", "PAPA"), ConcentrationSpec(1, 1),
                                  ConcentrationSpec(2, 2), ConcentrationSpec(3, 9)}));
    Write(folder.filePath(QStringLiteral("LONE.gen")),
          GenomeBytes(kGenomeV2, {GenusSpec("MAMA", "XXXX"), ConcentrationSpec(1, 1)}));
    Write(folder.filePath(QStringLiteral("BROK.gen")), Bytes{'o', 'o', 'p', 's'});
}

QTableView* Table(QWidget& window)
{
    return window.findChild<QTableView*>(QStringLiteral("familyTable"));
}

// The text of a column, row by row as the table shows them now.
QStringList Column(QWidget& window, int column)
{
    QTableView* table = Table(window);
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        texts << table->model()->index(row, column).data().toString();
    return texts;
}

void ClickHeader(QWidget& window, int column)
{
    QHeaderView* header = Table(window)->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// The row that shows a moniker, as the table is sorted now.
int RowOf(QWidget& window, const QString& moniker)
{
    return static_cast<int>(Column(window, FamilyModel::Moniker).indexOf(moniker));
}

// A double click as the view sees it from the user: a press and release, then the double click.
void DoubleClick(QAbstractItemView& view, const QModelIndex& index)
{
    const QPoint at = view.visualRect(index).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
}

void SelectRow(QWidget& window, int row)
{
    QTableView* table = Table(window);
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

// The member of the family read with that moniker.
std::size_t MemberOf(const FamilyWindow& window, const QString& moniker)
{
    const auto& members = window.model().family().members;
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (members[index].moniker == moniker)
            return index;
    }
    return members.size();
}

// Where the pedigree view shows a creature, brought into sight.
QPoint InPedigree(PictureView& view, std::size_t member)
{
    const QRectF rect = view.shapeRectOfMember(member);
    view.centerOn(rect.center());
    return view.mapFromScene(rect.center());
}

bool ReadAndWait(FamilyWindow& window, const QString& folder)
{
    QSignalSpy finished(&window, &FamilyWindow::readingFinished);
    window.readFolder(folder);
    return finished.wait(20000);
}

// The family of MakeFamily in a folder of its own, shown in a Family window.
struct ShownFamily {
    QTemporaryDir dir;
    FamilyWindow window;

    ShownFamily()
    {
        MakeFamily(QDir(dir.path()));
        window.show();
    }
    // Reads the folder; false when the read did not end in time.
    bool read() { return ReadAndWait(window, dir.path()); }
    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
};

} // namespace

class FamilyWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheFolderAsASortableTable()
    {
        ShownFamily family;
        FamilyWindow& window = family.window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Family"));
        QVERIFY(family.read());
        QVERIFY(!window.isReading());
        QVERIFY(window.findChild<QProgressBar*>(QStringLiteral("readingProgress"))->isHidden());
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("cancelReading"))->isHidden());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("familyStatus"))->text(),
                 QStringLiteral("4 genomes, 1 unreadable"));
        auto* problems = window.findChild<QListWidget*>(QStringLiteral("familyProblems"));
        QVERIFY(problems->isVisible());
        QCOMPARE(problems->count(), 1);
        QCOMPARE(problems->item(0)->text(), QStringLiteral("BROK.gen: illegal file format."));
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("pedigreePanel"))->isVisible());

        QTableView* table = Table(window);
        QStringList headers;
        for (int column = 0; column < table->model()->columnCount(); ++column)
            headers << table->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers,
                 (QStringList{"Moniker", "Species", "Mother", "Father", "Generation", "Genes",
                              "Damaged", "Mutated", "New", "Duplicate", "Missing", "Crossovers"}));
        QCOMPARE(Column(window, FamilyModel::Moniker),
                 (QStringList{"KIDS", "LONE", "MAMA", "PAPA"}));
        const int kids = RowOf(window, QStringLiteral("KIDS"));
        QStringList kidsRow;
        for (int column = 0; column < FamilyModel::ColumnCount; ++column)
            kidsRow << table->model()->index(kids, column).data().toString();
        QCOMPARE(kidsRow, (QStringList{"KIDS", "00 morl", "MAMA", "PAPA", "1", "4", "", "2", "0",
                                       "0", "0", "1"}));
        // LONE's father is not in the folder: grey, and no origins.
        const int lone = RowOf(window, QStringLiteral("LONE"));
        const QModelIndex father = table->model()->index(lone, FamilyModel::Father);
        QCOMPARE(father.data().toString(), QStringLiteral("XXXX"));
        QVERIFY(father.data(Qt::ForegroundRole).isValid());
        QVERIFY(
            !table->model()->index(lone, FamilyModel::Mother).data(Qt::ForegroundRole).isValid());
        QCOMPARE(table->model()->index(lone, FamilyModel::Mutated).data().toString(), QString());

        // Every column sorts, numbers as numbers: genes 4, 2, 4, 4 for KIDS, LONE, MAMA, PAPA.
        ClickHeader(window, FamilyModel::Genes);
        QCOMPARE(Column(window, FamilyModel::Moniker).first(), QStringLiteral("LONE"));
        ClickHeader(window, FamilyModel::Genes);
        QCOMPARE(Column(window, FamilyModel::Moniker).last(), QStringLiteral("LONE"));
        ClickHeader(window, FamilyModel::Generation);
        const QStringList byGeneration = Column(window, FamilyModel::Generation);
        QCOMPARE(byGeneration, (QStringList{"0", "0", "1", "1"}));
        ClickHeader(window, FamilyModel::Generation);
        QCOMPARE(Column(window, FamilyModel::Generation), (QStringList{"1", "1", "0", "0"}));
        // Creatures without origins sort before any count.
        ClickHeader(window, FamilyModel::Crossovers);
        QCOMPARE(Column(window, FamilyModel::Moniker).last(), QStringLiteral("KIDS"));
        ClickHeader(window, FamilyModel::Father);
        QCOMPARE(Column(window, FamilyModel::Father), (QStringList{"", "", "PAPA", "XXXX"}));
        ClickHeader(window, FamilyModel::Moniker);
        QCOMPARE(Column(window, FamilyModel::Moniker),
                 (QStringList{"KIDS", "LONE", "MAMA", "PAPA"}));
    }

    // A file a text-mode transfer damaged says so, with how many genes it touched, and sorts
    // after the sound ones; its creature's box in the pedigree is hatched.
    void damagedColumnSaysWhichFilesATransferDamaged()
    {
        QTemporaryDir dir;
        const std::vector<GeneSpec> genes = {GenusSpec("", ""), ConcentrationSpec(1, 0x90),
                                             ConcentrationSpec(2, 0x90)};
        auto write = [&](const char* moniker, std::size_t damaged) {
            std::vector<GeneSpec> file = genes;
            for (std::size_t gene = 1; gene <= damaged; ++gene)
                file[gene].data = hw::test::WithReplacementCharacter(file[gene].data, 0);
            Write(QDir(dir.path()).filePath(QLatin1String(moniker) + QStringLiteral(".gen")),
                  GenomeBytes(kGenomeV2, file));
        };
        write("ONEG", 1);
        write("SOND", 0);
        write("TWOG", 2);
        FamilyWindow window;
        window.show();
        QVERIFY(ReadAndWait(window, dir.path()));

        QCOMPARE(Column(window, FamilyModel::Moniker), (QStringList{"ONEG", "SOND", "TWOG"}));
        QCOMPARE(Column(window, FamilyModel::Damaged),
                 (QStringList{"yes: 1 gene", "", "yes: 2 genes"}));
        ClickHeader(window, FamilyModel::Damaged);
        QCOMPARE(Column(window, FamilyModel::Moniker), (QStringList{"SOND", "ONEG", "TWOG"}));

        QStringList hatched;
        for (const drawing::PictureShape& shape : window.pedigree().shapes) {
            if (shape.damaged)
                hatched << shape.label;
        }
        hatched.sort();
        QCOMPARE(hatched, (QStringList{"ONEG", "TWOG"}));
    }

    void doubleClickAsksForTheGenome()
    {
        ShownFamily family;
        QVERIFY(family.read());
        FamilyWindow& window = family.window;
        ClickHeader(window, FamilyModel::Generation); // the rows are sorted away from file order
        QSignalSpy open(&window, &FamilyWindow::openGenomeRequested);
        QTableView* table = Table(window);
        const int row = RowOf(window, QStringLiteral("LONE"));
        DoubleClick(*table, table->model()->index(row, FamilyModel::Genes));
        QCOMPARE(open.count(), qsizetype{1});
        QCOMPARE(open.at(0).at(0).toString(), family.file(QStringLiteral("LONE.gen")));
    }

    // "Compare with parents" is for a creature whose parents are both in the folder, and only
    // while something listens for the request.
    void compareWithParentsNamesTheThreeGenomes()
    {
        ShownFamily family;
        QVERIFY(family.read());
        FamilyWindow& window = family.window;
        auto* compare = window.findChild<QPushButton*>(QStringLiteral("compareWithParents"));
        SelectRow(window, RowOf(window, QStringLiteral("KIDS")));
        QVERIFY(!compare->isEnabled()); // nobody listens

        QSignalSpy requests(&window, &FamilyWindow::compareWithParentsRequested);
        for (const char* moniker : {"LONE", "MAMA"}) {
            SelectRow(window, RowOf(window, QLatin1String(moniker)));
            QVERIFY2(!compare->isEnabled(), moniker);
        }
        SelectRow(window, RowOf(window, QStringLiteral("KIDS")));
        QVERIFY(compare->isEnabled());
        QTest::mouseClick(compare, Qt::LeftButton);
        QCOMPARE(requests.count(), qsizetype{1});
        QCOMPARE(requests.at(0).at(0).toString(), family.file(QStringLiteral("KIDS.gen")));
        QCOMPARE(requests.at(0).at(1).toString(), family.file(QStringLiteral("MAMA.gen")));
        QCOMPARE(requests.at(0).at(2).toString(), family.file(QStringLiteral("PAPA.gen")));
    }

    // A read is cancelled from its progress bar's button, and the window says so.
    void cancelStopsTheRead()
    {
        QTemporaryDir dir;
        const Bytes genome =
            GenomeBytes(kGenomeV2, {GenusSpec("MAMA", "PAPA"), ConcentrationSpec(1, 1)});
        for (int index = 0; index < 400; ++index)
            Write(dir.filePath(QStringLiteral("%1.gen").arg(index, 4, 10, QLatin1Char('0'))),
                  genome);
        FamilyWindow window;
        window.show();
        QSignalSpy finished(&window, &FamilyWindow::readingFinished);
        window.readFolder(dir.path());
        QVERIFY(window.isReading());
        auto* cancel = window.findChild<QPushButton*>(QStringLiteral("cancelReading"));
        QVERIFY(cancel->isVisible());
        QVERIFY(window.findChild<QProgressBar*>(QStringLiteral("readingProgress"))->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
        // At once: the click ends the read, whatever the worker is doing.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!window.isReading());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("familyStatus"))->text(),
                 QStringLiteral("Reading the folder was cancelled."));
        QCOMPARE(Table(window)->model()->rowCount(), 0);
        QVERIFY(cancel->isHidden());

        // Read again, to its end: every file is there.
        QVERIFY(ReadAndWait(window, dir.path()));
        QCOMPARE(Table(window)->model()->rowCount(), 400);
    }

    // Cancel stops the read in the pedigree's layout too, which cannot be interrupted: the
    // window says so at once and ignores the family the worker still finishes.
    void cancelStopsTheReadWhileThePedigreeIsLaidOut()
    {
        QTemporaryDir dir;
        MakeFamily(QDir(dir.path()));
        FamilyWindow window;
        window.show();
        std::atomic<bool> layingOut{false};
        std::atomic<bool> release{false};
        window.setPedigreeMaker([&](const Family& family, const LayoutLimits& limits) {
            layingOut = true;
            while (!release)
                QThread::msleep(5);
            return drawing::FamilyPicture(family, limits);
        });
        QSignalSpy finished(&window, &FamilyWindow::readingFinished);
        window.readFolder(dir.path());
        QTRY_VERIFY_WITH_TIMEOUT(layingOut.load(), 20000);
        QVERIFY(window.isReading());
        auto* cancel = window.findChild<QPushButton*>(QStringLiteral("cancelReading"));
        QVERIFY(cancel->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!window.isReading());
        QVERIFY(cancel->isHidden());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("familyStatus"))->text(),
                 QStringLiteral("Reading the folder was cancelled."));

        // The worker finishes; what it brings is not shown.
        release = true;
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(Table(window)->model()->rowCount(), 0);
        QVERIFY(window.pedigree().shapes.empty());
    }

    // A window closed while its folder is read does not wait for the read, which stops alone:
    // the worker ends (it would wait forever on a window that is gone) and nothing it reports
    // reaches the deleted window (the sanitizer build sees a use after free).
    void closingWhileReadingIsSafe()
    {
        QTemporaryDir dir;
        const Bytes genome = GenomeBytes(kGenomeV2, {GenusSpec("", ""), ConcentrationSpec(1, 1)});
        for (int index = 0; index < 200; ++index)
            Write(dir.filePath(QStringLiteral("%1.gen").arg(index, 4, 10, QLatin1Char('0'))),
                  genome);
        auto window = std::make_unique<FamilyWindow>();
        window->readFolder(dir.path());
        QVERIFY(window->isReading());
        window.reset();
        QCoreApplication::processEvents();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
        QCoreApplication::processEvents();
        // A window made afterwards reads the same folder to its end.
        FamilyWindow again;
        QVERIFY(ReadAndWait(again, dir.path()));
        QCOMPARE(Table(again)->model()->rowCount(), 200);
    }

    // "Open folder…" in the File menu, with or without a genome open, shows the folder in a
    // Family window; a double click there opens the genome in the editor.
    void openFolderFromTheMenu()
    {
        QTemporaryDir dir;
        MakeFamily(QDir(dir.path()));
        ScriptedUserDialogs dialogs;
        MainWindow main;
        main.show();
        QCOMPARE(MenuAction(main, command::OpenFolder)->text(),
                 QStringLiteral("Open &folder\u2026"));
        dialogs.chooseFile(dir.path());
        hw::gui::test::TriggerMenu(main, command::OpenFolder);
        QCOMPARE(dialogs.shown().size(), qsizetype{1});
        QCOMPARE(dialogs.shown().at(0).fileKind, FileKind::GenomeFolder);
        auto* family = main.findChild<FamilyWindow*>(QStringLiteral("familyWindow"));
        QVERIFY(family != nullptr);
        QVERIFY(family->isVisible());
        QVERIFY(family->isWindow());
        QCOMPARE(family->folder(), dir.path());
        QTRY_VERIFY_WITH_TIMEOUT(!family->isReading(), 20000);

        QTableView* table = Table(*family);
        DoubleClick(*table, table->model()->index(RowOf(*family, QStringLiteral("KIDS")), 0));
        QVERIFY(main.state().documentOpen());
        QCOMPARE(main.state().document->fileName(),
                 QDir(dir.path()).filePath(QStringLiteral("KIDS.gen")));
        QCOMPARE(main.state().document->genome().geneCount(), std::size_t{4});

        // With a genome open the item is there too; cancelling the folder dialog does nothing.
        dialogs.chooseFile(QString());
        hw::gui::test::TriggerMenu(main, command::OpenFolder);
        QCOMPARE(main.findChildren<FamilyWindow*>().size(), qsizetype{1});
        QVERIFY(dialogs.allUsed());
    }

    // "Compare with parents" in the Family window of the editor opens the creature and compares
    // it with the two genomes of its parents in the folder.
    void compareWithParentsOpensTheComparison()
    {
        QTemporaryDir dir;
        MakeFamily(QDir(dir.path()));
        ScriptedUserDialogs dialogs;
        MainWindow main;
        main.show();
        dialogs.chooseFile(dir.path());
        hw::gui::test::TriggerMenu(main, command::OpenFolder);
        auto* family = main.findChild<FamilyWindow*>(QStringLiteral("familyWindow"));
        QVERIFY(family != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!family->isReading(), 20000);
        SelectRow(*family, RowOf(*family, QStringLiteral("KIDS")));
        auto* compare = family->findChild<QPushButton*>(QStringLiteral("compareWithParents"));
        QVERIFY(compare->isEnabled());
        QTest::mouseClick(compare, Qt::LeftButton);

        QVERIFY(main.state().documentOpen());
        QCOMPARE(main.state().document->fileName(),
                 QDir(dir.path()).filePath(QStringLiteral("KIDS.gen")));
        const auto windows = main.findChildren<ComparisonWindow*>();
        QCOMPARE(windows.size(), qsizetype{1});
        std::map<std::size_t, RowOrigin> origins;
        for (const ComparisonRow& row : windows.front()->model().rows()) {
            if (row.here)
                origins[*row.here] = row.origin;
        }
        QCOMPARE(origins[1], RowOrigin::Mother);
        QCOMPARE(origins[2], RowOrigin::Father);
        QCOMPARE(origins[3], RowOrigin::Mutated);
        QVERIFY(dialogs.allUsed());
    }

    // The pedigree is drawn when a read ends and emptied while one goes; a row chosen in the
    // table is chosen in the pedigree, a creature clicked there chooses its row, and a double
    // click there asks for its genome.
    void pedigreeFollowsTheTableAndTheTableThePedigree()
    {
        ShownFamily family;
        QVERIFY(family.read());
        FamilyWindow& window = family.window;
        auto* panel = window.findChild<QWidget*>(QStringLiteral("pedigreePanel"));
        auto* view = panel->findChild<PictureView*>(QStringLiteral("pedigreeView"));
        QVERIFY(view != nullptr && view->isVisible());
        QStringList creatures;
        QStringList placeholders;
        for (const drawing::PictureShape& shape : window.pedigree().shapes) {
            (shape.member ? creatures : placeholders) << shape.label;
            if (shape.member)
                QVERIFY(!view->shapeRectOfMember(*shape.member).isEmpty());
        }
        creatures.sort();
        QCOMPARE(creatures, (QStringList{"KIDS", "LONE", "MAMA", "PAPA"}));
        QCOMPARE(placeholders, QStringList{"XXXX"});
        auto* exportButton = window.findChild<QPushButton*>(QStringLiteral("exportPedigree"));
        QVERIFY(exportButton->isEnabled());

        ClickHeader(window, FamilyModel::Generation); // the rows are sorted away from file order
        SelectRow(window, RowOf(window, QStringLiteral("KIDS")));
        QCOMPARE(view->chosenMember(), std::optional(MemberOf(window, QStringLiteral("KIDS"))));

        const std::size_t mama = MemberOf(window, QStringLiteral("MAMA"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, InPedigree(*view, mama));
        QCOMPARE(view->chosenMember(), std::optional(mama));
        const QModelIndex current = Table(window)->selectionModel()->currentIndex();
        QCOMPARE(current.row(), RowOf(window, QStringLiteral("MAMA")));
        QVERIFY(Table(window)->selectionModel()->isRowSelected(current.row(), {}));

        QSignalSpy open(&window, &FamilyWindow::openGenomeRequested);
        const std::size_t lone = MemberOf(window, QStringLiteral("LONE"));
        const QPoint at = InPedigree(*view, lone);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(open.count(), qsizetype{1});
        QCOMPARE(open.at(0).at(0).toString(), family.file(QStringLiteral("LONE.gen")));

        // Reading again (the subfolders asked for) empties the pedigree until the read ends.
        QSignalSpy finished(&window, &FamilyWindow::readingFinished);
        window.findChild<QCheckBox*>(QStringLiteral("includeSubfolders"))->setChecked(true);
        QVERIFY(window.isReading());
        QVERIFY(window.pedigree().shapes.empty());
        QVERIFY(view->shapeRectOfMember(mama).isEmpty());
        QVERIFY(!exportButton->isEnabled());
        QVERIFY(finished.wait(20000));
        QCOMPARE(window.pedigree().shapes.size(), std::size_t{5});
        QVERIFY(!view->chosenMember().has_value());
    }

    // "Export pedigree..." writes the pedigree through the file dialog, as SVG or PNG.
    void exportWritesThePedigree()
    {
        ScriptedUserDialogs dialogs;
        ShownFamily family;
        QVERIFY(family.read());
        FamilyWindow& window = family.window;
        auto* exportButton = window.findChild<QPushButton*>(QStringLiteral("exportPedigree"));
        const QString svg = family.file(QStringLiteral("pedigree.svg"));
        const QString png = family.file(QStringLiteral("pedigree.png"));
        for (const QString& fileName : {svg, png}) {
            dialogs.chooseFile(fileName);
            QTest::mouseClick(exportButton, Qt::LeftButton);
        }
        QVERIFY(dialogs.allUsed());
        QCOMPARE(dialogs.shown().size(), qsizetype{2});
        QCOMPARE(dialogs.shown().at(0).fileKind, FileKind::Picture);
        QFile written(svg);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        for (const char* moniker : {">KIDS<", ">LONE<", ">MAMA<", ">PAPA<", ">XXXX<"})
            QVERIFY2(text.contains(moniker), moniker);
        QVERIFY(!QImage(png).isNull());
    }
};

QTEST_MAIN(FamilyWindowTest)
#include "FamilyWindowTest.moc"

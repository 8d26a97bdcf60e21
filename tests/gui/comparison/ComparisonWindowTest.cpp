/*
 * Checks the window that compares the open genome with its two parents or with one other genome.
 * It covers the origin each row gets, the counts line, the filters, the per-field differences, the
 * colour strip and applying differences back. It also checks how the window is opened from the
 * menu and closed with its document. The first tests build a ComparisonWindow directly from a
 * GenomeDocument and in-memory genomes, while the later ones write genome files to a temporary
 * folder and go through MainWindow with scripted file choices. Rows are read back as number plus
 * origin text, and the strip by sampling its pixels, so both views are checked against the same
 * expected origins.
 */
#include "gui/comparison/ComparisonWindow.h"

#include "MenuActions.h"
#include "ScriptedUserDialogs.h"
#include "TestGenomes.h"
#include "core/comparison/ComparisonMessages.h"
#include "core/genome/GenomeFormat.h"
#include "gui/actions/DocumentActions.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/app/MainWindow.h"
#include "gui/browsers/GeneBrowser.h"
#include "gui/browsers/GeneView.h"
#include "gui/comparison/ComparisonModel.h"
#include "gui/document/GenomeDocument.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <span>

using namespace hw;
using namespace hw::gui;
using hw::gui::test::HasDocumentMenu;
using hw::gui::test::MenuAction;
using hw::gui::test::ScriptedUserDialogs;
using hw::gui::test::TriggerMenu;
using hw::test::GeneSpec;
using hw::test::MakeGenome;

namespace {

// A concentration gene (biochemistry 1/4) by its id and data.
GeneSpec Conc(std::uint8_t id, hw::test::Bytes data, std::uint8_t activeSince = 0)
{
    // activeSince defaults to 0, so only a gene that passes another value differs from a parent in
    // its header.
    return {.type = 1, .subtype = 4, .id = id, .data = std::move(data), .activeSince = activeSince};
}

// The same genus gene stands first in all three genomes, so the child's first row comes from both
// parents.
const GeneSpec kGenus = {.type = 2, .subtype = 1, .id = 0, .data = {0, 'A', 'B', 'C', 'D'}};

// A child with a gene of every origin, its parents, and the origins in the child's file order.
const std::vector<GeneSpec> kMother = {kGenus,          Conc(1, {1, 1}), Conc(2, {4, 4}),
                                       Conc(3, {5, 5}), Conc(4, {7, 7}), Conc(5, {6, 6}),
                                       Conc(8, {0, 0})};
// The father lacks ids 3, 5 and 8. The mother's id 8, seventh in her file, has no gene in the
// child, which gives the extra row " missing from mother 7".
const std::vector<GeneSpec> kFather = {kGenus, Conc(1, {2, 2}), Conc(2, {3, 3}), Conc(4, {8, 8})};
// Id 4 holds {9, 9}, two bytes off both the mother's {7, 7} and the father's {8, 8}, so the rule
// for a tie decides the parent.
const std::vector<GeneSpec> kChild = {
    kGenus,             // both
    Conc(1, {1, 1}),    // mother
    Conc(2, {3, 3}),    // father
    Conc(3, {5, 5}),    // mother (the father lacks it)
    Conc(4, {9, 9}),    // mutated: both bytes, from the mother on the tie
    Conc(5, {6, 6}, 3), // mutated in the header only
    Conc(6, {1, 1}),    // duplicate: the data of gene 1
    Conc(7, {42, 42}),  // new
};
// These are the child's origins in file order. A missing row has no gene, so it has no entry here
// and no slice in the strip.
const RowOrigin kChildOrigins[] = {
    RowOrigin::Both,    RowOrigin::Mother,  RowOrigin::Father,    RowOrigin::Mother,
    RowOrigin::Mutated, RowOrigin::Mutated, RowOrigin::Duplicate, RowOrigin::New,
};

std::vector<ComparedGenome> Parents()
{
    std::vector<ComparedGenome> parents;
    // The first genome is labelled mother and the second father, as the expected row and count
    // texts show.
    parents.push_back({MakeGenome(kGenomeV2, kMother), QStringLiteral("mother.gen")});
    parents.push_back({MakeGenome(kGenomeV2, kFather), QStringLiteral("father.gen")});
    return parents;
}

std::unique_ptr<GenomeDocument> Document(const std::vector<GeneSpec>& genes)
{
    return std::make_unique<GenomeDocument>(MakeGenome(kGenomeV2, genes),
                                            QStringLiteral("open.gen"));
}

QTableView* List(QWidget& window)
{
    return window.findChild<QTableView*>(QStringLiteral("comparisonList"));
}

// "nr origin" of every row the list shows.
QStringList ShownRows(QWidget& window)
{
    // A missing row has an empty number column, so its text starts with a space.
    QTableView* list = List(window);
    QStringList rows;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        rows << (list->model()->index(row, ComparisonModel::NumberColumn).data().toString() +
                 QLatin1Char(' ') +
                 list->model()->index(row, ComparisonModel::OriginColumn).data().toString());
    }
    return rows;
}

void Click(QWidget& window, const QString& name)
{
    auto* widget = window.findChild<QWidget*>(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    // Real clicks on the filter boxes are used, so each click flips one filter.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void ClickRow(QTableView& list, int row, Qt::KeyboardModifiers modifiers = {})
{
    // The click goes to the centre of the row's gene column, and the modifiers allow a Ctrl-click
    // that adds to the selection.
    const QRect cell = list.visualRect(list.model()->index(row, ComparisonModel::GeneColumn));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, cell.center());
}

// The colour the strip shows in the middle of each of `count` genes.
std::vector<QRgb> StripColours(QWidget& window, std::size_t count)
{
    auto* strip = window.findChild<QWidget*>(QStringLiteral("originStrip"));
    const QImage image = strip->grab().toImage();
    std::vector<QRgb> colours;
    for (std::size_t gene = 0; gene < count; ++gene) {
        // Each gene gets an equal slice of the grabbed image's width, and the sample is the
        // slice's middle; for 8 genes and a 400-pixel image, x runs 25, 75, up to 375. Multiplying
        // before dividing keeps the half slice in integer arithmetic.
        const int x = static_cast<int>((2 * gene + 1) * static_cast<std::size_t>(image.width()) /
                                       (2 * count));
        // Masking with 0xFFFFFF drops the alpha byte, so only RGB is compared.
        colours.push_back(image.pixel(x, image.height() / 2) & 0xFFFFFF);
    }
    return colours;
}

std::vector<QRgb> ColoursOf(std::span<const RowOrigin> origins)
{
    std::vector<QRgb> colours;
    for (const RowOrigin origin : origins)
        colours.push_back(RowOriginColour(origin) & 0xFFFFFF);
    return colours;
}

} // namespace

class ComparisonWindowTest : public QObject {
    Q_OBJECT

private:
    // This temporary folder holds the genome files the later tests write, and it is removed with
    // the test object.
    QTemporaryDir m_dir;

    // It returns the written file's path, or an empty string when the file cannot be opened for
    // writing.
    QString writeGenome(const QString& name, GenomeVersion version,
                        const std::vector<GeneSpec>& genes)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // GenomeBytes gives the file image of a genome of the given version built from the specs.
        const auto bytes = hw::test::GenomeBytes(version, genes);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

private Q_SLOTS:
    void listsEveryOriginWithCountsAndCrossovers()
    {
        auto document = Document(kChild);
        ComparisonWindow window(*document, Parents());
        // Child rows come first, in file order, with their numbers, and the missing mother gene
        // comes last with none. Each mutated row names the parent gene number it differs from.
        QCOMPARE(ShownRows(window),
                 (QStringList{"1 both", "2 mother", "3 father", "4 mother",
                              "5 mutated from mother 5", "6 mutated from mother 6", "7 duplicate",
                              "8 new", " missing from mother 7"}));
        // Crossovers are 2 here, with the one father row, number 3, between mother rows. Deleting
        // it later drops the count to 0.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("comparisonCounts"))->text(),
                 QStringLiteral("mother: 2, father: 1, both: 1, mutated: 2, duplicate: 1, new: 1, "
                                "missing: 1, crossovers: 2"));
        // With the parents nothing is carried over: there is no Apply.
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("applyToOpenGenome")) == nullptr);
    }

    void filtersHideOriginsTheGenusGeneAndHeaderOnlyChanges()
    {
        auto document = Document(kChild);
        ComparisonWindow window(*document, Parents());
        // The window is shown because the checks click real widgets.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // With mother and missing rows filtered out, numbers 2 and 4 and the missing row drop out.
        Click(window, QStringLiteral("filterMother"));
        Click(window, QStringLiteral("filterMissing"));
        QCOMPARE(ShownRows(window),
                 (QStringList{"1 both", "3 father", "5 mutated from mother 5",
                              "6 mutated from mother 6", "7 duplicate", "8 new"}));
        // The genus gene is number 1, and gene 6 changed only its active-since value, so these two
        // boxes hide those rows.
        Click(window, QStringLiteral("hideGenusGene"));
        Click(window, QStringLiteral("hideHeaderOnlyChanges"));
        QCOMPARE(ShownRows(window),
                 (QStringList{"3 father", "5 mutated from mother 5", "7 duplicate", "8 new"}));
        // Clicking the same boxes again turns those filters off. Mother rows and the genus gene
        // return, while header-only changes and the missing row stay hidden.
        Click(window, QStringLiteral("filterMother"));
        Click(window, QStringLiteral("hideGenusGene"));
        QCOMPARE(ShownRows(window),
                 (QStringList{"1 both", "2 mother", "3 father", "4 mother",
                              "5 mutated from mother 5", "7 duplicate", "8 new"}));
        // Filters hide rows of the list, never genes of the strip.
        QCOMPARE(StripColours(window, std::size(kChildOrigins)), ColoursOf(kChildOrigins));
    }

    void showsTheDifferencesOfTheSelectedGeneByField()
    {
        auto document = Document(kChild);
        ComparisonWindow window(*document, Parents());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* differences = window.findChild<QPlainTextEdit*>(QStringLiteral("geneDifferences"));
        // Row 4 is child gene 5, id 4, whose two data bytes both differ from the mother's. Each
        // line gives a field name and the old and new values as two hex digits.
        ClickRow(*List(window), 4);
        QCOMPARE(differences->toPlainText(),
                 QStringLiteral("mutated from mother 5\nChemical: 07 -> 09\n"
                                "Initial concentration: 07 -> 09"));
        // Row 5 differs from mother gene 6 only in activeSince, reported as a header field.
        ClickRow(*List(window), 5);
        QCOMPARE(differences->toPlainText(),
                 QStringLiteral("mutated from mother 6\nactive since: 00 -> 03"));
    }

    void stripColoursGenesByOriginAndFollowsTheDocument()
    {
        auto document = Document(kChild);
        ComparisonWindow window(*document, Parents());
        // A fixed size gives the strip room for eight distinct slices to sample.
        window.resize(800, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(StripColours(window, std::size(kChildOrigins)), ColoursOf(kChildOrigins));

        // The mutated gene edited back to the mother's: an inherited gene, in the strip too.
        GeneRecord edited = document->genome().gene(4);
        edited.data = {7, 7};
        document->applyEdit(document->genome().gene(4), edited);
        // QTRY_COMPARE retries until its timeout, so the list may catch up with the document after
        // applyEdit returns.
        QTRY_COMPARE(ShownRows(window).at(4), QStringLiteral("5 mother"));
        std::vector<RowOrigin> now(std::begin(kChildOrigins), std::end(kChildOrigins));
        now[4] = RowOrigin::Mother;
        QCOMPARE(StripColours(window, now.size()), ColoursOf(now));

        // Undo and redo are followed alike; a gene deleted leaves the strip.
        document->history().undo();
        QTRY_COMPARE(ShownRows(window).at(4), QStringLiteral("5 mutated from mother 5"));
        QCOMPARE(StripColours(window, std::size(kChildOrigins)), ColoursOf(kChildOrigins));
        // Deleting chain index 2, the only father gene, leaves seven gene rows and three missing
        // rows, ten in all.
        QVERIFY(document->deleteGeneAt(2));
        QTRY_COMPARE(ShownRows(window).size(), qsizetype(10));
        now.assign(std::begin(kChildOrigins), std::end(kChildOrigins));
        now.erase(now.begin() + 2);
        QCOMPARE(StripColours(window, now.size()), ColoursOf(now));
        // With no father row left, the father count and the crossovers both fall to 0, and missing
        // rises to 3.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("comparisonCounts"))->text(),
                 QStringLiteral("mother: 2, father: 0, both: 1, mutated: 2, duplicate: 1, new: 1, "
                                "missing: 3, crossovers: 0"));
    }

    void applyCarriesTheSelectedDifferencesAsOneStep()
    {
        // There is no genus gene here. The other genome shares id 1 unchanged, changes id 2, and
        // has id 4 where this one has id 3.
        auto document = Document({Conc(1, {1, 1}), Conc(2, {2, 2}), Conc(3, {3, 3})});
        // The opened genome's bytes are kept to compare with after the undo.
        const auto opened = SerializeGenome(document->genome(), GeneSelection::All);
        std::vector<ComparedGenome> other;
        other.push_back({MakeGenome(kGenomeV2, {Conc(1, {1, 1}), Conc(2, {2, 9}), Conc(4, {4, 4})}),
                         QStringLiteral("other.gen")});
        // Against one other genome, origins read equal, changed, only here and only there, and an
        // Apply button exists.
        ComparisonWindow window(*document, std::move(other));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(ShownRows(window),
                 (QStringList{"1 equal", "2 changed", "3 only here", " only there 3"}));
        auto* apply = window.findChild<QPushButton*>(QStringLiteral("applyToOpenGenome"));
        QTableView& list = *List(window);

        // An equal gene is nothing to apply.
        ClickRow(list, 0);
        // An equal row alone leaves Apply disabled.
        QVERIFY(!apply->isEnabled());
        ClickRow(list, 1);
        // The Ctrl-click adds the only-there row to the changed row already selected.
        ClickRow(list, 3, Qt::ControlModifier);
        QVERIFY(apply->isEnabled());
        QTest::mouseClick(apply, Qt::LeftButton);

        // In the expected genome, gene 2 takes the other genome's data, and id 4 is inserted
        // third, ahead of the open genome's id 3.
        const auto applied =
            SerializeGenome(*MakeGenome(kGenomeV2, {Conc(1, {1, 1}), Conc(2, {2, 9}),
                                                    Conc(4, {4, 4}), Conc(3, {3, 3})}),
                            GeneSelection::All);
        QCOMPARE(SerializeGenome(document->genome(), GeneSelection::All), applied);
        // Both applied differences make exactly one history step.
        QCOMPARE(document->history().count(), 1);
        QCOMPARE(document->history().undoText(), QStringLiteral("Apply to the open genome"));
        // After applying, id 3, now fourth, is still only here, and nothing remains only there.
        QTRY_COMPARE(ShownRows(window),
                     (QStringList{"1 equal", "2 equal", "3 equal", "4 only here"}));

        document->history().undo();
        QCOMPARE(SerializeGenome(document->genome(), GeneSelection::All), opened);
        QTRY_COMPARE(ShownRows(window),
                     (QStringList{"1 equal", "2 changed", "3 only here", " only there 3"}));
        document->history().redo();
        QCOMPARE(SerializeGenome(document->genome(), GeneSelection::All), applied);
    }

    void menuOpensTheWindowAndDoubleClickShowsTheGene()
    {
        // Files are needed here because the menu commands read genomes from disk.
        const QString child = writeGenome(QStringLiteral("child.gen"), kGenomeV2, kChild);
        const QString mother = writeGenome(QStringLiteral("mother.gen"), kGenomeV2, kMother);
        const QString father = writeGenome(QStringLiteral("father.gen"), kGenomeV2, kFather);
        ScriptedUserDialogs dialogs;
        MainWindow main;
        main.documents().openFile(child);
        QVERIFY(main.state().documentOpen());
        // These are the scripted answers to the two file dialogs, in the order the command asks:
        // mother first, then father.
        dialogs.chooseFile(mother).chooseFile(father);
        TriggerMenu(main, command::CompareWithParents);
        QCOMPARE(dialogs.shown().size(), qsizetype(2));
        QCOMPARE(dialogs.shown()[0].fileKind, FileKind::MotherGenome);
        QCOMPARE(dialogs.shown()[1].fileKind, FileKind::FatherGenome);
        auto* window = main.findChild<ComparisonWindow*>(QStringLiteral("comparisonWindow"));
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Comparison with the parents mother.gen and father.gen"));
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // Row 6 is the duplicate and row 2 the father's gene. A list row's index equals the child
        // gene's chain index, so the gene browser must select that gene of the open document.
        for (const int row : {6, 2}) {
            QTableView& list = *List(*window);
            const QRect cell =
                list.visualRect(list.model()->index(row, ComparisonModel::GeneColumn));
            // A double click begins with a click (QTest's double click alone has no press).
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell.center());
            GeneBrowser* browser = main.shownBrowser();
            QVERIFY(browser != nullptr);
            auto* view = browser->findChild<GeneView*>();
            QCOMPARE(view->gene(view->selectedRow()),
                     &main.state().document->genome().gene(static_cast<std::size_t>(row)));
        }

        // The window goes with the document.
        const QPointer<ComparisonWindow> open(window);
        TriggerMenu(main, command::Close);
        QTRY_VERIFY(open.isNull());
    }

    void genomeOfAnotherVersionIsRefused()
    {
        const QString open = writeGenome(QStringLiteral("open.gen"), kGenomeV2, kChild);
        // A V1 genome compared with the open V2 one is rejected with the versions-differ message,
        // and no window opens.
        const QString older = writeGenome(QStringLiteral("older.gen"), kGenomeV1, {Conc(1, {1})});
        ScriptedUserDialogs dialogs;
        MainWindow main;
        main.documents().openFile(open);
        dialogs.chooseFile(older);
        TriggerMenu(main, command::CompareWith);
        QCOMPARE(dialogs.transcript(),
                 (QStringList{QStringLiteral("open file"),
                              QStringLiteral("Error: The genome to compare with \"%1\": %2")
                                  .arg(older, QString::fromLatin1(msg::kComparedVersionsDiffer))}));
        QVERIFY(main.findChild<ComparisonWindow*>() == nullptr);
        // Cancelling the choice of the father opens nothing either.
        dialogs.clear();
        // The mother is chosen but the father's dialog is cancelled with an empty path. Both
        // dialogs still appear, and no window opens.
        dialogs.chooseFile(open).chooseFile(QString());
        TriggerMenu(main, command::CompareWithParents);
        QCOMPARE(dialogs.shown().size(), qsizetype(2));
        QVERIFY(main.findChild<ComparisonWindow*>() == nullptr);
    }

    // Two files are read one after the other: a failure names which one, and its role.
    void loadErrorsNameTheFileAndItsRole()
    {
        const QString open = writeGenome(QStringLiteral("open.gen"), kGenomeV2, kChild);
        const QString broken = m_dir.filePath(QStringLiteral("broken.gen"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a genome");
        file.close();
        const QString missing = m_dir.filePath(QStringLiteral("missing.gen"));
        ScriptedUserDialogs dialogs;
        MainWindow main;
        main.documents().openFile(open);
        // Each case names the file chosen for each role and the start of the error expected.
        const struct {
            QString mother;
            QString father;
            QString error;
        } cases[] = {
            {broken, open,
             QStringLiteral("Error: The mother's genome \"%1\": illegal file format.").arg(broken)},
            {open, broken,
             QStringLiteral("Error: The father's genome \"%1\": illegal file format.").arg(broken)},
            {open, missing,
             QStringLiteral("Error: The father's genome \"%1\": Could not open the file.")
                 .arg(missing)},
        };
        for (const auto& c : cases) {
            dialogs.clear();
            dialogs.chooseFile(c.mother);
            // When the mother's file fails, the father is never asked for, so his answer is
            // scripted only when the mother is readable.
            if (c.mother == open)
                dialogs.chooseFile(c.father);
            TriggerMenu(main, command::CompareWithParents);
            // Only the start of the last transcript line is compared, so any text after the role,
            // file name and reason passes.
            QVERIFY2(dialogs.transcript().last().startsWith(c.error),
                     qPrintable(dialogs.transcript().last()));
            QVERIFY(main.findChild<ComparisonWindow*>() == nullptr);
        }
    }
};

QTEST_MAIN(ComparisonWindowTest)
#include "ComparisonWindowTest.moc"

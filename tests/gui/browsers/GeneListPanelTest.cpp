/*
 * Drives the gene-type browser panel through the user's own clicks, keys and dialogs, and checks
 * the rows that result. Each slot opens a fresh BrowserWindow on a small genome, usually
 * FilterGenes, inside a ScriptedUserDialogs scope so that file choices and answers come from the
 * test. Where a slot must answer a modal editor it installs a ScopedModalDriver before the click
 * that opens it, and queues one step for each dialog in order. The helpers turn the panel into
 * plain strings, such as listed genes, visible groups and enabled buttons, so that each case can
 * be compared with QCOMPARE.
 */
#include "BrowserTestSupport.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/controls/HexEditControl.h"
#include "gui/platform/ModalRunner.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

#include <set>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;
using hw::test::Bytes;
using hw::test::GeneSpec;

namespace {

// Genes for the filter cases, in chain order; each is named by its type, sub type and number.
std::vector<GeneSpec> FilterGenes()
{
    // Chain order matters: the two receptors are stored out of number order so that the sorted
    // list can be told apart from chain order. Every rule case below counts ten genes in all.
    return {
        {1, 0, 2, Bytes(8, 0x22)},           // receptor
        {1, 0, 1, {1, 2, 3, 4, 5, 6, 7, 2}}, // receptor, listed before the one above
        {1, 4, 0, {0x3F, 0x80}},             // initial concentration
        {0, 0, 0, Bytes(4, 0x10)},           // brain lobe
        {3, 0, 0, {1, 2, 3, 4, 5}},          // body organ: V2 only
        {1, 0, 3, Bytes(8, 0x33), 7},        // active since 7: an unknown stage
        {1, 0, 4, Bytes(8, 0x44), 0, 0x08},  // male
        {5, 0, 0, {9}},                      // a type no version knows
        {1, 9, 0, {9}},                      // a sub type no version knows
        {2, 7, 0, {1, 2}},                   // pigment bleed: V2 only
    };
}

// "01 00 02" for each row: type, sub type and number as the "gene header" column shows them.
QStringList ListedGenes(const GeneView& view)
{
    // Reads column 1, the "gene header" column. For a cell such as "gene 01 00 02 00 00 00 00",
    // mid(5, 8) skips "gene " and keeps the eight characters "01 00 02".
    QStringList genes;
    // Column gives only the rows the view lists, so a filter that lists nothing yields an empty
    // list.
    for (const QString& header : Column(view, 1))
        genes << header.mid(5, 8);
    return genes;
}

// Returns the names of the four filter group boxes that are shown, in a fixed order, so that a
// comparison checks which groups are shown and also their order.
QStringList VisibleGroups(QWidget& list)
{
    QStringList groups;
    // Each name must exist as a QGroupBox child of the panel; the result is dereferenced without a
    // check.
    for (const char* name : {"geneTypeGroup", "subtypeGroup", "sexGroup", "stageGroup"}) {
        if (list.findChild<QGroupBox*>(QString::fromLatin1(name))->isVisible())
            groups << QString::fromLatin1(name);
    }
    return groups;
}

// Returns the names of the enabled row and file buttons in a fixed order, which the expected lists
// in enablingRules and selectAndDeselectFollowTheFilter must follow.
QStringList EnabledButtons(QWidget& list)
{
    QStringList enabled;
    for (const char* name :
         {"editGene", "deleteGene", "newGene", "copyGene", "selectGene", "deselectGene",
          "selectAll", "deselectAll", "exportSelected", "import"}) {
        if (Button(list, name)->isEnabled())
            enabled << QString::fromLatin1(name);
    }
    return enabled;
}

// Selects the genes of the given rows the way the user does: click the row, press "Select".
void SelectRows(BrowserWindow& browser, std::initializer_list<int> rows)
{
    // Each row number is read from the list as it stands after the earlier selections. Under a
    // filter that lists selected genes only, a row can move before the next click.
    for (int row : rows) {
        ClickRow(*browser.listView(), row);
        // "Select" works on the row the click above has just chosen, so the two calls must stay in
        // this order.
        Click(browser.list(), "selectGene");
    }
}

// Steps for the hex editor: replace the header bytes, or press OK or Cancel.
ScopedModalDriver::Step SetHeaderByte(std::size_t index, std::uint8_t value)
{
    // Returns a modal step for the hex editor. It reads the "headerBytes" control, overwrites one
    // byte and accepts the dialog. The index must lie inside the header the control holds.
    return [index, value](QDialog& dialog) {
        auto* header = dialog.findChild<HexEditControl*>(QStringLiteral("headerBytes"));
        QByteArray bytes = header->bytes();
        bytes[static_cast<qsizetype>(index)] = static_cast<char>(value);
        // The bytes are written back as a whole so that the dialog sees one change; OK then
        // applies it as one edit.
        header->setBytes(bytes);
        dialog.accept();
    };
}

} // namespace

// Every slot builds its own window and dialogs scope, so no state passes from one slot or data row
// to the next.
class GeneListPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row lists the radios to click after opening, the genes then listed in "01 00 02" form
    // and the filter groups left visible.
    void filtersChooseTheListedGenes_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("groups");

        // A type choice hides the sub type group where it shows no sub types ("every type",
        // "unknown"), and hides all but the type group where it shows found genes.
        const QStringList allGroups{"geneTypeGroup", "subtypeGroup", "sexGroup", "stageGroup"};
        const QStringList noSubtypes{"geneTypeGroup", "sexGroup", "stageGroup"};
        const QStringList typeOnly{"geneTypeGroup"};
        // With no clicks the reset choices are type 00, sub type 00 and the first sex and stage
        // radio, so only the brain lobe is listed.
        QTest::newRow("V2 reset: brain lobes")
            << 2 << QStringList{} << QStringList{"00 00 00"} << allGroups;
        // The chain holds 01 00 02 before 01 00 01, yet the rows come sorted by number. Receptor
        // 03 (active since 7) and receptor 04 (male) are left out by the default stage and sex
        // radios.
        QTest::newRow("receptors, sorted by number")
            << 2 << QStringList{"type1"} << QStringList{"01 00 01", "01 00 02"} << allGroups;
        QTest::newRow("male receptors")
            << 2 << QStringList{"type1", "sex1"} << QStringList{"01 00 04"} << allGroups;
        // Active since 7 matches no known stage radio and is listed only under "stageUnknown".
        QTest::newRow("active since 7 is unknown")
            << 2 << QStringList{"type1", "stageUnknown"} << QStringList{"01 00 03"} << allGroups;
        QTest::newRow("any active since")
            << 2 << QStringList{"type1", "stageAll"}
            << QStringList{"01 00 01", "01 00 02", "01 00 03"} << allGroups;
        QTest::newRow("sub type unknown to the catalogue")
            << 2 << QStringList{"type1", "subtypeUnknown"} << QStringList{"01 09 00"} << allGroups;
        // Eight of the ten genes: 01 00 03 and 01 00 04 are still left out, because the sex and
        // stage groups keep applying when every type is listed.
        QTest::newRow("every type keeps sex and stage")
            << 2 << QStringList{"typeAll"}
            << QStringList{"00 00 00", "01 00 01", "01 00 02", "01 04 00",
                           "01 09 00", "02 07 00", "03 00 00", "05 00 00"}
            << noSubtypes;
        QTest::newRow("every type, stage 7 and above")
            << 2 << QStringList{"typeAll", "stageUnknown"} << QStringList{"01 00 03"} << noSubtypes;
        QTest::newRow("V2 unknown type")
            << 2 << QStringList{"typeUnknown"} << QStringList{"05 00 00"} << noSubtypes;
        QTest::newRow("V2 body") << 2 << QStringList{"type3"} << QStringList{"03 00 00"}
                                 << allGroups;
        QTest::newRow("V1 reset: brain lobes")
            << 1 << QStringList{} << QStringList{"00 00 00"} << allGroups;
        // Version 1 has no body type, so gene 03 counts as an unknown type there, next to type 05.
        QTest::newRow("V1 unknown types include body")
            << 1 << QStringList{"typeUnknown"} << QStringList{"03 00 00", "05 00 00"} << noSubtypes;
        // Sub type 07 of the creature type exists only in V2, so under V1 that gene is listed as
        // an unknown sub type.
        QTest::newRow("V1 lacks pigment bleed")
            << 1 << QStringList{"type2", "subtypeUnknown"} << QStringList{"02 07 00"} << allGroups;
        // No search has been run, so no gene is marked found and the list is empty.
        QTest::newRow("found: none") << 2 << QStringList{"typeFound"} << QStringList{} << typeOnly;
    }

    // Clicks run in the order given, so a later radio in another group narrows what an earlier one
    // chose.
    void filtersChooseTheListedGenes()
    {
        QFETCH(int, version);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, groups);
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        // The version column holds 1 or 2, and is cast straight to GenomeVersion.
        browser.open(static_cast<GenomeVersion>(version), FilterGenes());
        for (const QString& name : std::as_const(clicks))
            Click(browser.list(), name.toLatin1().constData());
        QCOMPARE(ListedGenes(*browser.listView()), listed);
        QCOMPARE(VisibleGroups(browser.list()), groups);
        // The category count follows the rows listed, while "totalGenes" stays at the genome's ten
        // whatever the filter.
        QCOMPARE(LabelText(browser.list(), "genesInCategory"), QString::number(listed.size()));
        QCOMPARE(LabelText(browser.list(), "totalGenes"), QStringLiteral("10"));
        // Changing a filter must never show a dialog.
        QVERIFY(dialogs.shown().isEmpty());
    }

    // The arrow keys move within a filter group, skipping radios that are not shown, round at
    // the ends, and choose the radio they reach.
    void arrowKeysChooseWithinAGroup_data()
    {
        // Every row starts from "type1" (receptors), so the genes listed are receptors picked out
        // by the sex and stage radios.
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("listed");
        // With sex radio 1 chosen the only receptor listed is 01 00 04, the male one.
        QTest::newRow("Down: 01 male")
            << 2 << "sex0" << QList<int>{Qt::Key_Down} << "sex1" << QStringList{"01 00 04"};
        // No receptor is active at stage 1, so the list ends empty.
        QTest::newRow("Right: 01 child")
            << 2 << "stage0" << QList<int>{Qt::Key_Right} << "stage1" << QStringList{};
        QTest::newRow("Down, Left: back to 00 none")
            << 2 << "sex0" << QList<int>{Qt::Key_Down, Qt::Key_Left} << "sex0"
            << QStringList{"01 00 01", "01 00 02"};
        // Up from the first radio wraps round to "sexAll". That adds the male 01 00 04, while the
        // default stage still leaves out 01 00 03.
        QTest::newRow("Up from the first: all") << 2 << "sex0" << QList<int>{Qt::Key_Up} << "sexAll"
                                                << QStringList{"01 00 01", "01 00 02", "01 00 04"};
        // Down from "stageAll", the last radio, wraps round to stage 0, which lists receptors 01
        // and 02.
        QTest::newRow("Down from the last: the first")
            << 2 << "stageAll" << QList<int>{Qt::Key_Down} << "stage0"
            << QStringList{"01 00 01", "01 00 02"};
        // Under V1 the body type radio is hidden, so Down from type 2 lands on "typeUnknown" and
        // lists 03 00 00 and 05 00 00.
        QTest::newRow("V1 Down skips the body type it lacks")
            << 1 << "type2" << QList<int>{Qt::Key_Down} << "typeUnknown"
            << QStringList{"03 00 00", "05 00 00"};
        QTest::newRow("gene type: Up to brain")
            << 2 << "type1" << QList<int>{Qt::Key_Up} << "type0" << QStringList{"00 00 00"};
    }

    // The start radio must be the checked one before the keys are sent, so the slot clicks it
    // first when it is not checked after "type1".
    void arrowKeysChooseWithinAGroup()
    {
        QFETCH(int, version);
        QFETCH(QString, start);
        QFETCH(QList<int>, keys);
        QFETCH(QString, chosen);
        QFETCH(QStringList, listed);
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(static_cast<GenomeVersion>(version), FilterGenes());
        Click(browser.list(), "type1");
        if (start == QStringLiteral("stageAll"))
            Click(browser.list(), "stageAll");
        if (start == QStringLiteral("type2"))
            Click(browser.list(), "type2");
        // Key clicks reach focus and arrow navigation only in an active window, so the slot waits
        // until the window is active.
        browser.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&browser.window()));
        QAbstractButton* radio = Button(browser.list(), start.toLatin1().constData());
        radio->setFocus(Qt::TabFocusReason);
        // Each key goes to whatever holds focus at that moment, since every arrow moves focus to
        // another radio.
        for (int key : std::as_const(keys))
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QAbstractButton* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        QVERIFY(focused != nullptr);
        QCOMPARE(focused->objectName(), chosen);
        QVERIFY(focused->isChecked());
        // The group must stay exclusive: exactly the focused radio is checked and every other
        // radio in it is unchecked.
        for (QAbstractButton* other : focused->group()->buttons())
            QVERIFY2(other == focused || !other->isChecked(), qPrintable(other->objectName()));
        QCOMPARE(ListedGenes(*browser.listView()), listed);
        QVERIFY(dialogs.shown().isEmpty());
    }

    // Tab stops once in each filter group, at its checked radio, and then goes on to the find
    // field above the list; Return on a focused button presses it.
    void tabReachesTheCheckedRadioAndReturnPressesButtons()
    {
        // Stage 2 is chosen so that Tab can be seen to stop at the checked stage radio rather than
        // at the group's first radio.
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        Click(browser.list(), "type1");
        Click(browser.list(), "stage2");
        browser.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&browser.window()));
        Button(browser.list(), "type1")->setFocus(Qt::TabFocusReason);
        QStringList stops;
        // Four tabs from the type group cross the sub type, sex and stage groups, one stop each,
        // and then reach the find field.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(stops, (QStringList{"subtype0", "sex0", "stage2", "findGenes"}));
        // Backtab returns to stage 2, and Down then checks stage 3, where no receptor is listed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("stage3"));
        QCOMPARE(ListedGenes(*browser.listView()), QStringList{});

        Click(browser.list(), "stageAll");
        // "stageAll" brings rows back so that row 0 can be chosen for the Select and Deselect
        // buttons.
        ClickRow(*browser.listView(), 0);
        QAbstractButton* select = Button(browser.list(), "selectGene");
        select->setFocus(Qt::TabFocusReason);
        // The test expects picture 8 after Select and 0 after Deselect. Return and keypad Enter
        // both press the focused button.
        QTest::keyClick(select, Qt::Key_Return);
        QCOMPARE(StatusPicture(*browser.listView(), 0), 8);
        QAbstractButton* deselect = Button(browser.list(), "deselectGene");
        deselect->setFocus(Qt::TabFocusReason);
        QTest::keyClick(deselect, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(StatusPicture(*browser.listView(), 0), 0);
        QVERIFY(dialogs.shown().isEmpty());
    }

    // The list holds the genome's own records, never copies: every row is a record of the chain,
    // and a byte changed in a record shows in its row at once.
    void rowsAreTheGenomesRecords()
    {
        // Each row's GeneRole pointer must be found in the genome's chain, and distinct rows must
        // give distinct chain places.
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        Click(browser.list(), "typeAll");
        const GeneView& view = *browser.listView();
        std::set<std::size_t> chainPlaces;
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            const auto* gene = view.model()
                                   ->index(row, 0)
                                   .data(GeneRowsModel::GeneRole)
                                   .value<const GeneRecord*>();
            const auto place = browser.genome().indexOf(gene);
            QVERIFY(place.has_value());
            chainPlaces.insert(*place);
        }
        // Eight distinct places, matching the eight genes that "every type" lists with the default
        // sex and stage.
        QCOMPARE(chainPlaces.size(), std::size_t{8});

        // Row 1 is receptor 01 00 01, the second gene of the chain.
        QCOMPARE(Cell(view, 1, 2), QStringLiteral("01 02 03 04 05 06 07 02 "));
        GeneRecord edited = browser.genome().gene(1);
        edited.data[0] = 0xAB;
        // The edit goes through the document; the row must show the new first byte without the
        // list being chosen again.
        browser.document().applyEdit(browser.genome().gene(1), edited);
        QCOMPARE(Cell(view, 1, 2), QStringLiteral("AB 02 03 04 05 06 07 02 "));
    }

    // Each row gives the version, the type radio to click (empty means none) and the labels
    // expected on the visible type and sub type radios.
    void radiosShowWhatTheVersionKnows_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("typeLabels");
        QTest::addColumn<QStringList>("subtypeLabels");

        // V2 knows four types. Under the reset type 00 (brain) the sub type group shows two
        // radios.
        QTest::newRow("V2 brain") << 2 << QString()
                                  << QStringList{"00 brain", "01 biochemistry", "02 creature",
                                                 "03 body"}
                                  << QStringList{"00 lobes", "01 organ"};
        QTest::newRow("V1 brain") << 1 << QString()
                                  << QStringList{"00 brain", "01 biochemistry", "02 creature"}
                                  << QStringList{"00 lobes"};
        // Clicking type 2 under V1 makes the sub type radios show the creature type's seven
        // labels.
        QTest::newRow("V1 creature")
            << 1 << QStringLiteral("type2")
            << QStringList{"00 brain", "01 biochemistry", "02 creature"}
            << QStringList{"00 stimuli", "01 genus",     "02 apprearance", "03 poses",
                           "04 gaits",   "05 instincts", "06 pigments"};
    }

    // The radios of the types and sub types the version has show their labels; the others are
    // hidden. The first of each is checked after a reset.
    void radiosShowWhatTheVersionKnows()
    {
        QFETCH(int, version);
        QFETCH(QString, type);
        QFETCH(QStringList, typeLabels);
        QFETCH(QStringList, subtypeLabels);
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(static_cast<GenomeVersion>(version), FilterGenes());
        if (!type.isEmpty())
            Click(browser.list(), type.toLatin1().constData());
        // Looks up radios by name, prefix plus code, from 0 up to count, and keeps the text of the
        // visible ones only, in code order.
        const auto visibleLabels = [&](const char* prefix, int count) {
            QStringList labels;
            for (int code = 0; code < count; ++code) {
                QAbstractButton* radio = Button(browser.list(), QStringLiteral("%1%2")
                                                                    .arg(QLatin1String(prefix))
                                                                    .arg(code)
                                                                    .toLatin1()
                                                                    .constData());
                if (radio->isVisible())
                    labels << radio->text();
            }
            return labels;
        };
        QCOMPARE(visibleLabels("type", 4), typeLabels);
        QCOMPARE(visibleLabels("subtype", 8), subtypeLabels);
        // Clicking "type2" keeps it checked; with no click the reset leaves "type0" checked.
        QVERIFY(Button(browser.list(), type.isEmpty() ? "type0" : "type2")->isChecked());
        QVERIFY(Button(browser.list(), "subtype0")->isChecked());
        QVERIFY(Button(browser.list(), "sex0")->isChecked());
        QVERIFY(Button(browser.list(), "stage0")->isChecked());
        // The panel also names the version of the genome that is open.
        QCOMPARE(LabelText(browser.list(), "genomeVersion"),
                 version == 1 ? QStringLiteral("Vivacules 1") : QStringLiteral("Vivacules 2"));
    }

    // Every showing starts again from the first type and sub type.
    void showingResetsTheFilters()
    {
        // Non-default type and stage choices are made first so that the reset after showing the
        // view again can be seen.
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        Click(browser.list(), "type1");
        Click(browser.list(), "stageAll");
        // Going to the file order view and back counts as a new showing of the type list.
        TriggerMenu(browser.window(), command::ListByFileOrder);
        TriggerMenu(browser.window(), command::ListByGeneType);
        QCOMPARE(ListedGenes(*browser.listView()), QStringList{"00 00 00"});
        QVERIFY(Button(browser.list(), "stage0")->isChecked());
        QVERIFY(!Button(browser.list(), "stageAll")->isChecked());
        QVERIFY(!Button(browser.list(), "type1")->isChecked());
    }

    // The flag choices list every gene that has the flag, whatever the hidden choices say.
    void flagFiltersListEveryMarkedGene()
    {
        // "stageAll" and "sexAll" are needed first so that receptors 03 and 04 are listed and can
        // be selected.
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        Click(browser.list(), "type1");
        Click(browser.list(), "stageAll");
        Click(browser.list(), "sexAll");
        QCOMPARE(ListedGenes(*browser.listView()),
                 (QStringList{"01 00 01", "01 00 02", "01 00 03", "01 00 04"}));
        // Rows 2 and 3 are 01 00 03 and 01 00 04 in the sorted list.
        SelectRows(browser, {2, 3}); // active since 7, and male
        QCOMPARE(StatusPicture(*browser.listView(), 2), 8);
        // The stage and sex choices then go back to choices that would leave both genes out, to
        // show that the flag choices below ignore them.
        Click(browser.list(), "stage0");
        Click(browser.list(), "sex0");

        // "subtypeSelected" lists the selected genes of the chosen type and hides the sex and
        // stage groups.
        Click(browser.list(), "subtypeSelected");
        QCOMPARE(ListedGenes(*browser.listView()), (QStringList{"01 00 03", "01 00 04"}));
        QCOMPARE(VisibleGroups(browser.list()), (QStringList{"geneTypeGroup", "subtypeGroup"}));

        Click(browser.list(), "typeSelected");
        QCOMPARE(ListedGenes(*browser.listView()), (QStringList{"01 00 03", "01 00 04"}));
        QCOMPARE(VisibleGroups(browser.list()), QStringList{"geneTypeGroup"});
        QVERIFY(Button(browser.list(), "exportSelected")->isEnabled());
        // Selecting genes does not mark the document modified.
        QVERIFY(!browser.document().isModified());
    }

    // "Select" under "found" keeps the row; "Deselect" under "selected" drops it.
    void selectAndDeselectFollowTheFilter()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        // A search that finds the first and the fifth gene.
        const auto genes = FilterGenes();
        // The search genome holds copies of chain genes 0 and 4, and searchGenes marks the
        // genome's matching genes as found.
        const auto stored = hw::test::MakeGenome(kGenomeV2, {genes[0], genes[4]});
        QVERIFY(browser.document().searchGenes(*stored).ok());
        QVERIFY(browser.genome().gene(0).found && browser.genome().gene(4).found);
        Click(browser.list(), "typeFound");
        // Sorted by type, 01 00 02 is listed before 03 00 00, although both come from the chain.
        QCOMPARE(ListedGenes(*browser.listView()), (QStringList{"01 00 02", "03 00 00"}));
        QVERIFY(!Button(browser.list(), "exportSelected")->isEnabled());
        ClickRow(*browser.listView(), 1);
        Click(browser.list(), "selectGene");
        QCOMPARE(ListedGenes(*browser.listView()), (QStringList{"01 00 02", "03 00 00"}));
        // Under "found" the selected gene stays listed; its picture is expected to read 8 + 1,
        // where Select alone gives 8 elsewhere.
        QCOMPARE(StatusPicture(*browser.listView(), 1), 8 + 1);
        QCOMPARE(browser.listView()->selectedRow(), 1);
        QVERIFY(Button(browser.list(), "exportSelected")->isEnabled());
        Click(browser.list(), "selectAll");
        QCOMPARE(StatusPicture(*browser.listView(), 0), 8 + 1);

        // Both genes are selected now, so "typeSelected" lists the same two rows.
        Click(browser.list(), "typeSelected");
        QCOMPARE(ListedGenes(*browser.listView()), (QStringList{"01 00 02", "03 00 00"}));
        ClickRow(*browser.listView(), 1);
        // Deselecting under "selected" takes the row out of the list at once, and the count label
        // follows.
        Click(browser.list(), "deselectGene");
        QCOMPARE(ListedGenes(*browser.listView()), QStringList{"01 00 02"});
        QCOMPARE(LabelText(browser.list(), "genesInCategory"), QStringLiteral("1"));
        QVERIFY(Button(browser.list(), "exportSelected")->isEnabled());
        Click(browser.list(), "deselectAll");
        QCOMPARE(ListedGenes(*browser.listView()), QStringList{});
        // With nothing listed and nothing selected, only "import" stays enabled.
        QCOMPARE(EnabledButtons(browser.list()), QStringList{"import"});
        QVERIFY(!browser.document().isModified());
        QCOMPARE(browser.genome().selectedCount(), 0u);
    }

    // An edit that takes the gene out of the filter removes its row; the row below takes the
    // selection, and nothing is selected after the last row.
    void editThatLeavesTheFilterRemovesTheRow_data()
    {
        // Each row gives the row to edit, the rows left afterwards, the row then selected (-1 for
        // none) and the status bar text expected.
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("statusBar");
        // Editing row 0 (01 00 01) to active since 1 moves it out of stage 0. 01 00 02 moves up to
        // row 0, takes the selection and names itself in the status bar.
        QTest::newRow("first row")
            << 0 << QStringList{"01 00 02"} << 0
            << QStringLiteral("01 biochemistry / 00 receptors / 02 drive - need for pleasure");
        // Editing the last row leaves nothing below it, so nothing is selected and the status bar
        // is empty.
        QTest::newRow("last row") << 1 << QStringList{"01 00 01"} << -1 << QString();
    }

    void editThatLeavesTheFilterRemovesTheRow()
    {
        QFETCH(int, row);
        QFETCH(QStringList, listed);
        QFETCH(int, selected);
        QFETCH(QString, statusBar);
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        // "HexEditAlways" makes "editGene" open the dialog that holds the "headerBytes" control
        // which SetHeaderByte drives.
        TriggerMenu(browser.window(), command::HexEditAlways);
        Click(browser.list(), "type1");
        // The pointer is taken before the edit. Rows are the genome's own records, so it still
        // shows the edited gene afterwards.
        const GeneRecord* gene = browser.listView()->gene(row);
        ClickRow(*browser.listView(), row);

        ScopedModalDriver driver;
        driver.then(SetHeaderByte(kActiveSinceByte, 1));
        Click(browser.list(), "editGene");
        // A pending count of zero shows that the editor opened and the queued step ran.
        QCOMPARE(driver.pending(), 0u);
        QCOMPARE(gene->activeSince(), 1);
        QVERIFY(gene->modified);
        QVERIFY(browser.document().isModified());
        QCOMPARE(ListedGenes(*browser.listView()), listed);
        QCOMPARE(browser.listView()->selectedRow(), selected);
        QCOMPARE(browser.window().statusBarText(), statusBar);
    }

    // An edit that keeps the gene in the filter rewrites its row in place; undo brings the old
    // bytes back and selects the gene again.
    void editRewritesTheRowAndUndoRestoresIt()
    {
        // The edited gene keeps its stage and sex, so its row stays in place.
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        TriggerMenu(browser.window(), command::HexEditAlways);
        Click(browser.list(), "type1");
        GeneView& view = *browser.listView();
        ClickRow(view, 1);
        const QString before = Cell(view, 1, 1);
        // Header cell layout: "gene ", then type, sub type, number and the following header bytes
        // as hex.
        QCOMPARE(before, QStringLiteral("gene 01 00 02 00 00 00 00"));

        ScopedModalDriver driver;
        driver.then(SetHeaderByte(kFlagsByte, 0x03));
        // A double click on the row's header cell opens the editor, as "Edit gene" does.
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                           view.visualRect(view.model()->index(1, 1)).center());
        // The editor's title names the type and sub type of the gene.
        QCOMPARE(driver.titles(), QStringList{"01 biochemistry / 00 receptors"});
        QCOMPARE(Cell(view, 1, 1), QStringLiteral("gene 01 00 02 00 00 03 00"));
        QCOMPARE(StatusPicture(view, 1), 4);
        // The row is rewritten in place, and it is expected to show picture 4.
        QCOMPARE(view.selectedRow(), 1);

        // The selection is moved to row 0 first, to show that undo itself selects the restored
        // gene again.
        ClickRow(view, 0);
        browser.document().history().undo();
        QCOMPARE(Cell(view, 1, 1), before);
        QCOMPARE(StatusPicture(view, 1), 0);
        QCOMPARE(view.selectedRow(), 1);
        // Undo goes back to the state as opened, so the document is no longer modified.
        QVERIFY(!browser.document().isModified());
    }

    // An editor closed without a change changes nothing and marks nothing.
    void editWithoutChangeMarksNothing()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        TriggerMenu(browser.window(), command::HexEditAlways);
        Click(browser.list(), "type1");
        ScopedModalDriver driver;
        // OK with the header unchanged: the gene must keep picture 0 and the document must stay
        // unmodified.
        driver.then([](QDialog& dialog) { dialog.accept(); });
        Click(browser.list(), "editGene");
        QCOMPARE(driver.pending(), 0u);
        QCOMPARE(StatusPicture(*browser.listView(), 0), 0);
        QVERIFY(!browser.document().isModified());
    }

    // With "type1" and "stageAll" three receptors are listed: 01 00 01, 01 00 02 and 01 00 03.
    void deleteKeepsTheRowIndex_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("selected");
        // After a delete the selection keeps its row number where a row is still there.
        QTest::newRow("first") << 0 << QStringList{"01 00 02", "01 00 03"} << 0;
        QTest::newRow("middle") << 1 << QStringList{"01 00 01", "01 00 03"} << 1;
        // When the last of the three is deleted, row 0 is the one selected.
        QTest::newRow("last: row 0 stays") << 2 << QStringList{"01 00 01", "01 00 02"} << 0;
    }

    void deleteKeepsTheRowIndex()
    {
        QFETCH(int, row);
        QFETCH(QStringList, listed);
        QFETCH(int, selected);
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        Click(browser.list(), "type1");
        Click(browser.list(), "stageAll");
        ClickRow(*browser.listView(), row);
        // Delete acts at once: no question is asked and the chain drops from ten genes to nine.
        Click(browser.list(), "deleteGene");
        QCOMPARE(ListedGenes(*browser.listView()), listed);
        QCOMPARE(browser.listView()->selectedRow(), selected);
        QCOMPARE(browser.genome().geneCount(), 9u);
        QCOMPARE(LabelText(browser.list(), "totalGenes"), QStringLiteral("9"));
        QVERIFY(browser.document().isModified());
        QVERIFY(dialogs.shown().isEmpty()); // no question asked
    }

    // "New gene" and "Copy gene": a free number is chosen, the editor opens in advanced mode,
    // and only OK adds the gene, at the end of the chain and marked injected.
    void newAndCopyAddOnlyWhenConfirmed_data()
    {
        // Each row gives the button, whether the editor is confirmed and the receptors then
        // listed.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("listed");
        // The first free number for a receptor is 00, so an added gene is listed first, before 01
        // and 02.
        QTest::newRow("new, OK") << QStringLiteral("newGene") << true
                                 << QStringList{"01 00 00", "01 00 01", "01 00 02"};
        QTest::newRow("new, Cancel")
            << QStringLiteral("newGene") << false << QStringList{"01 00 01", "01 00 02"};
        QTest::newRow("copy, OK") << QStringLiteral("copyGene") << true
                                  << QStringList{"01 00 00", "01 00 01", "01 00 02"};
        QTest::newRow("copy, Cancel")
            << QStringLiteral("copyGene") << false << QStringList{"01 00 01", "01 00 02"};
    }

    void newAndCopyAddOnlyWhenConfirmed()
    {
        QFETCH(QString, button);
        QFETCH(bool, confirm);
        QFETCH(QStringList, listed);
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        Click(browser.list(), "type1");
        ClickRow(*browser.listView(), 0); // receptor 01, the copy's source

        ScopedModalDriver driver;
        bool advanced = false;
        // The first dialog picks the number; accepting it takes the offered first free number.
        driver.then([](QDialog& dialog) { dialog.accept(); }); // the first free number: 00
        driver.then([&](QDialog& dialog) {
            // The second dialog is the gene editor. Its "advancedMode" box is read before the
            // dialog closes, to check that it opened in advanced mode.
            advanced = dialog.findChild<QCheckBox*>(QStringLiteral("advancedMode"))->isChecked();
            confirm ? dialog.accept() : dialog.reject();
        });
        Click(browser.list(), button.toLatin1().constData());
        QCOMPARE(driver.pending(), 0u);
        QVERIFY(driver.problems().isEmpty());
        QVERIFY(advanced);
        QCOMPARE(ListedGenes(*browser.listView()), listed);
        QCOMPARE(browser.genome().geneCount(), confirm ? 11u : 10u);
        QCOMPARE(browser.document().isModified(), confirm);
        if (!confirm)
            return;
        // Added genes go to the end of the chain, index 10 of 11.
        const GeneRecord& added = browser.genome().gene(10);
        // The added gene, listed in row 0, is expected to show picture 2.
        QCOMPARE(StatusPicture(*browser.listView(), 0), 2);
        QCOMPARE(browser.document().history().undoText(), button == QStringLiteral("newGene")
                                                              ? QStringLiteral("New gene")
                                                              : QStringLiteral("Copy gene"));
        // A new gene gets eight zero data bytes. A copy takes the data of receptor 01, the source
        // row chosen above.
        const Bytes expectedData =
            button == QStringLiteral("newGene") ? Bytes(8, 0) : Bytes{1, 2, 3, 4, 5, 6, 7, 2};
        QCOMPARE(added.data, expectedData);
    }

    // A copy takes the header bytes after the number and as many data bytes as the source has.
    void copyOfAShortGeneKeepsTheRestZero()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        // The one gene has only three data bytes and non-zero active since, flags and mutation
        // rate bytes.
        browser.open(kGenomeV2, {{1, 0, 1, {7, 8, 9}, 3, 0x10, 0x40}});
        // The type, stage and sex radios are set so that this one gene is listed and row 0 is the
        // copy's source.
        Click(browser.list(), "type1");
        Click(browser.list(), "stage3");
        Click(browser.list(), "sex2");
        ScopedModalDriver driver;
        driver.then([](QDialog& dialog) { dialog.accept(); });
        driver.then([](QDialog& dialog) { dialog.accept(); });
        Click(browser.list(), "copyGene");
        QCOMPARE(driver.pending(), 0u);
        QCOMPARE(browser.genome().geneCount(), 2u);
        const GeneRecord& copy = browser.genome().gene(1);
        // The copy takes the source's three data bytes and fills the eight-byte data with zeros.
        QCOMPARE(copy.data, (Bytes{7, 8, 9, 0, 0, 0, 0, 0}));
        // The number comes from the number dialog, the first free one (0), not from the source's
        // 1.
        QCOMPARE(copy.id(), 0);
        QCOMPARE(copy.activeSince(), 3);
        QCOMPARE(copy.flags(), 0x10);
        QCOMPARE(copy.mutationRate(), 0x40);
        QCOMPARE(ListedGenes(*browser.listView()), (QStringList{"01 00 00", "01 00 01"}));
    }

    void enablingRules_data()
    {
        // Each row gives whether a genome with genes is opened, the radios to click and the
        // buttons expected enabled.
        QTest::addColumn<bool>("withGenes");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("enabled");
        // An empty genome still allows "New gene" and "Import".
        QTest::newRow("no genes") << false << QStringList{} << QStringList{"newGene", "import"};
        // Under "any sub type", "New gene" has no sub type to give a gene and is disabled as well.
        QTest::newRow("no genes, any sub type")
            << false << QStringList{"subtypeAll"} << QStringList{"import"};
        // Genes but no selection: every button but "exportSelected".
        QTest::newRow("genes") << true << QStringList{}
                               << QStringList{"editGene",  "deleteGene",  "newGene",
                                              "copyGene",  "selectGene",  "deselectGene",
                                              "selectAll", "deselectAll", "import"};
        QTest::newRow("genes, every type")
            << true << QStringList{"typeAll"}
            << QStringList{"editGene",     "deleteGene", "copyGene",    "selectGene",
                           "deselectGene", "selectAll",  "deselectAll", "import"};
    }

    void enablingRules()
    {
        QFETCH(bool, withGenes);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, enabled);
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        if (withGenes)
            browser.open(kGenomeV2, FilterGenes());
        else
            TriggerMenu(browser.window(), command::NewV2);
        for (const QString& name : std::as_const(clicks))
            Click(browser.list(), name.toLatin1().constData());
        QCOMPARE(EnabledButtons(browser.list()), enabled);
        if (!withGenes) {
            // With no genes the category count is 0 and no gene is named in the status bar.
            QCOMPARE(LabelText(browser.list(), "genesInCategory"), QStringLiteral("0"));
            QCOMPARE(browser.window().statusBarText(), QString());
        }
    }

    // Export writes the selected genes in chain order; importing the file into the genome it
    // came from replaces them in place with identical copies marked injected.
    void exportThenImportIntoTheSameGenome()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        const auto genes = FilterGenes();
        browser.open(kGenomeV2, genes);
        Click(browser.list(), "type1");
        // Row 1 (receptor 02, chain 0) is selected before row 0 (receptor 01, chain 1), to show
        // that the export follows chain order and not the order of selection.
        SelectRows(browser, {1, 0}); // receptor 02 (chain 0), then receptor 01 (chain 1)
        // The bytes of the opened file are kept so that the later save can be compared with them.
        const auto bytesBefore = browser.readFile(browser.path(QStringLiteral("open.gen")));

        const QString exported = browser.path(QStringLiteral("two.gex"));
        dialogs.chooseFile(exported);
        Click(browser.list(), "exportSelected");
        QCOMPARE(dialogs.transcript(), QStringList{"save file"});
        QCOMPARE(dialogs.shown()[0].fileKind, FileKind::GeneExport);
        // The export must equal a V2 genome of chain genes 0 and 1 exactly.
        const auto expected = hw::test::GenomeBytes(kGenomeV2, {genes[0], genes[1]});
        QCOMPARE(browser.readFile(exported),
                 QByteArray(reinterpret_cast<const char*>(expected.data()),
                            static_cast<qsizetype>(expected.size())));
        // Export does not change the genome, so the document stays unmodified.
        QVERIFY(!browser.document().isModified());

        dialogs.clear();
        dialogs.chooseFile(exported);
        Click(browser.list(), "import");
        QCOMPARE(
            dialogs.transcript(),
            (QStringList{"open file", "Genes inserted: All inserted genes have been marked."}));
        QCOMPARE(dialogs.shown()[1].icon, MessageIcon::Information);
        // Import replaces the matching genes in place, so the count stays at ten.
        QCOMPARE(browser.genome().geneCount(), genes.size());
        QVERIFY(browser.document().isModified());
        // Both keep their selection and now carry the injected mark; the list was rebuilt.
        QCOMPARE(StatusPicture(*browser.listView(), 0), 8 + 2);
        QCOMPARE(StatusPicture(*browser.listView(), 1), 8 + 2);
        QCOMPARE(browser.listView()->selectedRow(), 0);

        TriggerMenu(browser.window(), command::Save);
        // Saving writes bytes equal to those opened, so the imported copies are byte for byte the
        // genes they replaced.
        QCOMPARE(browser.readFile(browser.path(QStringLiteral("open.gen"))), bytesBefore);
    }

    void exportAsksBeforeOverwriting_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("transcript");
        QTest::addColumn<bool>("written");
        // A No lets the user choose another file: here the user cancels the second dialog.
        QTest::addColumn<bool>("secondChoice");
        // The text of the question the test expects when the chosen export file exists.
        const QString question = QStringLiteral("Oops: The export file exists, overwrite ?");
        QTest::newRow("yes") << QList<int>{int(Answer::Yes)} << QStringList{"save file", question}
                             << true << false;
        // After No the save dialog comes back; the second file choice is empty, which ends the
        // export with nothing written.
        QTest::newRow("no, then cancel the dialog")
            << QList<int>{int(Answer::No)} << QStringList{"save file", question, "save file"}
            << false << true;
        QTest::newRow("cancel") << QList<int>{int(Answer::Cancel)}
                                << QStringList{"save file", question} << false << false;
    }

    void exportAsksBeforeOverwriting()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, transcript);
        QFETCH(bool, written);
        QFETCH(bool, secondChoice);
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        Click(browser.list(), "type1");
        SelectRows(browser, {0});
        // An earlier export: as far as its start shows, a genome's bytes.
        const QString existing =
            browser.writeBytes(QStringLiteral("old.gex"), {'d', 'n', 'a', '2', 'o', 'l', 'd'});
        dialogs.chooseFile(existing);
        if (secondChoice)
            dialogs.chooseFile(QString());
        for (int answer : std::as_const(answers))
            dialogs.answer(static_cast<Answer>(answer));
        Click(browser.list(), "exportSelected");
        QCOMPARE(dialogs.transcript(), transcript);
        // Entry 1 of the transcript is the overwrite question, asked with Yes, No and Cancel.
        QCOMPARE(dialogs.shown()[1].buttons, QuestionButtons::YesNoCancel);
        QCOMPARE(browser.readFile(existing) != QByteArray("dna2old"), written);
    }

    // A file of another kind under the chosen name (an egg here) is named for what it is, and
    // kept unless the user says otherwise.
    void exportOverAFileOfAnotherKindNamesBothKinds()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        Click(browser.list(), "type1");
        SelectRows(browser, {0});
        const QString egg = browser.writeBytes(QStringLiteral("clutch.gex"), {'e', 'g', 'g', 'f'});
        // Cancel is the scripted answer; the file must keep its four bytes.
        dialogs.chooseFile(egg).answer(Answer::Cancel);
        Click(browser.list(), "exportSelected");
        QCOMPARE(dialogs.transcript(),
                 (QStringList{QStringLiteral("save file"),
                              QStringLiteral("Oops: \"clutch.gex\" is an egg, not a gene export "
                                             "file. Replace it with a gene export file?")}));
        // For a file of another kind the question's default answer is No.
        QCOMPARE(dialogs.shown()[1].defaultAnswer, Answer::No);
        QCOMPARE(browser.readFile(egg), QByteArray("eggf"));
    }

    void importRefusesTheOtherVersion()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        const QString v1 =
            browser.writeGenome(QStringLiteral("v1.gex"), kGenomeV1, {{1, 0, 1, Bytes(8, 1)}});
        const auto before = hw::test::Snapshot(browser.genome());
        dialogs.chooseFile(v1);
        Click(browser.list(), "import");
        QCOMPARE(dialogs.transcript(),
                 (QStringList{"open file", "Error: Import file must be V2 genome!"}));
        // The refusal leaves every gene as it was and the document unmodified.
        QVERIFY(hw::test::Snapshot(browser.genome()) == before);
        QVERIFY(!browser.document().isModified());
    }

    // Selections live in the genes: they survive a switch to the other view and back.
    void switchingViewsKeepsSelections()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        Click(browser.list(), "type1");
        // Row 1 is receptor 02, which is gene 0 of the chain.
        SelectRows(browser, {1});
        TriggerMenu(browser.window(), command::ListByFileOrder);
        // In file order gene 0 is row 0, and it shows picture 8 there.
        QCOMPARE(StatusPicture(*browser.orderView(), 0), 8);
        TriggerMenu(browser.window(), command::ListByGeneType);
        Click(browser.list(), "typeSelected");
        QCOMPARE(ListedGenes(*browser.listView()), QStringList{"01 00 02"});
    }

    void statusBarNamesTheSelectedGene()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV2, FilterGenes());
        // Opening selects the first gene listed under the reset filters, the brain lobe, and names
        // it.
        QCOMPARE(browser.window().statusBarText(), QStringLiteral("00 brain / 00 lobes / 00 echo"));
        Click(browser.list(), "typeAll");
        // The names come in the sorted list's order; a part of a gene that the version does not
        // name reads "unknown".
        const QStringList expected{
            "00 brain / 00 lobes / 00 echo",
            "01 biochemistry / 00 receptors / 01 drive - pain",
            "01 biochemistry / 00 receptors / 02 drive - need for pleasure",
            "01 biochemistry / 04 initial concentration / 00 unknown",
            "01 biochemistry / 09 unknown / 00 unknown",
            "02 creature / 07 pigment bleed / 00 unknown",
            "03 body / 00 organs / 00 unknown",
            "05 unknown / 00 unknown / 00 unknown",
        };
        QStringList shown;
        for (int row = 0; row < browser.listView()->model()->rowCount(); ++row) {
            // Each click on a row selects it, and the status bar follows the row selected.
            ClickRow(*browser.listView(), row);
            shown << browser.window().statusBarText();
        }
        QCOMPARE(shown, expected);
    }
};

// QTEST_MAIN supplies main(), which runs each private slot in turn, once for each row of its _data
// slot.
QTEST_MAIN(GeneListPanelTest)
#include "GeneListPanelTest.moc"

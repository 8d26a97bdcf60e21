/*
 * Drives the lobe sheet dialog from end to end. Most tests build a V1 or V2 genome and a lobe
 * gene, then run the sheet through RunEdit with a list of handlers. The first handler gets the
 * sheet, and the next gets any State rule dialog the sheet opens. Afterwards they check the run's
 * record (confirmed, changed, problems, dialog titles) and the gene's bytes, while
 * ScriptedUserDialogs answers or records the message boxes a run raises. The checks cover round
 * trips on OK and Cancel, which byte each control writes and when, the General page's position and
 * size limits, rule editing, genes cut short, and real genome files.
 */
#include "LobeTestSupport.h"
#include "core/genome/GenomeFile.h"
#include "gui/controls/ByteSlider.h"
#include "gui/lobes/HexBuddyEdit.h"
#include "gui/lobes/StateRuleField.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;

namespace {

// Tab captions in the order the sheet shows them. okWithoutChangeKeepsEveryByte compares the tab
// bar against this list, and several tests walk it to bring up every page in turn.
const QStringList kPages = {"General",     "Cell body", "D0 growth",
                            "D0 dynamics", "D1 growth", "D1 dynamics"};
// General is the page a sheet is on when it opens, so controls on it can be read and stepped
// without a ShowPage call first.
const QString kGeneral = QStringLiteral("General");

// Turns the integer version column of data-driven rows into a GenomeVersion, so rows can be
// written as a plain 1 or 2.
GenomeVersion Version(int version)
{
    return static_cast<GenomeVersion>(version);
}

// Looks up a hex number field by page caption and object name through the shared On helper. Used
// for X, Y, Width, Height and the Minimum and Maximum fields of growth pages.
HexBuddyEdit* NumberField(QDialog& sheet, const QString& page, const QString& name)
{
    return On<HexBuddyEdit>(sheet, page, name);
}

// A step of the up-down arrows, from the keyboard as the user gives it.
void Step(HexBuddyEdit* field, int steps)
{
    // Sends one key press per step: Up for a positive count, Down for a negative one. Step(field,
    // -2) presses Down twice and Step(field, 0) presses nothing. Going through keys lets the field
    // apply its own wrap and limits, as a user's arrows would.
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(field, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
}

QString CheckedRadio(QWidget* group)
{
    // Searches every radio button below the group, nested ones included, and returns the caption
    // of the first checked one. An empty string means none is checked, which the tests expect for
    // bytes no button stands for.
    for (QRadioButton* button : group->findChildren<QRadioButton*>()) {
        if (button->isChecked())
            return button->text();
    }
    return QString();
}

// The n-th button with the given text on a page.
QPushButton* Button(QDialog& sheet, const QString& page, const QString& text, int occurrence)
{
    // seen counts only buttons whose text matches, because && skips the post-increment for other
    // texts. With occurrence 1, the second "if" button on the page is returned. With fewer matches
    // than occurrence + 1, the result is nullptr, which callers check.
    int seen = 0;
    for (QPushButton* button : sheet.findChild<QWidget*>(page)->findChildren<QPushButton*>()) {
        if (button->text() == text && seen++ == occurrence)
            return button;
    }
    return nullptr;
}

} // namespace

// Qt Test case for the lobe sheet. Each private slot runs as a test, and a slot with an _data twin
// runs once per row that twin adds, reading the row through QFETCH.
class LobeSheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Called once before any test slot, so whatever UseFixedLook sets up holds for every size
    // measurement and screenshot below.
    void initTestCase() { UseFixedLook(); }

    // Looking at every page and pressing OK changes nothing, bytes outside their controls'
    // ranges included.
    void okWithoutChangeKeepsEveryByte_data()
    {
        // Rows cross both genome versions with default data and with bytes outside their controls'
        // ranges. The check therefore also covers values the widgets themselves could not produce.
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("outOfRange");
        QTest::newRow("V1") << 1 << false;
        QTest::newRow("V2") << 2 << false;
        QTest::newRow("V1 bytes out of range") << 1 << true;
        QTest::newRow("V2 bytes out of range") << 2 << true;
    }

    void okWithoutChangeKeepsEveryByte()
    {
        QFETCH(int, version);
        QFETCH(bool, outOfRange);
        ScriptedUserDialogs dialogs;
        Genome genome(Version(version));
        Bytes data = LobeData(genome.version());
        // X 0 and Height 0 lie below the grid's first cell, while Y 49 and Width 70 lie past 48
        // and 64. Perception copy 3 and migration 7 match no radio button, winner 5 is neither 0
        // nor 1, and source lobe 20 has no name. Opening and pressing OK must keep all of them as
        // they are.
        if (outOfRange) {
            const LobeOffsets& at = OffsetsOf(genome.version());
            data[0] = 0;    // X
            data[1] = 0x31; // Y 49
            data[2] = 0x46; // Width 70
            data[3] = 0;    // Height
            data[4] = 3;    // perception copy
            data[at.winner] = 5;
            data[at.d0Growth + 9] = 7;    // migration
            data[at.d1Growth] = 20;       // source lobe
            data[at.d1Growth + 9] = 0xFF; // migration
        }
        auto gene = LobeGene(genome.version(), data);
        // A full copy of the record taken before the run, so afterwards both gene->data and
        // SameBytes can compare against the untouched original.
        const GeneRecord before = *gene;
        QStringList tabs;
        // The only handler visits every page, so a page that wrote its controls back on leaving
        // would show as a change. It also collects the tab captions before ThenOk ends the sheet
        // with OK.
        const EditRun run = RunEdit(genome, *gene, true, {ThenOk([&](QDialog& sheet) {
                                        for (const QString& page : kPages)
                                            QVERIFY(ShowPage(sheet, page) != nullptr);
                                        for (int i = 0; i < Tabs(sheet)->count(); ++i)
                                            tabs << Tabs(sheet)->tabText(i);
                                    })});
        // problems collects whatever RunEdit found amiss during the run. Joining the entries with
        // newlines puts all of them in one failure message.
        QVERIFY2(run.problems.isEmpty(), qPrintable(run.problems.join(u'\n')));
        // Exactly one dialog opened, the sheet with this title. No rule dialog or other window
        // appeared.
        QCOMPARE(run.dialogTitles, QStringList{"00 brain / 00 lobes"});
        QCOMPARE(tabs, kPages);
        QVERIFY(run.confirmed);
        // OK was pressed, yet nothing counts as changed, even with every page shown and bytes out
        // of range.
        QVERIFY(!run.changed);
        QCOMPARE(gene->data, before.data);
        QVERIFY(SameBytes(*gene, before));
        // No message box was raised. Full-length data never asks the length question seen in
        // shortGeneKeepsItsLength.
        QVERIFY(dialogs.shown().isEmpty());
    }

    // Changes are judged against the original bytes, not by whether a control was touched. X goes
    // up and back down, and Leakage rate goes to 200 and back, yet the run must report no change.
    void changeAndChangeBackIsNoChange()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = LobeGene(kGenomeV2);
        const GeneRecord before = *gene;
        const EditRun run = RunEdit(genome, *gene, true, {ThenOk([](QDialog& sheet) {
                                        Step(NumberField(sheet, kGeneral, QStringLiteral("X")), 1);
                                        ShowPage(sheet, QStringLiteral("Cell body"));
                                        auto* leakage =
                                            On<ByteSlider>(sheet, QStringLiteral("Cell body"),
                                                           QStringLiteral("Leakage rate"));
                                        const std::uint8_t old = leakage->value();
                                        leakage->setValue(200);
                                        // Leaving Cell body while the slider holds 200 writes 200
                                        // into the sheet's copy. Coming back and restoring the old
                                        // value must undo it on the next page change.
                                        ShowPage(sheet, QStringLiteral("D0 growth"));
                                        ShowPage(sheet, QStringLiteral("Cell body"));
                                        leakage->setValue(old);
                                        ShowPage(sheet, kGeneral);
                                        Step(NumberField(sheet, kGeneral, QStringLiteral("X")), -1);
                                    })});
        QVERIFY(run.confirmed);
        QVERIFY(!run.changed);
        QVERIFY(SameBytes(*gene, before));
    }

    // Cancel writes nothing, whatever the pages and a rule dialog put into the sheet's copy.
    void cancelAfterChangesOnSeveralPages_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("V1") << 1;
        QTest::newRow("V2") << 2;
    }

    // Cancel must discard every change made in the sheet's copy, including a rule already
    // confirmed in its own dialog.
    void cancelAfterChangesOnSeveralPages()
    {
        QFETCH(int, version);
        ScriptedUserDialogs dialogs;
        Genome genome(Version(version));
        auto gene = LobeGene(genome.version());
        const GeneRecord before = *gene;
        QString ruleText;
        const EditRun run = RunEdit(
            genome, *gene, true,
            {[&](QDialog& sheet) {
                 Step(NumberField(sheet, kGeneral, QStringLiteral("X")), 3);
                 On<QComboBox>(sheet, kGeneral, QStringLiteral("activeSince"))->setCurrentIndex(7);
                 ShowPage(sheet, QStringLiteral("Cell body"));
                 On<ByteSlider>(sheet, QStringLiteral("Cell body"),
                                QStringLiteral("Nominal threshold"))
                     ->setValue(3);
                 auto* rule = On<StateRuleField>(sheet, QStringLiteral("Cell body"),
                                                 QStringLiteral("Neurone state rule"));
                 // The click opens the modal State rule dialog, which the second handler in the
                 // list gets. ruleText is read once that dialog has closed with OK.
                 rule->button()->click();
                 ruleText = rule->text()->text();
                 ShowPage(sheet, QStringLiteral("D1 growth"));
                 On<QComboBox>(sheet, QStringLiteral("D1 growth"), QStringLiteral("Spread"))
                     ->setCurrentIndex(3);
                 ShowPage(sheet, QStringLiteral("D0 dynamics"));
                 sheet.reject();
             },
             ThenOk([](QDialog& rule) {
                 // Setting token 1 to 0x05 must show in the sheet's copy as the rule text asserted
                 // below. This proves the rule dialog's OK did write before the sheet was
                 // cancelled.
                 Choose(rule.findChild<QComboBox*>(QStringLiteral("token1")), 0x05);
             })});
        QVERIFY(run.problems.isEmpty());
        QCOMPARE(run.dialogTitles, (QStringList{"00 brain / 00 lobes", "Neurone state rule"}));
        // The two expected texts differ only in their second token: PLUS on V1, 128 on V2.
        QCOMPARE(ruleText, version == 1 ? QStringLiteral("chemical 0:PLUS:output:<end>")
                                        : QStringLiteral("chemical 0:128:output:<end>"));
        // Despite the written rule, the run is not confirmed, not changed, and the record is byte
        // for byte as before.
        QVERIFY(!run.confirmed);
        QVERIFY(!run.changed);
        QVERIFY(SameBytes(*gene, before));
    }

    // Each control writes its own byte: when its page is left, or on OK while it is on show.
    void controlsWriteTheirBytes_data()
    {
        // leavePage picks when the write happens. With true, General is shown again before OK,
        // which tests the write on leaving a page. With false, the page stays on show, so OK
        // itself must write it.
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("leavePage");

        // Offsets are byte indices into the gene data, and the same caption sits at a different
        // offset per version. For example, D1 sourceLobe is at 109 on V2.
        QTest::newRow("V1 threshold") << 1 << "Cell body"
                                      << "Nominal threshold" << 5 << true;
        QTest::newRow("V2 input gain") << 2 << "Cell body"
                                       << "Input gain lo-hi" << 8 << false;
        QTest::newRow("V1 D0 source") << 1 << "D0 growth"
                                      << "sourceLobe" << 18 << true;
        QTest::newRow("V2 D0 spread") << 2 << "D0 growth"
                                      << "Spread" << 25 << false;
        QTest::newRow("V1 D0 fanout") << 1 << "D0 growth"
                                      << "Fanout" << 22 << true;
        QTest::newRow("V2 D0 max strength") << 2 << "D0 growth"
                                            << "Max. strength" << 30 << true;
        QTest::newRow("V1 D0 relax susceptibility") << 1 << "D0 dynamics"
                                                    << "Relax susceptibility" << 28 << true;
        QTest::newRow("V2 D0 LTW gain rate") << 2 << "D0 dynamics"
                                             << "LTW Gain rate" << 34 << true;
        QTest::newRow("V1 D0 gain every") << 1 << "D0 dynamics"
                                          << "Gain every" << 31 << false;
        QTest::newRow("V2 D0 loose every") << 2 << "D0 dynamics"
                                           << "Loose every" << 48 << false;
        QTest::newRow("V1 D1 min LTW") << 1 << "D1 growth"
                                       << "Min. LTW" << 70 << true;
        QTest::newRow("V2 D1 source") << 2 << "D1 growth"
                                      << "sourceLobe" << 109 << true;
        QTest::newRow("V2 D1 min strength") << 2 << "D1 growth"
                                            << "Min. strength" << 116 << false;
        QTest::newRow("V1 D1 loose every") << 1 << "D1 dynamics"
                                           << "Loose every" << 87 << false;
        QTest::newRow("V2 D1 relax STW") << 2 << "D1 dynamics"
                                         << "Relax STW" << 120 << true;
        QTest::newRow("V2 D1 gain every") << 2 << "D1 dynamics"
                                          << "Gain every" << 122 << true;
    }

    void controlsWriteTheirBytes()
    {
        QFETCH(int, version);
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(int, offset);
        QFETCH(bool, leavePage);
        ScriptedUserDialogs dialogs;
        Genome genome(Version(version));
        auto gene = LobeGene(genome.version());
        Bytes expected = gene->data;
        // run.changed must come out true, so the byte at each row's offset must not already be
        // 0xA7. Every other byte must stay as loaded.
        expected[static_cast<std::size_t>(offset)] = 0xA7;
        // false is passed as RunEdit's third argument here, unlike in most tests. The rows only
        // rely on the named control writing its byte.
        const EditRun run = RunEdit(genome, *gene, false, {ThenOk([&](QDialog& sheet) {
                                        ShowPage(sheet, page);
                                        // A slider takes the value directly. For a list, the row
                                        // index is the byte, so index 0xA7 must store 0xA7. A name
                                        // that matches neither type fails the row.
                                        if (auto* slider = On<ByteSlider>(sheet, page, control))
                                            slider->setValue(0xA7);
                                        else if (auto* list = On<QComboBox>(sheet, page, control))
                                            list->setCurrentIndex(0xA7);
                                        else
                                            QFAIL("no such control");
                                        if (leavePage)
                                            ShowPage(sheet, kGeneral);
                                    })});
        QVERIFY(run.confirmed);
        QVERIFY(run.changed);
        // Only the control's own byte differs from the loaded data. Neighbouring bytes on the same
        // page are written back unchanged.
        QCOMPARE(gene->data, expected);
    }

    // Controls on a page the user never brought up are never read.
    void onlyPagesShownWrite()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        Bytes data = LobeData(kGenomeV2);
        // Winner 5 sits on Cell body, which is shown, but its box is never clicked. D1 migration 7
        // sits on a page that is never shown. Both must survive as they are.
        data[21] = 5;  // winner takes all
        data[118] = 7; // D1 migration
        auto gene = LobeGene(kGenomeV2, data);
        Bytes expected = data;
        // Only Nominal threshold at offset 5 on Cell body changes. General and Cell body are the
        // only pages brought up.
        expected[5] = 0x11;
        const EditRun run = RunEdit(
            genome, *gene, true, {ThenOk([](QDialog& sheet) {
                ShowPage(sheet, QStringLiteral("Cell body"));
                On<ByteSlider>(sheet, QStringLiteral("Cell body"),
                               QStringLiteral("Nominal threshold"))
                    ->setValue(0x11);
                ShowPage(sheet, kGeneral);
                // These D1 controls are set without showing their pages. Since those pages are
                // never read, 0x22, the radio choice and 0x33 must not reach the gene.
                On<ByteSlider>(sheet, QStringLiteral("D1 growth"), QStringLiteral("Fanout"))
                    ->setValue(0x22);
                On<QRadioButton>(sheet, QStringLiteral("D1 growth"),
                                 QStringLiteral("Dendrites do not migrate"))
                    ->setChecked(true);
                On<ByteSlider>(sheet, QStringLiteral("D1 dynamics"), QStringLiteral("Relax STW"))
                    ->setValue(0x33);
            })});
        QVERIFY(run.changed);
        QCOMPARE(gene->data, expected);
    }

    // The lobe must fit on the 64 x 48 grid: X and Y wrap and limit Width and Height.
    void positionAndSize_data()
    {
        // Each row loads X, Y, Width and Height, steps one field, and lists the four stored bytes,
        // the Width and Height maxima, and the neurone count text.
        QTest::addColumn<QList<int>>("bytes"); // X, Y, Width, Height
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QList<int>>("limits"); // largest Width and Height
        QTest::addColumn<QString>("count");

        using L = QList<int>;
        // The Width limit is 65 - X and the Height limit is 49 - Y. X 60 allows 5, so Width
        // stepped up from 5 wraps to 1, and the count is 1 x 1.
        QTest::newRow("X 60 allows width 5")
            << L{60, 1, 5, 1} << "Width" << 1 << L{60, 1, 1, 1} << L{5, 48} << "1 neurone(s)";
        // X 59 up becomes 60, with limit 65 - 60 = 5, so Width 6 is lowered to 5 and the count is
        // 5 x 2 = 10.
        QTest::newRow("X 59 up lowers width 6 to 5")
            << L{59, 1, 6, 2} << "X" << 1 << L{60, 1, 5, 2} << L{5, 48} << "10 neurone(s)";
        QTest::newRow("X 64 up wraps to 1")
            << L{64, 1, 1, 1} << "X" << 1 << L{1, 1, 1, 1} << L{64, 48} << "1 neurone(s)";
        QTest::newRow("width 1 down wraps to 64 at X 1")
            << L{1, 1, 1, 1} << "Width" << -1 << L{1, 1, 64, 1} << L{64, 48} << "64 neurone(s)";
        // Down from X 1 wraps to 64, whose limit is 1, so Width 10 drops to 1 and the count is 1 x
        // 3.
        QTest::newRow("X 1 down wraps to 64, width lowered to 1")
            << L{1, 1, 10, 3} << "X" << -1 << L{64, 1, 1, 3} << L{1, 48} << "3 neurone(s)";
        QTest::newRow("Y 48 allows height 1")
            << L{1, 48, 2, 1} << "Height" << 1 << L{1, 48, 2, 1} << L{64, 1} << "2 neurone(s)";
        QTest::newRow("Y 47 up lowers height")
            << L{1, 47, 2, 2} << "Y" << 1 << L{1, 48, 2, 1} << L{64, 1} << "2 neurone(s)";
        // Down from Y 1 wraps to 48, whose limit is 49 - 48 = 1, so Height 30 drops to 1.
        QTest::newRow("Y 1 down wraps to 48")
            << L{1, 1, 1, 30} << "Y" << -1 << L{1, 48, 1, 1} << L{64, 1} << "1 neurone(s)";
        QTest::newRow("16 x 12") << L{1, 1, 16, 11} << "Height" << 1 << L{1, 1, 16, 12} << L{64, 48}
                                 << "192 neurone(s)";
        // X 49 gives 65 - 49 = 16, so Width 17 is lowered. Y 20 gives 49 - 20 = 29, which Height
        // 29 already meets. The count is 16 x 29 = 464.
        QTest::newRow("X 48 up limits width, Y keeps height")
            << L{48, 20, 17, 29} << "X" << 1 << L{49, 20, 16, 29} << L{16, 29} << "464 neurone(s)";
    }

    void positionAndSize()
    {
        QFETCH(QList<int>, bytes);
        QFETCH(QString, field);
        QFETCH(int, steps);
        QFETCH(QList<int>, stored);
        QFETCH(QList<int>, limits);
        QFETCH(QString, count);
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV1);
        Bytes data = LobeData(kGenomeV1);
        // Only the first four bytes, X, Y, Width and Height, come from the row; the rest of the
        // default V1 data stays. expected takes the row's stored values the same way.
        std::copy(bytes.begin(), bytes.end(), data.begin());
        auto gene = LobeGene(kGenomeV1, data);
        Bytes expected = data;
        std::copy(stored.begin(), stored.end(), expected.begin());
        QString shownCount;
        QList<int> shownLimits;
        const EditRun run = RunEdit(
            genome, *gene, false, {ThenOk([&](QDialog& sheet) {
                // The count and maxima are read after the step, so they reflect any limit the step
                // applied to the other fields.
                Step(NumberField(sheet, kGeneral, field), steps);
                shownCount = On<QLabel>(sheet, kGeneral, QStringLiteral("neuroneCount"))->text();
                shownLimits = {NumberField(sheet, kGeneral, QStringLiteral("Width"))->maximum(),
                               NumberField(sheet, kGeneral, QStringLiteral("Height"))->maximum()};
            })});
        QCOMPARE(shownCount, count);
        QCOMPARE(shownLimits, limits);
        QCOMPARE(gene->data, expected);
    }

    // Two upper-case hex digits; a byte outside the field's range is shown and kept as it is.
    void numberFieldsShowTheirBytes_data()
    {
        // Each field shows two upper-case hex digits, so 26 reads 1A. The count multiplies Width
        // by Height as stored: 0x0A x 0x2F = 10 x 47 = 470. This holds even when Width 0x10 = 16
        // exceeds the 5 that X 60 would allow, and Height 0 gives 0.
        QTest::addColumn<QList<int>>("bytes"); // X, Y, Width, Height
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("count");
        QTest::newRow("X 26") << QList<int>{26, 1, 0x0A, 0x2F}
                              << QStringList{"1A", "01", "0A", "2F"} << "470 neurone(s)";
        QTest::newRow("out of range") << QList<int>{0, 0x31, 0x46, 0}
                                      << QStringList{"00", "31", "46", "00"} << "0 neurone(s)";
        QTest::newRow("width beyond X") << QList<int>{60, 40, 0x10, 0x0C}
                                        << QStringList{"3C", "28", "10", "0C"} << "192 neurone(s)";
    }

    void numberFieldsShowTheirBytes()
    {
        QFETCH(QList<int>, bytes);
        QFETCH(QStringList, texts);
        QFETCH(QString, count);
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        Bytes data = LobeData(kGenomeV2);
        std::copy(bytes.begin(), bytes.end(), data.begin());
        auto gene = LobeGene(kGenomeV2, data);
        QStringList shown;
        QString shownCount;
        const EditRun run = RunEdit(
            genome, *gene, true, {ThenOk([&](QDialog& sheet) {
                for (const char* name : {"X", "Y", "Width", "Height"})
                    shown << NumberField(sheet, kGeneral, QString::fromLatin1(name))->text();
                shownCount = On<QLabel>(sheet, kGeneral, QStringLiteral("neuroneCount"))->text();
            })});
        QCOMPARE(shown, texts);
        QCOMPARE(shownCount, count);
        // Merely opening the sheet on out-of-range bytes must neither clamp them nor count as a
        // change.
        QVERIFY(!run.changed);
        QCOMPARE(gene->data, data);
    }

    // The first step from a byte out of range lands on the nearest value in range, and X's
    // limit then applies to the kept width.
    void steppingAKeptByteBringsItIntoRange()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV1);
        Bytes data = LobeData(kGenomeV1);
        // X 0 is below the range and Width 70 is above 64. The fields keep both until the user
        // steps.
        data[0] = 0;    // X
        data[2] = 0x46; // Width 70
        auto gene = LobeGene(kGenomeV1, data);
        QStringList shown;
        const EditRun run = RunEdit(
            genome, *gene, true, {ThenOk([&](QDialog& sheet) {
                HexBuddyEdit* x = NumberField(sheet, kGeneral, QStringLiteral("X"));
                Step(x, 1);
                shown << x->text() << NumberField(sheet, kGeneral, QStringLiteral("Width"))->text();
                Step(x, 1);
                shown << x->text() << NumberField(sheet, kGeneral, QStringLiteral("Width"))->text();
            })});
        // The first Up from X 0 lands on 1, not 2, so the limit becomes 64 and the kept Width 70
        // shows as 40 hex. The second Up gives X 2, limit 63, and Width 3F.
        QCOMPARE(shown, (QStringList{"01", "40", "02", "3F"}));
        QVERIFY(run.changed);
        // Only the stepped values are stored: X 2 and Width 63.
        QCOMPARE(gene->data[0], 2);
        QCOMPARE(gene->data[2], 63);
    }

    // "Data copied to perception lobe ?": a byte no button stands for checks none and stays.
    void perceptionCopy_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("stored");
        // Per the rows, 0 checks "no", 1 is "yes" and 2 is "mutually exclusive". Byte 3 matches no
        // button, so nothing is checked and the byte stays 3 unless a button is clicked.
        QTest::newRow("no") << 0 << "no"
                            << "" << 0;
        QTest::newRow("3 checks none and stays") << 3 << ""
                                                 << "" << 3;
        QTest::newRow("3 then yes") << 3 << ""
                                    << "yes" << 1;
        QTest::newRow("yes then mutually exclusive") << 1 << "yes"
                                                     << "mutually exclusive" << 2;
    }

    void perceptionCopy()
    {
        QFETCH(int, byte);
        QFETCH(QString, checked);
        QFETCH(QString, click);
        QFETCH(int, stored);
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV1);
        Bytes data = LobeData(kGenomeV1);
        data[4] = static_cast<std::uint8_t>(byte);
        auto gene = LobeGene(kGenomeV1, data);
        QString shown;
        RunEdit(genome, *gene, true, {ThenOk([&](QDialog& sheet) {
                    auto* group = On<QWidget>(sheet, kGeneral,
                                              QStringLiteral("Data copied to perception lobe ?"));
                    // Read before any click, so the check reflects the loaded byte.
                    shown = CheckedRadio(group);
                    // An empty click column means look only. The radio is found by an object name
                    // equal to its caption.
                    if (!click.isEmpty())
                        group->findChild<QRadioButton*>(click)->click();
                })});
        QCOMPARE(shown, checked);
        QCOMPARE(gene->data[4], stored);
    }

    // "Winner takes all" writes 1 or 0 once the user changes it; untouched, its byte stays.
    void winnerTakesAll_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("byte");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("stored");
        // 5 shows checked and 0 unchecked. An untouched box keeps 5, one click writes 0, and two
        // clicks write 1 even though the box ends where it began.
        QTest::newRow("V1 5 untouched") << 1 << 5 << true << 0 << 5;
        QTest::newRow("V1 5 unchecked") << 1 << 5 << true << 1 << 0;
        QTest::newRow("V2 0 checked") << 2 << 0 << false << 1 << 1;
        QTest::newRow("V2 5 unchecked and checked") << 2 << 5 << true << 2 << 1;
    }

    void winnerTakesAll()
    {
        QFETCH(int, version);
        QFETCH(int, byte);
        QFETCH(bool, checked);
        QFETCH(int, clicks);
        QFETCH(int, stored);
        ScriptedUserDialogs dialogs;
        Genome genome(Version(version));
        // The winner byte's offset differs per version, so it comes from OffsetsOf instead of a
        // literal.
        const std::size_t offset = OffsetsOf(genome.version()).winner;
        Bytes data = LobeData(genome.version());
        data[offset] = static_cast<std::uint8_t>(byte);
        auto gene = LobeGene(genome.version(), data);
        bool shown = false;
        RunEdit(genome, *gene, true, {ThenOk([&](QDialog& sheet) {
                    ShowPage(sheet, QStringLiteral("Cell body"));
                    auto* box = On<QCheckBox>(sheet, QStringLiteral("Cell body"),
                                              QStringLiteral("Winner takes all"));
                    shown = box->isChecked();
                    for (int i = 0; i < clicks; ++i)
                        box->click();
                })});
        QCOMPARE(shown, checked);
        QCOMPARE(gene->data[offset], stored);
    }

    void unusedFlagsAreOff()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV1);
        auto gene = LobeGene(kGenomeV1);
        RunEdit(genome, *gene, true, {ThenOk([](QDialog& sheet) {
                    // Flags 2 to 4 must each exist on Cell body, be disabled, and show unchecked
                    // on the default V1 data.
                    for (int flag = 2; flag <= 4; ++flag) {
                        auto* box = On<QCheckBox>(sheet, QStringLiteral("Cell body"),
                                                  QStringLiteral("unused flag %1").arg(flag));
                        QVERIFY(box != nullptr);
                        QVERIFY(!box->isEnabled());
                        QVERIFY(!box->isChecked());
                    }
                })});
    }

    // Source lobe 20 has no name; "Minimum #" and "Maximum #" wrap at 00 and FF and do not
    // limit each other; a migration byte no button stands for stays.
    void growthPage_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("block");
        // block is the first byte of the page's growth block. Below, +0 holds the source lobe, +1
        // Minimum #, +2 Maximum # and +9 migration.
        QTest::newRow("V1 D0") << 1 << "D0 growth" << 18;
        QTest::newRow("V2 D1") << 2 << "D1 growth" << 109;
    }

    void growthPage()
    {
        QFETCH(int, version);
        QFETCH(QString, page);
        QFETCH(int, block);
        ScriptedUserDialogs dialogs;
        Genome genome(Version(version));
        Bytes data = LobeData(genome.version());
        const auto at = [block](int i) { return static_cast<std::size_t>(block + i); };
        data[at(0)] = 20;   // source lobe
        data[at(1)] = 0xFF; // Minimum #
        data[at(2)] = 0x05; // Maximum #
        data[at(9)] = 7;    // migration
        auto gene = LobeGene(genome.version(), data);
        Bytes expected = data;
        // Up from FF wraps to 00, and two Downs from 05 give 03. Minimum started above Maximum,
        // yet neither was pulled toward the other.
        expected[at(1)] = 0x00;
        expected[at(2)] = 0x03;
        QStringList shown;
        RunEdit(genome, *gene, true, {ThenOk([&](QDialog& sheet) {
                    ShowPage(sheet, page);
                    HexBuddyEdit* minimum = NumberField(sheet, page, QStringLiteral("Minimum #"));
                    HexBuddyEdit* maximum = NumberField(sheet, page, QStringLiteral("Maximum #"));
                    shown << On<QComboBox>(sheet, page, QStringLiteral("sourceLobe"))->currentText()
                          << minimum->text() << maximum->text()
                          << CheckedRadio(
                                 On<QWidget>(sheet, page, QStringLiteral("Migration rules")));
                    Step(minimum, 1);
                    Step(maximum, -2);
                    shown << minimum->text() << maximum->text();
                    // Leaving the page writes its fields into the copy, and the sheet's OK then
                    // passes them to the gene.
                    ShowPage(sheet, kGeneral);
                })});
        // Source 20 shows as 14 hex with "unknown". Migration 7 checks no radio, so its text is
        // empty. The last two entries are the stepped values.
        QCOMPARE(shown, (QStringList{"14 unknown", "FF", "05", "", "00", "03"}));
        QCOMPARE(gene->data, expected);
    }

    // Every rule button opens the State rule dialog with its title, on its own bytes; Cancel
    // there changes nothing.
    void ruleButtonsOpenTheirRules_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("offset");

        QTest::newRow("V1 neurone") << 1 << "Cell body"
                                    << "Edit" << 0 << "Neurone state rule" << 9;
        QTest::newRow("V1 D0 gain every") << 1 << "D0 dynamics"
                                          << "if" << 0 << "D0 Gain every state rule" << 32;
        QTest::newRow("V1 D0 loose every") << 1 << "D0 dynamics"
                                           << "if" << 1 << "D0 Loose every state rule" << 41;
        QTest::newRow("V1 D1 susceptibility")
            << 1 << "D1 dynamics"
            << "Susceptibility" << 0 << "D1 Susceptibility state rule" << 96;
        QTest::newRow("V1 D1 reinforcement")
            << 1 << "D1 dynamics"
            << "Reinforcement" << 0 << "D1 Reinforcement state rule" << 104;
        QTest::newRow("V2 neurone") << 2 << "Cell body"
                                    << "Edit" << 0 << "Neurone state rule" << 9;
        QTest::newRow("V2 D0 reinforcement")
            << 2 << "D0 dynamics"
            << "Reinforcement" << 0 << "D0 Reinforcement state rule" << 73;
        QTest::newRow("V2 D0 forward") << 2 << "D0 dynamics"
                                       << "Forward" << 0 << "D0 forward state rule" << 85;
        QTest::newRow("V2 D0 backward") << 2 << "D0 dynamics"
                                        << "Backward" << 0 << "D0 backward state rule" << 97;
        QTest::newRow("V2 D1 gain every") << 2 << "D1 dynamics"
                                          << "if" << 0 << "D1 Gain every state rule" << 123;
        QTest::newRow("V2 D1 loose every") << 2 << "D1 dynamics"
                                           << "if" << 1 << "D1 Loose every state rule" << 136;
        QTest::newRow("V2 D1 susceptibility")
            << 2 << "D1 dynamics"
            << "Susceptibility" << 0 << "D1 Susceptibility state rule" << 148;
        QTest::newRow("V2 D1 forward") << 2 << "D1 dynamics"
                                       << "Forward" << 0 << "D1 forward state rule" << 172;
        QTest::newRow("V2 D1 backward") << 2 << "D1 dynamics"
                                        << "Backward" << 0 << "D1 backward state rule" << 184;
    }

    void ruleButtonsOpenTheirRules()
    {
        QFETCH(int, version);
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(int, occurrence);
        QFETCH(QString, title);
        QFETCH(int, offset);
        ScriptedUserDialogs dialogs;
        Genome genome(Version(version));
        // length is the number of bytes in one rule for the version. The rule dialog must show
        // exactly that many token lists.
        const std::size_t length = OffsetsOf(genome.version()).rule;
        Bytes data = LobeData(genome.version());
        // A rule no other rule of the gene has: strength:thres, then tokens up to the last byte.
        std::fill_n(data.begin() + offset, length, 0x0B);
        // The first byte is 0x15 and the rest are 0x0B, so the rule reads "strength" followed by
        // length - 1 copies of ":thres".
        data[static_cast<std::size_t>(offset)] = 0x15;
        auto gene = LobeGene(genome.version(), data);
        const GeneRecord before = *gene;
        QString textBefore;
        QString textAfter;
        QStringList tokens;
        const EditRun run =
            RunEdit(genome, *gene, true,
                    {ThenOk([&](QDialog& sheet) {
                         ShowPage(sheet, page);
                         // occurrence tells apart the two "if" buttons on a dynamics page: 0 opens
                         // Gain every and 1 opens Loose every, as the rows' titles show.
                         QPushButton* edit = Button(sheet, page, button, occurrence);
                         QVERIFY(edit != nullptr);
                         // The clicked button's parent is taken as its StateRuleField, whose text
                         // line is read before and after the dialog.
                         auto* field = qobject_cast<StateRuleField*>(edit->parentWidget());
                         textBefore = field->text()->text();
                         edit->click();
                         textAfter = field->text()->text();
                     }),
                     [&](QDialog& rule) {
                         // Collects every token list's text, then changes token 1 and rejects. A
                         // rejected edit must leave the field text, the run and the gene
                         // untouched.
                         for (QComboBox* token : rule.findChildren<QComboBox*>())
                             tokens << token->currentText();
                         Choose(rule.findChild<QComboBox*>(QStringLiteral("token1")), 0x01);
                         rule.reject();
                     }});
        QVERIFY(run.problems.isEmpty());
        QCOMPARE(run.dialogTitles, (QStringList{"00 brain / 00 lobes", title}));
        // Each token list shows the byte in hex, a dash and its name: "15 - strength" first and
        // "0B - thres" last.
        QCOMPARE(tokens.size(), qsizetype(length));
        QCOMPARE(tokens.first(), QStringLiteral("15 - strength"));
        QCOMPARE(tokens.last(), QStringLiteral("0B - thres"));
        QCOMPARE(textBefore, QStringLiteral("strength") +
                                 QStringLiteral(":thres").repeated(qsizetype(length) - 1));
        QCOMPARE(textAfter, textBefore);
        QVERIFY(!run.changed);
        QVERIFY(SameBytes(*gene, before));
    }

    // OK in the State rule dialog writes the rule into the sheet's copy and shows its new text;
    // the gene gets it with the sheet's OK.
    void ruleEditShowsTheNewText_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("offset");
        QTest::newRow("V2 D0 forward") << 2 << "D0 dynamics"
                                       << "D0 forward state rule" << 85;
        QTest::newRow("V1 neurone") << 1 << "Cell body"
                                    << "Neurone state rule" << 9;
        QTest::newRow("V1 D1 loose every") << 1 << "D1 dynamics"
                                           << "D1 Loose every state rule" << 88;
    }

    void ruleEditShowsTheNewText()
    {
        QFETCH(int, version);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(int, offset);
        ScriptedUserDialogs dialogs;
        Genome genome(Version(version));
        const std::size_t length = OffsetsOf(genome.version()).rule;
        auto gene = LobeGene(genome.version());
        Bytes expected = gene->data;
        // The expected rule is zero except for its first three bytes, 0x0B, 0x17 and 0x01.
        // Choosing 0x00 for token 4 must leave every byte after the third at zero, which the text
        // shows as <end>.
        std::fill_n(expected.begin() + offset, length, 0);
        expected[static_cast<std::size_t>(offset)] = 0x0B;
        expected[static_cast<std::size_t>(offset) + 1] = 0x17;
        expected[static_cast<std::size_t>(offset) + 2] = 0x01;
        QString textBefore;
        QString textAfter;
        const EditRun run =
            RunEdit(genome, *gene, true,
                    {ThenOk([&](QDialog& sheet) {
                         ShowPage(sheet, page);
                         auto* field = On<StateRuleField>(sheet, page, title);
                         textBefore = field->text()->text();
                         field->button()->click();
                         // Read as soon as the rule dialog closes, before the sheet's OK, so the
                         // new text must come from the sheet's own copy.
                         textAfter = field->text()->text();
                     }),
                     ThenOk([](QDialog& rule) {
                         const auto token = [&rule](int i) {
                             return rule.findChild<QComboBox*>(QStringLiteral("token%1").arg(i));
                         };
                         Choose(token(1), 0x0B);
                         Choose(token(2), 0x17);
                         Choose(token(3), 0x01);
                         Choose(token(4), 0x00);
                     })});
        QVERIFY(run.problems.isEmpty());
        QVERIFY(textBefore != textAfter);
        QCOMPARE(textAfter, version == 1 ? QStringLiteral("thres:PLUS:0:<end>")
                                         : QStringLiteral("thres:128:0:<end>"));
        QVERIFY(run.changed);
        // The gene gets the new rule only through the sheet's OK. All other bytes stay as loaded.
        QCOMPARE(gene->data, expected);
    }

    // A V2 rule of twelve tokens is longer than its field: the field stays read-only and shows
    // the whole rule, in the line when it fits and in its tip always, also after an edit.
    void longRulesShowWhole_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("token");
        QTest::addColumn<QString>("name");
        QTest::newRow("D0 forward, thres") << "D0 dynamics"
                                           << "D0 forward state rule" << 85 << 0x0B << "thres";
        QTest::newRow("D1 backward, the longest token")
            << "D1 dynamics"
            << "D1 backward state rule" << 184 << 0x1D << "curr src leak in";
        QTest::newRow("D0 gain every") << "D0 dynamics"
                                       << "D0 Gain every state rule" << 36 << 0x13 << "STW";
    }

    void longRulesShowWhole()
    {
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(int, offset);
        QFETCH(int, token);
        QFETCH(QString, name);
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        Bytes data = LobeData(kGenomeV2);
        // All twelve V2 rule bytes take the row's token, so whole is its name twelve times joined
        // by colons. D1 backward uses the longest name, so the line cannot hold the rule.
        std::fill_n(data.begin() + offset, 12, static_cast<std::uint8_t>(token));
        auto gene = LobeGene(kGenomeV2, data);
        const QString whole = QStringList(12, name).join(QLatin1Char(':'));
        QString shownBefore;
        QString tipBefore;
        QString tipAfter;
        bool readOnly = false;
        RunEdit(genome, *gene, true,
                {ThenOk([&](QDialog& sheet) {
                     // Sized to its hint, so the field's width, and with it whether the whole rule
                     // fits, is the one the dialog opens with.
                     sheet.resize(sheet.sizeHint());
                     ShowPage(sheet, page);
                     QLineEdit* text = On<StateRuleField>(sheet, page, title)->text();
                     readOnly = text->isReadOnly();
                     shownBefore = text->text();
                     // The rule fits when its advance plus 8 stays within the field's width. In
                     // that case tipBefore is set to whole, so only a rule too long for the line
                     // must carry it in its tooltip.
                     const bool fits =
                         text->fontMetrics().horizontalAdvance(whole) + 8 <= text->width();
                     tipBefore = fits ? whole : text->toolTip();
                     On<StateRuleField>(sheet, page, title)->button()->click();
                     tipAfter = text->toolTip();
                 }),
                 ThenOk([](QDialog& rule) {
                     // Setting token 12 to 0x09 makes the tip after the edit end in ":state",
                     // after eleven unchanged names.
                     Choose(rule.findChild<QComboBox*>(QStringLiteral("token12")), 0x09);
                 })});
        QVERIFY(readOnly);
        QCOMPARE(shownBefore, whole);
        QCOMPARE(tipBefore, whole);
        QCOMPARE(tipAfter, QStringList(11, name).join(QLatin1Char(':')) + QStringLiteral(":state"));
    }

    // V1 dynamics pages have four rules, V2 pages six, each with its button.
    void dynamicsPagesShowTheirVersionsRules_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("rules");
        // Entries join a field's object name and its button caption. V2 adds forward and backward
        // to the four V1 rules.
        const QStringList v1 = {"D1 Gain every state rule: if", "D1 Loose every state rule: if",
                                "D1 Susceptibility state rule: Susceptibility",
                                "D1 Reinforcement state rule: Reinforcement"};
        QTest::newRow("V1") << 1 << v1;
        QTest::newRow("V2") << 2
                            << v1 + QStringList{"D1 forward state rule: Forward",
                                                "D1 backward state rule: Backward"};
    }

    void dynamicsPagesShowTheirVersionsRules()
    {
        QFETCH(int, version);
        QFETCH(QStringList, rules);
        ScriptedUserDialogs dialogs;
        Genome genome(Version(version));
        auto gene = LobeGene(genome.version());
        QStringList shown;
        RunEdit(genome, *gene, true, {ThenOk([&](QDialog& sheet) {
                    QWidget* page = ShowPage(sheet, QStringLiteral("D1 dynamics"));
                    for (StateRuleField* field : page->findChildren<StateRuleField*>())
                        shown << field->objectName() + QStringLiteral(": ") +
                                     field->button()->text();
                })});
        // findChildren order is not relied on, so both lists are sorted before comparing.
        shown.sort();
        rules.sort();
        QCOMPARE(shown, rules);
    }

    // The common gene header on "General" is editable in advanced mode only.
    void headerChangesInAdvancedMode()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = LobeGene(kGenomeV2);
        const Bytes data = gene->data;
        QString lobeId;
        QString description;
        const EditRun run = RunEdit(
            genome, *gene, false, {ThenOk([&](QDialog& sheet) {
                auto* activeSince = On<QComboBox>(sheet, kGeneral, QStringLiteral("activeSince"));
                auto* advanced = On<QCheckBox>(sheet, kGeneral, QStringLiteral("advancedMode"));
                lobeId = On<QLabel>(sheet, kGeneral, QStringLiteral("lobeId"))->text();
                description = On<QLabel>(sheet, kGeneral, QStringLiteral("description"))->text();
                // Captions look as enabled as their controls.
                QLabel* caption = nullptr;
                for (QLabel* label : sheet.findChildren<QLabel*>()) {
                    if (label->buddy() == activeSince)
                        caption = label;
                }
                QVERIFY(caption != nullptr);
                QCOMPARE(caption->text(), QStringLiteral("active since"));
                // Advanced mode starts off, so "active since" and its caption are disabled. One
                // click enables both, as well as the mutation rate slider.
                QVERIFY(!advanced->isChecked());
                QVERIFY(!activeSince->isEnabled());
                QVERIFY(!caption->isEnabled());
                advanced->click();
                QVERIFY(activeSince->isEnabled());
                QVERIFY(caption->isEnabled());
                QVERIFY(
                    On<ByteSlider>(sheet, kGeneral, QStringLiteral("mutationRate"))->isEnabled());
                // Only the header changes: activeSince reads 5, the flags read 0x0D as expected
                // below, and the data bytes stay as they were.
                activeSince->setCurrentIndex(5);
            })});
        // Both the lobe id label and the description label show the header's id as hex followed by
        // a name.
        QCOMPARE(lobeId, QStringLiteral("01 perception"));
        QCOMPARE(description, QStringLiteral("01 perception"));
        QVERIFY(run.changed);
        QCOMPARE(gene->activeSince(), 5);
        QCOMPARE(gene->flags(), 0x0D);
        QCOMPARE(gene->data, data);
    }

    void unknownLobeIdReadsUnknown()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV1);
        auto gene = LobeGene(kGenomeV1);
        // A V1 gene is given header id 0x0B. With no V1 name for it, the sheet must show the hex
        // followed by "unknown".
        gene->header[kIdByte] = 0x0B; // a V2 lobe
        QString lobeId;
        RunEdit(genome, *gene, true, {ThenOk([&](QDialog& sheet) {
                    lobeId = On<QLabel>(sheet, kGeneral, QStringLiteral("lobeId"))->text();
                })});
        QCOMPARE(lobeId, QStringLiteral("0B unknown"));
    }

    // A gene cut short (the user continued past the length question): the fields it lacks are
    // disabled and nothing is written past its end.
    void shortGeneKeepsItsLength()
    {
        ScriptedUserDialogs dialogs;
        // The length question is answered Yes in advance, so the sheet opens on 40 bytes of a gene
        // that should have 112. The transcript check confirms this was the only message.
        dialogs.answer(Answer::Yes);
        Genome genome(kGenomeV1);
        Bytes data = LobeData(kGenomeV1);
        // Bytes 0 to 39 remain. Gain every at 31 and its rule stay editable, while the sheet
        // disables Loose every and its rule, as asserted below.
        data.resize(40);
        auto gene = LobeGene(kGenomeV1, data);
        Bytes expected = data;
        expected[31] = 0x44;
        const EditRun run = RunEdit(
            genome, *gene, true, {ThenOk([](QDialog& sheet) {
                const QString page = QStringLiteral("D0 dynamics");
                ShowPage(sheet, page);
                QVERIFY(On<StateRuleField>(sheet, page, QStringLiteral("D0 Gain every state rule"))
                            ->isEnabled());
                QVERIFY(
                    !On<StateRuleField>(sheet, page, QStringLiteral("D0 Loose every state rule"))
                         ->isEnabled());
                QVERIFY(!On<ByteSlider>(sheet, page, QStringLiteral("Loose every"))->isEnabled());
                // Captions look as enabled as their controls, on every page.
                QStringList mismatched;
                QStringList off;
                // Every caption with a buddy must share its control's enabled state. Within D0
                // dynamics, the only disabled caption must be "Loose every".
                for (const QLabel* caption : sheet.findChildren<QLabel*>()) {
                    const QWidget* control = caption->buddy();
                    if (control != nullptr && caption->isEnabled() != control->isEnabled())
                        mismatched << caption->text();
                    if (control != nullptr && !caption->isEnabled() &&
                        sheet.findChild<QWidget*>(page)->isAncestorOf(caption))
                        off << caption->text();
                }
                QCOMPARE(mismatched, QStringList());
                QCOMPARE(off, QStringList{"Loose every"});
                // 0x44 goes to byte 31. 0x55 goes to the disabled Loose every slider and must
                // write nothing. Visiting every page afterwards must not grow the data past 40
                // bytes.
                On<ByteSlider>(sheet, page, QStringLiteral("Gain every"))->setValue(0x44);
                On<ByteSlider>(sheet, page, QStringLiteral("Loose every"))->setValue(0x55);
                for (const QString& other : kPages)
                    ShowPage(sheet, other);
            })});
        QCOMPARE(dialogs.transcript(),
                 QStringList{"Ooops: Expected 112 bytes gene data; found 40 bytes.\n"
                             "Continue anyway ?"});
        QVERIFY(run.changed);
        QCOMPARE(gene->data, expected);
    }

    // Every lobe of the real genomes, of whatever length, comes back from a look at all six
    // pages as it was; only the flags byte loses the bits the header group does not show.
    void realLobesSurviveALook()
    {
        // With no folder of real genomes, the test is skipped rather than failed.
        const std::string dir = hw::test::RealGenomesDir();
        if (dir.empty())
            QSKIP("no real genomes in this workplace");
        int checked = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() != ".gen")
                continue;
            auto loaded = LoadGenomeFile(QString::fromStdString(entry.path().string()));
            QVERIFY(loaded.ok());
            Genome& genome = *loaded.value();
            // length is the expected data length for the version. Lobe genes of any other length
            // get a Yes to the length question.
            const std::size_t length = OffsetsOf(genome.version()).length;
            for (const auto& gene : genome.genes()) {
                // Only genes of type 0 and subtype 0 are opened.
                if (gene->type() != 0 || gene->subtype() != 0)
                    continue;
                ScriptedUserDialogs dialogs;
                if (gene->dataLength() != length)
                    dialogs.answer(Answer::Yes);
                GeneRecord expected = *gene;
                // Clearing the top two bits of the flags byte with mask 0x3F gives what the sheet
                // should leave. run.changed must be true exactly when that masking altered the
                // flags.
                expected.header[kFlagsByte] &= 0x3F;
                const bool flagsChange = expected.flags() != gene->flags();
                const EditRun run = RunEdit(genome, *gene, true, {ThenOk([](QDialog& sheet) {
                                                for (const QString& page : kPages)
                                                    ShowPage(sheet, page);
                                            })});
                // The file name and gene id go into each failure message, so the failing lobe can
                // be found.
                const QByteArray where = QByteArray::fromStdString(
                    entry.path().filename().string() + " lobe " + std::to_string(gene->id()));
                QVERIFY2(run.confirmed, where.constData());
                QVERIFY2(SameBytes(*gene, expected), where.constData());
                QCOMPARE(run.changed, flagsChange);
                ++checked;
            }
        }
        // Fails if the folder held no lobe genes at all, instead of passing with nothing checked.
        QVERIFY(checked > 0);
    }

    void otherVersionsAreNotRun()
    {
        ScriptedUserDialogs dialogs;
        ScopedModalDriver driver;
        // A version 3 genome holding a V2 lobe gene. The opener found for LobeSheet must return
        // CouldNotRun, set no change, and leave the bytes as they were.
        Genome genome(3);
        auto gene = LobeGene(kGenomeV2);
        const GeneRecord before = *gene;
        EditorContext context;
        context.genome = &genome;
        context.gene = gene.get();
        const EditorOpener open = FindEditorOpener(EditorKind::LobeSheet);
        QVERIFY(open != nullptr);
        QVERIFY(open(context, EditorKind::LobeSheet) == EditorOutcome::CouldNotRun);
        QVERIFY(!context.changed);
        // The driver recorded no modal titles, so no sheet was shown for the unsupported version.
        QVERIFY(driver.titles().isEmpty());
        QVERIFY(SameBytes(*gene, before));
    }

    // Pictures of the V2 sheet for the documentation; written when HW_SCREENSHOT_DIR names a
    // folder. The sheet must fit a laptop screen whatever the page.
    void screenshots()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = LobeGene(kGenomeV2);
        QList<QPair<QString, QImage>> pictures;
        QSize largest;
        RunEdit(genome, *gene, true,
                {ThenOk([&](QDialog& sheet) {
                     // largest starts at the first page's hinted size and grows to the largest
                     // hint over all six pages. The result must fit in 1280 x 720.
                     sheet.resize(sheet.sizeHint());
                     largest = sheet.size();
                     for (const QString& page : kPages) {
                         ShowPage(sheet, page);
                         largest = largest.expandedTo(sheet.sizeHint());
                     }
                     ShowPage(sheet, kGeneral);
                     pictures.append(
                         {QStringLiteral("lobe-sheet-v2-general.png"), sheet.grab().toImage()});
                     const QString dynamics = QStringLiteral("D0 dynamics");
                     ShowPage(sheet, dynamics);
                     pictures.append(
                         {QStringLiteral("lobe-sheet-v2-d0-dynamics.png"), sheet.grab().toImage()});
                     // Opening the forward rule hands the rule dialog to the second handler, which
                     // resizes it, grabs it and rejects it, so nothing is written.
                     On<StateRuleField>(sheet, dynamics, QStringLiteral("D0 forward state rule"))
                         ->button()
                         ->click();
                 }),
                 [&](QDialog& rule) {
                     rule.resize(rule.sizeHint());
                     pictures.append({QStringLiteral("state-rule-v2.png"), rule.grab().toImage()});
                     rule.reject();
                 }});
        QVERIFY2(largest.width() <= 1280 && largest.height() <= 720,
                 qPrintable(QStringLiteral("%1 x %2").arg(largest.width()).arg(largest.height())));
        // Three pictures: General, D0 dynamics and the rule dialog. Each must be non-null. Files
        // are saved only when HW_SCREENSHOT_DIR is set and non-empty.
        QCOMPARE(pictures.size(), 3);
        const QString folder = qEnvironmentVariable("HW_SCREENSHOT_DIR");
        for (const auto& [name, image] : pictures) {
            QVERIFY(!image.isNull());
            if (!folder.isEmpty())
                QVERIFY(image.save(QDir(folder).filePath(name)));
        }
    }
};

// QTEST_MAIN supplies main(), which runs every slot of LobeSheetTest. The .moc include that
// follows compiles the meta-object code this file's Q_OBJECT class needs.
QTEST_MAIN(LobeSheetTest)
#include "LobeSheetTest.moc"

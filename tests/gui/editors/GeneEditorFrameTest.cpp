/*
 * Tests the frame that every gene editor shares, through real dialogs: the header controls, the
 * rebuilt flags byte, advanced-mode locking, tab order, caption enablement, Cancel, catalogue
 * titles, the receptor's linked lists, and short genes. Each test builds a Genome for one version
 * and a gene from MakeGene. RunEdit then runs the editor with a scripted step, which reads or
 * changes widgets found by object name and presses OK or Cancel. The test checks the returned
 * EditRun and the gene's bytes afterwards. ScriptedUserDialogs holds any message boxes, which the
 * tests check through shown() or transcript().
 */
#include "EditorTestSupport.h"
#include "gui/controls/ByteSlider.h"
#include "gui/editors/EditorTitle.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;
using hw::test::Bytes;
using hw::test::MakeGene;

namespace {

// A V2 brain organ gene and a receptor with bytes that are not all zero.
std::unique_ptr<GeneRecord> Organ()
{
    return MakeGene({0, 1, 1, {10, 20, 30, 40, 50}, 2, 0x0F, 0x80});
}
std::unique_ptr<GeneRecord> Receptor()
{
    return MakeGene({1, 0, 3, {1, 2, 3, 0x46, 200, 17, 9, 0x03}, 1, 0x07, 0x40});
}

// The name of the control that has the focus: its own, or that of the named control it is part
// of (a slider's track); buttons by their text.
QString FocusedControl()
{
    // The walk climbs from the focus widget to its parents, so a part of a control reports the
    // name of the nearest named control that holds it.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
        // A button is named by its text without the mnemonic ampersand, so "&OK" reports as "OK".
        if (const auto* button = qobject_cast<QPushButton*>(w))
            return button->text().remove(QLatin1Char('&'));
        // Names that start with "qt_" belong to Qt's own inner widgets and are passed over.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    }
    return QString();
}

// Presses Tab from the dialog's first header control until the focus comes back to it.
QStringList TabOrder(QDialog& dialog)
{
    // Key clicks move the focus only in the active window, so the order cannot be read until
    // activation succeeds.
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog))
        return {QStringLiteral("(window not active)")};
    Find<QWidget>(dialog, QStringLiteral("activeSince"))->setFocus(Qt::TabFocusReason);
    QStringList order{FocusedControl()};
    // The limit of 40 presses ends the loop even if the focus never returns to the first control.
    for (int press = 0; press < 40; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Coming back to the first control closes the cycle, so that control is listed only once.
        if (FocusedControl() == order.first())
            break;
        order << FocusedControl();
    }
    return order;
}

} // namespace

class GeneEditorFrameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void okWithoutChangeKeepsEveryByte_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("subtype");
        QTest::newRow("V2 receptor") << 2 << 0;
        QTest::newRow("V1 receptor") << 1 << 0;
        QTest::newRow("V2 initial concentration") << 2 << 4;
    }

    void okWithoutChangeKeepsEveryByte()
    {
        QFETCH(int, version);
        QFETCH(int, subtype);
        ScriptedUserDialogs dialogs;
        Genome genome(static_cast<GenomeVersion>(version));
        // Subtype 4 uses an initial-concentration gene built inline; subtype 0 uses Receptor().
        auto gene = subtype == 0 ? Receptor() : MakeGene({1, 4, 2, {0x3B, 99}, 0, 0x03, 0x80});
        // For V1 the mutation-rate byte is set to 0, the value that a V1 editor shows disabled, so
        // pressing OK has nothing to rewrite.
        if (version == 1)
            gene->header[kMutationRateByte] = 0;
        const GeneRecord before = *gene;
        const EditRun run = RunEdit(genome, *gene, true, {PressOk()});
        QVERIFY(run.problems.isEmpty());
        QVERIFY(run.confirmed);
        // OK was pressed, yet no byte differs, so the editor reports no change.
        QVERIFY(!run.changed);
        QVERIFY(SameBytes(*gene, before));
        QVERIFY(dialogs.shown().isEmpty());
    }

    void flagsByteIsRebuiltFromTheControls()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = Organ();
        // With advanced mode off, OK still rebuilds the flags from the controls. Bit 7 comes out
        // clear, so 0x81 becomes 0x01 and the run counts as a change.
        gene->header[kFlagsByte] = 0x81;
        const EditRun run = RunEdit(genome, *gene, false, {PressOk()});
        QVERIFY2(run.changed, "bit 7 is cleared");
        QCOMPARE(gene->flags(), 0x01);
    }

    void sexDependenceBeyondBothSetsTheDormancyBit()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = Organ();
        gene->header[kFlagsByte] = 0x00;
        const EditRun run =
            RunEdit(genome, *gene, true, {ThenOk([](QDialog& dialog) {
                        auto* sex = Find<QComboBox>(dialog, QStringLiteral("sexDependence"));
                        // There is one entry per byte value, 256 in all. Index 4 lies past the
                        // named entries and is labelled "unknown".
                        QCOMPARE(sex->count(), 256);
                        QCOMPARE(sex->itemText(4), QStringLiteral("04 unknown"));
                        sex->setCurrentIndex(4);
                    })});
        QVERIFY(run.changed);
        // Starting from flags 0, choosing sex-dependence index 4 alone must give exactly 0x20.
        QCOMPARE(gene->flags(), 0x20);
    }

    void headerControlsStoreTheirBytes()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = Organ();
        const EditRun run = RunEdit(
            genome, *gene, true, {ThenOk([](QDialog& dialog) {
                Find<QComboBox>(dialog, QStringLiteral("activeSince"))->setCurrentIndex(5);
                Find<QComboBox>(dialog, QStringLiteral("sexDependence"))->setCurrentIndex(2);
                Find<QCheckBox>(dialog, QStringLiteral("mutable"))->setChecked(false);
                Find<QCheckBox>(dialog, QStringLiteral("dormancy"))->setChecked(true);
                Find<ByteSlider>(dialog, QStringLiteral("mutationRate"))->setValue(3);
            })});
        QVERIFY(run.changed);
        QCOMPARE(gene->activeSince(), 5);
        QCOMPARE(gene->flags(), 0x10 | 0x02 | 0x04 | 0x20);
        QCOMPARE(gene->mutationRate(), 3);
        // Header edits must leave the five data bytes of Organ() untouched.
        QCOMPARE(gene->data, (Bytes{10, 20, 30, 40, 50}));
    }

    void v1MutationRateStaysDisabledAtZero()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV1);
        auto gene = Receptor();
        gene->header[kMutationRateByte] = 0;
        bool enabled = true;
        int shown = -1;
        const EditRun run = RunEdit(
            genome, *gene, true, {ThenOk([&](QDialog& dialog) {
                auto* rate = Find<ByteSlider>(dialog, QStringLiteral("mutationRate"));
                // For V1 with a zero mutation rate, the slider stays disabled and reads 0 even in
                // advanced mode. activeSince is enabled, so this is not general locking.
                enabled = rate->isEnabled();
                shown = rate->value();
                QVERIFY(Find<QComboBox>(dialog, QStringLiteral("activeSince"))->isEnabled());
            })});
        QVERIFY(!enabled);
        QCOMPARE(shown, 0);
        QVERIFY(!run.changed);
        QCOMPARE(gene->header[kMutationRateByte], 0);
    }

    void advancedModeUnlocksHeaderAndIdentityFields()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = Receptor();
        const EditRun run = RunEdit(
            genome, *gene, false, {ThenOk([](QDialog& dialog) {
                auto* advanced = Find<QCheckBox>(dialog, QStringLiteral("advancedMode"));
                auto* activeSince = Find<QComboBox>(dialog, QStringLiteral("activeSince"));
                QVERIFY(!advanced->isChecked());
                QVERIFY(!activeSince->isEnabled());
                QVERIFY2(!FieldList(dialog, 0)->isEnabled(), "organ");
                QVERIFY2(!FieldList(dialog, 2)->isEnabled(), "site");
                QVERIFY2(FieldList(dialog, 3)->isEnabled(), "chemical");
                advanced->click();
                QVERIFY(activeSince->isEnabled());
                QVERIFY(FieldList(dialog, 0)->isEnabled());
                QVERIFY(Find<ByteSlider>(dialog, QStringLiteral("mutationRate"))->isEnabled());
                advanced->click();
                // The second click locks the fields again, tissue among them.
                QVERIFY(!FieldList(dialog, 1)->isEnabled());
            })});
        QVERIFY2(!run.changed, "advanced mode changes no value");
    }

    // Tab follows the dialog from top to bottom: header, the kind's data, advanced mode, OK,
    // Cancel. A slider's spin box comes right after it.
    void tabRunsFromTopToBottom()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = Receptor();
        QStringList order;
        const EditRun run = RunEdit(genome, *gene, true,
                                    {ThenOk([&](QDialog& dialog) { order = TabOrder(dialog); })});
        QVERIFY(run.problems.isEmpty());
        // A slider's spin box is named "value", so "value" following field_4, field_5 and field_6
        // marks them as sliders, just as it follows mutationRate. field_7 is split into two
        // controls.
        const QStringList expected{
            "activeSince", "sexDependence", "mutationRate", "value",   "mutable", "duplicatable",
            "deletable",   "dormancy",      "field_0",      "field_1", "field_2", "field_3",
            "field_4",     "value",         "field_5",      "value",   "field_6", "value",
            "field_7_1",   "field_7_2",     "advancedMode", "OK",      "Cancel"};
        QCOMPARE(order, expected);
    }

    // Every caption looks as enabled as its control, the header's included, in and out of
    // advanced mode.
    void captionsLookAsEnabledAsTheirControls_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("V1") << 1;
        QTest::newRow("V2") << 2;
    }

    void captionsLookAsEnabledAsTheirControls()
    {
        QFETCH(int, version);
        ScriptedUserDialogs dialogs;
        Genome genome(static_cast<GenomeVersion>(version));
        auto gene = Receptor();
        QStringList mismatches;
        QStringList disabledCaptions;
        // Only labels that have a buddy are compared, because only those name a control whose
        // state they should mirror.
        const auto look = [&](QDialog& dialog, const QString& mode) {
            for (const QLabel* caption : dialog.findChildren<QLabel*>()) {
                const QWidget* control = caption->buddy();
                if (control == nullptr)
                    continue;
                if (caption->isEnabled() != control->isEnabled())
                    mismatches << mode + QStringLiteral(": ") + caption->text();
                if (!caption->isEnabled())
                    disabledCaptions << mode + QStringLiteral(": ") + caption->text();
            }
        };
        const EditRun run =
            RunEdit(genome, *gene, false, {ThenOk([&](QDialog& dialog) {
                        look(dialog, QStringLiteral("plain"));
                        Find<QCheckBox>(dialog, QStringLiteral("advancedMode"))->click();
                        look(dialog, QStringLiteral("advanced"));
                    })});
        QVERIFY(run.problems.isEmpty());
        QCOMPARE(mismatches, QStringList());
        // In plain mode, the captions of the three locked header controls must look disabled.
        for (const char* caption : {"active since", "Sex dependence", "Mutation rate"})
            QVERIFY2(disabledCaptions.contains(QStringLiteral("plain: ") + QLatin1String(caption)),
                     caption);
        // After advanced mode is switched on, the mutation-rate caption stays disabled for V1
        // only.
        QCOMPARE(disabledCaptions.contains(QStringLiteral("advanced: Mutation rate")),
                 version == 1);
    }

    void cancelWritesNothing()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = Receptor();
        const GeneRecord before = *gene;
        const EditRun run =
            RunEdit(genome, *gene, false, {[](QDialog& dialog) {
                        Find<QCheckBox>(dialog, QStringLiteral("advancedMode"))->click();
                        FieldList(dialog, 0)->setCurrentIndex(2);
                        Find<QComboBox>(dialog, QStringLiteral("activeSince"))->setCurrentIndex(6);
                        dialog.reject();
                    }});
        QVERIFY(!run.confirmed);
        QVERIFY(!run.changed);
        QVERIFY(SameBytes(*gene, before));
    }

    void titleAndDescriptionComeFromTheCatalogue()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = Receptor();
        QString description;
        const EditRun run =
            RunEdit(genome, *gene, false, {ThenOk([&](QDialog& dialog) {
                        description = Find<QLabel>(dialog, QStringLiteral("description"))->text();
                    })});
        // The title joins the type and the subtype, each shown as a two-digit hex code with its
        // catalogue name.
        QCOMPARE(run.dialogTitles, QStringList{"01 biochemistry / 00 receptors"});
        QCOMPARE(description, QStringLiteral("03 drive - hunger"));

        // Codes missing from the catalogue fall back to "unknown", still shown with their
        // two-digit hex code: 0x41 shows as "41 unknown".
        auto odd = MakeGene({7, 2, 0x41, {}});
        QCOMPARE(EditorTitle(kGenomeV2, *odd), QStringLiteral("07 unknown / 02 unknown"));
        QCOMPARE(EditorDescription(kGenomeV2, *odd), QStringLiteral("41 unknown"));
        auto unknownSubtype = MakeGene({1, 9, 0x41, {}});
        QCOMPARE(EditorTitle(kGenomeV1, *unknownSubtype),
                 QStringLiteral("01 biochemistry / 09 unknown"));
    }

    // Organ, tissue and site follow each other and return to the stored values.
    void receptorListsFollowTheOrgan()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = MakeGene({1, 0, 3, {1, 4, 9, 0x46, 0, 0, 0, 0}});
        const EditRun run = RunEdit(
            genome, *gene, true, {ThenOk([](QDialog& dialog) {
                QComboBox* organ = FieldList(dialog, 0);
                QComboBox* tissue = FieldList(dialog, 1);
                QComboBox* site = FieldList(dialog, 2);
                QCOMPARE(organ->currentText(), QStringLiteral("01 creature"));
                QCOMPARE(tissue->currentText(), QStringLiteral("04 sensimotor"));
                QCOMPARE(site->currentIndex(), 9);
                QCOMPARE(site->currentText(), QStringLiteral("09 special gait 01 (in pain)"));

                // Choosing another organ resets tissue and site to their first entries.
                organ->setCurrentIndex(2);
                QCOMPARE(tissue->currentIndex(), 0);
                QCOMPARE(tissue->currentText(), QStringLiteral("00 organ"));
                QCOMPARE(site->currentIndex(), 0);
                QCOMPARE(site->itemText(2), QStringLiteral("02 injury"));

                // Going back to the stored organ restores the stored tissue (4) and site (9).
                organ->setCurrentIndex(1);
                QCOMPARE(tissue->currentIndex(), 4);
                QCOMPARE(site->currentIndex(), 9);

                tissue->setCurrentIndex(5);
                QCOMPARE(site->currentIndex(), 0);
                QCOMPARE(site->itemText(0), QStringLiteral("00 pain"));
                // The stored values return even after the tissue was changed by hand, so each list
                // restores from the gene and not from its last selection.
                organ->setCurrentIndex(0);
                organ->setCurrentIndex(1);
                QCOMPARE(tissue->currentIndex(), 4); // back to the stored tissue
                QCOMPARE(site->currentIndex(), 9);
            })});
        // Every list ends on its stored value, so no byte changes.
        QVERIFY(!run.changed);
    }

    // A gene shorter than its kind's layout: the fields it lacks are disabled and left alone.
    void shortGeneKeepsItsLength()
    {
        ScriptedUserDialogs dialogs;
        // The warning about the short gene is answered Yes, so the editor opens anyway.
        dialogs.answer(Answer::Yes);
        Genome genome(kGenomeV2);
        auto gene = MakeGene({1, 0, 3, {1, 4, 9, 0x46, 100}});
        const EditRun run = RunEdit(
            genome, *gene, true, {ThenOk([](QDialog& dialog) {
                QVERIFY(FieldList(dialog, 3)->isEnabled());
                // With 5 bytes of data, fields from offset 5 onwards have no byte behind them and
                // are disabled.
                QVERIFY(!dialog.findChild<QWidget*>(QStringLiteral("field_5"))->isEnabled());
                QVERIFY(!dialog.findChild<QWidget*>(QStringLiteral("field_7_1"))->isEnabled());
                dialog.findChild<ByteSlider*>(QStringLiteral("field_4"))->setValue(101);
            })});
        QCOMPARE(
            dialogs.transcript(),
            QStringList{"Ooops: Expected 8 bytes gene data; found 5 bytes.\nContinue anyway ?"});
        QVERIFY(run.changed);
        // Only byte 4 changes, and the data keeps its length of 5 bytes: nothing is padded.
        QCOMPARE(gene->data, (Bytes{1, 4, 9, 0x46, 101}));
    }
};

QTEST_MAIN(GeneEditorFrameTest)
#include "GeneEditorFrameTest.moc"

/*
 * Tests the editor dialogs for several creature gene kinds, using the same pattern as the other
 * editor tests. A sample gene is opened through RunEdit, its controls are found by name, and the
 * bytes written back are compared. Combo boxes are reached with FieldList by data offset, and line
 * edits by the name "field_" plus the offset. The cases cover 256-entry name lists padded with
 * "unknown" entries, four-byte moniker fields, and the pose string's character filter. Refused
 * input beeps, and ScriptedUserDialogs counts the beeps. The cases also cover instinct cell lists
 * that depend on their lobe, and the V1 appearance editor hiding its species list.
 */
#include "EditorTestSupport.h"
#include "SampleGenes.h"
#include "core/catalogue/NameTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;
using hw::test::Ascii;
using hw::test::Bytes;
using hw::test::Concat;
using hw::test::MakeGene;

namespace {

// Pose gene spec: type 2, sub type 3, id 1. Its data is the byte 0x0C followed by the text cut or
// zero-padded to 15 bytes. For example, "12" becomes 0C, the two characters, and 13 zeros.
hw::test::GeneSpec PoseGene(std::string_view text)
{
    Bytes string = Ascii(text);
    string.resize(15, 0);
    return {2, 3, 1, Concat({{0x0C}, string})};
}

} // namespace

// What is special to the stimulus, genus, appearance, pose and instinct editors.
class CreatureEditorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The entry past the sensory events and "FF none" both store 255, and without a neurone the
    // intensity is stored as 0.
    void sensoryNeuroneAndIntensity_data()
    {
        // position is the list index chosen; neurone and intensity are the values expected in
        // bytes 2 and 3.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("neurone");
        QTest::addColumn<int>("intensity");
        QTest::newRow("05 i've been patted") << 0x05 << 0x05 << 0x80;
        QTest::newRow("1F last sensory event") << 0x1F << 0x1F << 0x80;
        QTest::newRow("20 unknown") << 0x20 << 0xFF << 0x00;
        // Only 0x20 is mapped to FF. The next entry, 0x21, is stored as itself with intensity
        // 0x80.
        QTest::newRow("21 unknown") << 0x21 << 0x21 << 0x80;
        QTest::newRow("FF none") << 0xFF << 0xFF << 0x00;
    }

    void sensoryNeuroneAndIntensity()
    {
        QFETCH(int, position);
        QFETCH(int, neurone);
        QFETCH(int, intensity);
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        const SampleGene sample = Sample(QStringLiteral("stimulus"));
        auto gene = MakeGene(sample.spec);
        const EditRun run =
            RunEdit(genome, *gene, true, {ThenOk([&](QDialog& dialog) {
                        // The byte 2 list always has 256 entries, with names filled in for codes
                        // that have none.
                        QComboBox* list = FieldList(dialog, 2);
                        QCOMPARE(list->count(), 256);
                        QCOMPARE(list->itemText(0x20), QStringLiteral("20 unknown"));
                        QCOMPARE(list->itemText(0xFF), QStringLiteral("FF none"));
                        list->setCurrentIndex(position);
                    })});
        QVERIFY(run.changed);
        Bytes expected = sample.spec.data;
        expected[2] = static_cast<std::uint8_t>(neurone);
        expected[3] = static_cast<std::uint8_t>(intensity);
        QCOMPARE(gene->data, expected);
    }

    void storedNoNeuroneShowsNoneAndClearsTheIntensity()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV1);
        SampleGene sample = Sample(QStringLiteral("stimulus"), kGenomeV1);
        // Byte 2 holds FF, but the sample's intensity stays as stored, so OK clears it without any
        // control being touched.
        sample.spec.data[2] = 0xFF;
        auto gene = MakeGene(sample.spec);
        QString shown;
        const EditRun run = RunEdit(genome, *gene, false, {ThenOk([&](QDialog& dialog) {
                                        shown = FieldList(dialog, 2)->currentText();
                                    })});
        QCOMPARE(shown, QStringLiteral("FF none"));
        QVERIFY2(run.changed, "the intensity 80 becomes 0");
        QCOMPARE(gene->data[2], 0xFF);
        QCOMPARE(gene->data[3], 0x00);
    }

    void monikersShowUpToTheFirstZeroAndStoreFourBytes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed"); // replaces the mother's moniker unless empty
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("changed");
        // Rows: 41 00 43 44 shows "A" and is rewritten as 41 00 00 00, a change. "AB" over NORN
        // stores 41 42 00 00. "ABCDE" keeps only four characters. An already zero-padded "AB" is
        // unchanged.
        QTest::newRow("41 00 43 44") << QByteArray::fromHex("41004344") << "A"
                                     << "" << QByteArray::fromHex("41000000") << true;
        QTest::newRow("AB typed") << QByteArray::fromHex("4e4f524e") << "NORN"
                                  << "AB" << QByteArray::fromHex("41420000") << true;
        QTest::newRow("five typed") << QByteArray::fromHex("00000000") << ""
                                    << "ABCDE" << QByteArray::fromHex("41424344") << true;
        QTest::newRow("zero padded") << QByteArray::fromHex("41420000") << "AB"
                                     << "" << QByteArray::fromHex("41420000") << false;
    }

    void monikersShowUpToTheFirstZeroAndStoreFourBytes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QByteArray, expected);
        QFETCH(bool, changed);
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        SampleGene sample = Sample(QStringLiteral("genus"));
        // The stored bytes replace the mother's moniker at data offsets 1 to 4.
        std::copy(stored.begin(), stored.end(), sample.spec.data.begin() + 1);
        auto gene = MakeGene(sample.spec);
        QString mother;
        QString father;
        const EditRun run =
            RunEdit(genome, *gene, false, {ThenOk([&](QDialog& dialog) {
                        auto* edit = Find<QLineEdit>(dialog, QStringLiteral("field_1"));
                        mother = edit->text();
                        // The father's moniker field, field_5, is only read and must stay as the
                        // sample has it.
                        father = Find<QLineEdit>(dialog, QStringLiteral("field_5"))->text();
                        if (!typed.isEmpty()) {
                            edit->setFocus();
                            // Selecting all first makes the typed text replace the moniker instead
                            // of extending it.
                            edit->selectAll();
                            QTest::keyClicks(edit, typed);
                        }
                    })});
        QCOMPARE(mother, shown);
        QCOMPARE(father, QStringLiteral("NOR"));
        QCOMPARE(run.changed, changed);
        Bytes bytes = sample.spec.data;
        std::copy(expected.begin(), expected.end(), bytes.begin() + 1);
        QCOMPARE(gene->data, bytes);
    }

    // Only "0123456789xX!?" can be typed; anything else of code 32 and above beeps.
    void poseStringTakesOnlyItsCharacters()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = MakeGene(PoseGene("12"));
        const EditRun run =
            RunEdit(genome, *gene, false, {ThenOk([&](QDialog& dialog) {
                        auto* edit = Find<QLineEdit>(dialog, QStringLiteral("field_1"));
                        edit->setFocus();
                        // Moves the cursor to the end without selecting, so typing appends.
                        edit->end(false);
                        QTest::keyClicks(edit, QStringLiteral("a"));
                        QCOMPARE(edit->text(), QStringLiteral("12"));
                        QCOMPARE(dialogs.beeps(), 1);
                        // A key whose text is a non-ASCII character is refused with a beep, just
                        // as a refused ASCII letter is.
                        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Eacute,
                                            QStringLiteral("\u00e9"), Qt::NoModifier);
                        QCOMPARE(edit->text(), QStringLiteral("12"));
                        QCOMPARE(dialogs.beeps(), 2);
                        QTest::keyClicks(edit, QStringLiteral("x?"));
                        QCOMPARE(edit->text(), QStringLiteral("12x?"));
                        QTest::keyClick(edit, Qt::Key_Backspace);
                        QCOMPARE(edit->text(), QStringLiteral("12x"));
                        // The final "x" would be a sixteenth character. The field holds 15, so the
                        // x is dropped, and since the beep count stays at 2, it is dropped without
                        // a beep.
                        QTest::keyClicks(edit, QStringLiteral("X!0123456789x"));
                        QCOMPARE(edit->text(), QStringLiteral("12xX!0123456789"));
                        QCOMPARE(dialogs.beeps(), 2);
                    })});
        QVERIFY(run.changed);
        // Exactly 15 characters, so no zero padding follows the 0x0C byte.
        QCOMPARE(gene->data, Concat({{0x0C}, Ascii("12xX!0123456789")}));
    }

    // Pasted text goes through the same rule: a paste that would bring in a refused character
    // is refused whole, with a beep.
    void pastedTextCannotBringInRefusedCharacters()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = MakeGene(PoseGene("12"));
        const EditRun run =
            RunEdit(genome, *gene, false, {ThenOk([&](QDialog& dialog) {
                        auto* edit = Find<QLineEdit>(dialog, QStringLiteral("field_1"));
                        edit->setFocus();
                        edit->end(false);
                        // "3a4" contains a refused letter, so the whole paste is refused and even
                        // "3" and "4" are not inserted.
                        QGuiApplication::clipboard()->setText(QStringLiteral("3a4"));
                        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                        QCOMPARE(edit->text(), QStringLiteral("12"));
                        QCOMPARE(dialogs.beeps(), 1);
                        // Text inserted by code goes through the same filter and beeps too.
                        edit->insert(QStringLiteral("\u00e9"));
                        QCOMPARE(edit->text(), QStringLiteral("12"));
                        QCOMPARE(dialogs.beeps(), 2);
                        QGuiApplication::clipboard()->setText(QStringLiteral("34"));
                        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                        QCOMPARE(edit->text(), QStringLiteral("1234"));
                    })});
        // 1 marker byte, 4 characters and 11 zeros make the 16 data bytes.
        QCOMPARE(gene->data, Concat({{0x0C}, Ascii("1234"), Bytes(11, 0)}));
    }

    // A stored string is shown as it is, refused characters included, and can be shortened.
    void storedRefusedCharactersCanBeDeleted()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = MakeGene(PoseGene("a1b"));
        QString shown;
        const EditRun run = RunEdit(genome, *gene, false, {ThenOk([&](QDialog& dialog) {
                                        auto* edit =
                                            Find<QLineEdit>(dialog, QStringLiteral("field_1"));
                                        shown = edit->text();
                                        edit->setFocus();
                                        edit->end(false);
                                        // Backspace removes the stored "b". The typed "c" beeps
                                        // and is refused, while "2" is accepted, giving "a12".
                                        QTest::keyClick(edit, Qt::Key_Backspace);
                                        QTest::keyClicks(edit, QStringLiteral("c2"));
                                    })});
        QCOMPARE(shown, QStringLiteral("a1b"));
        QCOMPARE(dialogs.beeps(), 1);
        QCOMPARE(gene->data, Concat({{0x0C}, Ascii("a12"), Bytes(12, 0)}));
    }

    // Each row's cell list follows its lobe, and returns to the stored cell with the stored lobe.
    void instinctCellsFollowTheirLobe()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = MakeGene(Sample(QStringLiteral("instinct")).spec);
        const GeneRecord before = *gene;
        const EditRun run = RunEdit(
            genome, *gene, false, {ThenOk([](QDialog& dialog) {
                // Lobe and cell lists come in pairs at offsets 0/1, 2/3 and 4/5.
                QComboBox* lobe = FieldList(dialog, 0);
                QComboBox* cell = FieldList(dialog, 1);
                QCOMPARE(lobe->currentText(), QStringLiteral("01 drive"));
                QCOMPARE(cell->currentText(), QStringLiteral("02 hunger"));
                lobe->setCurrentIndex(3);
                QCOMPARE(cell->count(), 256);
                // Changing the lobe resets the cell choice to index 0, and the list shows action
                // names.
                QCOMPARE(cell->currentIndex(), 0);
                const auto actions = NameList(&ActionNames, kGenomeV2);
                for (int code = 0; code < 256; ++code)
                    QCOMPARE(cell->itemText(code), QString::fromStdString(actions[code]));
                QCOMPARE(FieldList(dialog, 3)->currentText(), QStringLiteral("0C eat it (eat)"));
                lobe->setCurrentIndex(1);
                // Back on the stored lobe, the stored cell is selected again.
                QCOMPARE(cell->currentText(), QStringLiteral("02 hunger"));

                QComboBox* thirdLobe = FieldList(dialog, 4);
                // Lobe 9 has no cell names, so its entries read "unknown".
                thirdLobe->setCurrentIndex(9);
                QCOMPARE(FieldList(dialog, 5)->itemText(6), QStringLiteral("06 unknown"));
                thirdLobe->setCurrentIndex(2);
                QCOMPARE(FieldList(dialog, 5)->currentText(), QStringLiteral("06 food"));
            })});
        // Every list ends on its stored value, so OK writes nothing new.
        QVERIFY(!run.changed);
        QVERIFY(SameBytes(*gene, before));
    }

    void instinctLobeOutsideTheKindsShowsUnknownCells()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV1);
        // Pairs: lobe 0 with cell 4, lobe 8 with cell 0x20, lobe 1 with cell 2. The first two
        // cells show as "unknown", and lobe 8's list starts with "00 unknown".
        auto gene = MakeGene({2, 5, 1, {0, 4, 8, 0x20, 1, 2, 0, 0, 0}});
        QStringList shown;
        const EditRun run = RunEdit(genome, *gene, false, {ThenOk([&](QDialog& dialog) {
                                        shown << FieldList(dialog, 1)->currentText()
                                              << FieldList(dialog, 3)->currentText()
                                              << FieldList(dialog, 3)->itemText(0)
                                              << FieldList(dialog, 5)->currentText();
                                    })});
        QCOMPARE(shown, (QStringList{"04 unknown", "20 unknown", "00 unknown", "02 hunger"}));
        QVERIFY(!run.changed);
    }

    // A V1 appearance gene has no species: the list is hidden and never written.
    void v1AppearanceWritesTwoBytes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("two bytes") << QByteArray::fromHex("0102");
        QTest::newRow("three bytes") << QByteArray::fromHex("010201");
    }

    void v1AppearanceWritesTwoBytes()
    {
        QFETCH(QByteArray, stored);
        ScriptedUserDialogs dialogs;
        // Three bytes differ from the V1 length of 2, so the length question is answered Yes.
        if (stored.size() != 2)
            dialogs.answer(Answer::Yes);
        Genome genome(kGenomeV1);
        auto gene = MakeGene({2, 2, 1, Bytes(stored.begin(), stored.end())});
        bool speciesShown = true;
        const EditRun run = RunEdit(genome, *gene, true, {ThenOk([&](QDialog& dialog) {
                                        FieldList(dialog, 0)->setCurrentIndex(3);
                                        FieldList(dialog, 1)->setCurrentIndex(6);
                                        QComboBox* species = FieldList(dialog, 2);
                                        speciesShown = species->isVisible();
                                        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                                            // A visible "Species" label also counts as the species
                                            // being shown.
                                            if (label->text() == QStringLiteral("Species"))
                                                speciesShown = speciesShown || label->isVisible();
                                        }
                                        species->setCurrentIndex(2); // hidden, so never stored
                                    })});
        QVERIFY(!speciesShown);
        QVERIFY(run.changed);
        // Only bytes 0 and 1 take the chosen values. A third stored byte keeps its value, and
        // nothing comes from the hidden species list.
        Bytes expected(stored.begin(), stored.end());
        expected[0] = 3;
        expected[1] = 6;
        QCOMPARE(gene->data, expected);
    }
};

QTEST_MAIN(CreatureEditorTest)
#include "CreatureEditorTest.moc"

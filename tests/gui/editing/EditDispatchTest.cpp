/*
 * Exercises the gene editing entry points: EditGene, called directly or through RunEdit, then
 * CreateGene and FillFreeIdCombo. It checks which messages the dispatcher shows and in what order,
 * when a gene is refused, when the hex editor opens, and how a new gene gets a free sub type
 * number. ScriptedUserDialogs supplies queued answers and records every message shown.
 * ScopedModalDriver, used directly or through RunEdit, acts on each modal dialog in turn and
 * records its title. Each test queues one answer per question it expects, then checks the
 * transcript, the dialog titles, the confirmed and changed flags, and the gene's bytes.
 */
#include "../editors/EditorTestSupport.h"
#include "gui/controls/HexEditControl.h"
#include "gui/editing/NewGene.h"

#include <QtTest>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;
using hw::test::Bytes;
using hw::test::MakeGene;

namespace {

// Question asked before a kind that the V1 rules do not expect is edited or created. It is shared
// by the dispatch tests and by the creation refusals.
const QString kNotInV1 =
    QStringLiteral("Ooops: Genes of this kind should not appear in V1!\nContinue anyway?");
// Stop message for a gene with no editor: the dispatcher's "Error: " prefix followed by
// kCannotHandleGene.
const QString kCannotHandle = QStringLiteral("Error: ") + QString::fromLatin1(kCannotHandleGene);

// Builds count bytes whose values change from one position to the next, so a shifted or lost byte
// shows up. Byte i is i*7+1 cut to 8 bits; for example, index 0 gives 1, index 1 gives 8 and index
// 40 gives 281-256 = 25.
Bytes Counting(std::size_t count)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
}

} // namespace

class EditDispatchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A body organ gene in a V1 genome: first the presence question, then the length question,
    // then the organ editor.
    void questionsComeInOrderBeforeTheEditor()
    {
        ScriptedUserDialogs dialogs;
        // Two Yes answers, one for the presence question and one for the length question, used in
        // the order they are asked.
        dialogs.answer(Answer::Yes).answer(Answer::Yes);
        Genome genome(kGenomeV1);
        // Type 3, sub type 0, id 2, with five data bytes. The kind expects no data in V1, so the
        // length question follows the presence question.
        auto gene = MakeGene({3, 0, 2, {1, 2, 3, 4, 5}});
        // PressOk accepts the editor without touching any control.
        const EditRun run = RunEdit(genome, *gene, false, {PressOk()});
        QCOMPARE(dialogs.transcript(),
                 (QStringList{kNotInV1, "Ooops: Expected 0 bytes gene data; found 5 bytes.\n"
                                        "Continue anyway ?"}));
        // Only the first message's icon is checked: the presence question is shown as a question.
        QCOMPARE(dialogs.shown()[0].icon, MessageIcon::Question);
        // Exactly one editor opened, titled with the type and sub type names, which here both read
        // "unknown".
        QCOMPARE(run.dialogTitles, QStringList{"03 unknown / 00 unknown"});
        QVERIFY(run.confirmed);
        // Confirmed but unchanged: OK with no edits writes back the bytes as they were.
        QVERIFY(!run.changed);
    }

    // Each row gives how many Yes answers come before the No. With 0 the No meets the presence
    // question; with 1 it meets the length question.
    void anyAnswerButYesOpensNothing_data()
    {
        QTest::addColumn<int>("yesBefore");
        QTest::newRow("No to the presence question") << 0;
        QTest::newRow("No to the length question") << 1;
    }

    void anyAnswerButYesOpensNothing()
    {
        QFETCH(int, yesBefore);
        ScriptedUserDialogs dialogs;
        if (yesBefore)
            dialogs.answer(Answer::Yes);
        dialogs.answer(Answer::No);
        Genome genome(kGenomeV1);
        auto gene = MakeGene({3, 0, 2, {1, 2, 3, 4, 5}});
        // Starts as true, so the check below shows that a refused edit leaves the flag untouched.
        bool confirmed = true;
        ScopedModalDriver driver;
        // EditGene returns false when the questioning ends with No.
        QVERIFY(!EditGene(nullptr, true, genome, *gene, &confirmed));
        QVERIFY2(confirmed, "left as it was");
        // The driver saw no modal dialog, so no editor opened after the No.
        QVERIFY(driver.titles().isEmpty());
        // The No stops the questioning: one message per queued answer and no further question.
        QCOMPARE(dialogs.shown().size(), yesBefore + 1);
    }

    void geneWithoutEditorIsRefused()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        // Type 4 in V2 has no editor, so EditGene refuses it with the stop message.
        auto unknown = MakeGene({4, 0, 1, {1}});
        ScopedModalDriver driver;
        QVERIFY(!EditGene(nullptr, true, genome, *unknown));
        QCOMPARE(dialogs.transcript(), QStringList{kCannotHandle});
        QCOMPARE(dialogs.shown()[0].icon, MessageIcon::Stop);
        QVERIFY(driver.titles().isEmpty());

        // Version 3 is neither kGenomeV1 nor kGenomeV2. The same gene is then refused without any
        // message.
        Genome v3(3);
        // Clears the recorded messages so only the second call's messages are checked.
        dialogs.clear();
        QVERIFY(!EditGene(nullptr, true, v3, *unknown));
        QVERIFY2(dialogs.shown().isEmpty(), "an unknown version is refused silently");
    }

    // The same type 4 gene opens in the hex editor when RunEdit's last argument is true. The
    // catalogue question comes first, and one Yes lets the editor open.
    void hexEditorTakesGenesTheCatalogueDoesNotKnow()
    {
        ScriptedUserDialogs dialogs;
        dialogs.answer(Answer::Yes);
        Genome genome(kGenomeV2);
        auto gene = MakeGene({4, 0, 1, {0xAB}});
        // The trailing true requests the hex editor, as in every hex test below.
        const EditRun run = RunEdit(genome, *gene, false, {PressOk()}, true);
        QCOMPARE(dialogs.transcript(),
                 QStringList{"Ooops: Gene description not found! Continue anyway ?"});
        QCOMPARE(run.dialogTitles, QStringList{"04 unknown / 00 unknown"});
        QVERIFY(run.confirmed);
        QVERIFY(!run.changed);
    }

    void hexEditorShowsHeaderAndRowsOf32_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("dataLength");
        QTest::addColumn<int>("rowsFilled");
        QTest::addColumn<QString>("header");
        // A length other than the kind's is questioned before the editor opens.
        QTest::addColumn<bool>("lengthQuestion");
        // Nine bytes in V1 raise no length question and fill only row 0.
        QTest::newRow("V1, 9 bytes") << 1 << 9 << 1 << "67 65 6E 65 01 02 05 00 00 03 " << false;
        QTest::newRow("V2, no data") << 2 << 0 << 0 << "67 65 6E 65 01 02 05 00 00 03 80 " << true;
        // 256 bytes fill all eight rows of 32.
        QTest::newRow("V2, 256 bytes")
            << 2 << 256 << 8 << "67 65 6E 65 01 02 05 00 00 03 80 " << true;
        // 300 bytes still fill only eight rows: the editor shows the first 256 bytes, and the rest
        // stay in the gene, as the next test checks.
        QTest::newRow("V2, 300 bytes")
            << 2 << 300 << 8 << "67 65 6E 65 01 02 05 00 00 03 80 " << true;
    }

    void hexEditorShowsHeaderAndRowsOf32()
    {
        QFETCH(int, version);
        QFETCH(int, dataLength);
        QFETCH(int, rowsFilled);
        QFETCH(QString, header);
        QFETCH(bool, lengthQuestion);
        ScriptedUserDialogs dialogs;
        if (lengthQuestion)
            dialogs.answer(Answer::Yes);
        Genome genome(static_cast<GenomeVersion>(version));
        // Type 1, sub type 2, id 5; the trailing values appear in the header after the id.
        auto gene = MakeGene({1, 2, 5, Counting(static_cast<std::size_t>(dataLength)), 0, 3,
                              static_cast<std::uint8_t>(version == 2 ? 0x80 : 0)});
        // Copy used to prove that OK with no typing leaves every byte as it was.
        const GeneRecord before = *gene;
        const EditRun run = RunEdit(
            genome, *gene, false, {ThenOk([&](QDialog& dialog) {
                QCOMPARE(Find<HexEditControl>(dialog, QStringLiteral("headerBytes"))->text(),
                         header);
                // Each of the eight rows holds up to 32 of the first 256 bytes. Rows past the end
                // of the data are disabled and empty.
                for (int row = 0; row < 8; ++row) {
                    auto* field =
                        Find<HexEditControl>(dialog, QStringLiteral("dataRow%1").arg(row));
                    const bool filled = row < rowsFilled;
                    QCOMPARE(field->isEnabled(), filled);
                    // For 300 bytes, row 7 gets min(32, min(300,256) - 224) = 32. For 9 bytes, row
                    // 0 gets min(32, 9) = 9, and rows 1 to 7 get 0.
                    const int expected =
                        filled ? std::min(32, std::min(dataLength, 256) - row * 32) : 0;
                    QCOMPARE(field->byteCount(), expected);
                }
            })},
            true);
        QVERIFY(run.confirmed);
        QVERIFY(!run.changed);
        QVERIFY(SameBytes(*gene, before));
    }

    // Typed digits reach the gene on OK: a marker byte, a data byte, and bytes past the first 256
    // are kept.
    void hexEditorWritesWhatWasTyped()
    {
        ScriptedUserDialogs dialogs;
        dialogs.answer(Answer::Yes);
        Genome genome(kGenomeV1);
        // A 300-byte gene, so the V1 length question is answered Yes.
        auto gene = MakeGene({1, 2, 5, Counting(300)});
        const GeneRecord before = *gene;
        const EditRun run =
            RunEdit(genome, *gene, false, {ThenOk([](QDialog& dialog) {
                        auto* header = Find<HexEditControl>(dialog, QStringLiteral("headerBytes"));
                        header->setFocus();
                        QTest::keyClicks(header, QStringLiteral("47")); // 'g' becomes 'G'
                        auto* row = Find<HexEditControl>(dialog, QStringLiteral("dataRow1"));
                        row->setFocus();
                        // Typing "ff" into row 1 overwrites its first byte, data[32], because each
                        // row holds 32 bytes. Lower-case digits are accepted.
                        QTest::keyClicks(row, QStringLiteral("ff"));
                    })},
                    true);
        QVERIFY(run.changed);
        QCOMPARE(gene->marker(), std::string_view("Gene"));
        QCOMPARE(gene->data[32], 0xFF);
        // The gene keeps all 300 bytes, even though only 256 were shown.
        QCOMPARE(gene->dataLength(), 300u);
        // Restores the one edited byte, then compares all bytes. This proves that nothing else
        // moved, including bytes 256 to 299.
        gene->data[32] = before.data[32];
        QVERIFY(gene->data == before.data);

        dialogs.clear();
        // The gene is still 300 bytes long, so the length question is asked again.
        dialogs.answer(Answer::Yes);
        const EditRun cancelled =
            RunEdit(genome, *gene, false, {[](QDialog& dialog) {
                        auto* row = Find<HexEditControl>(dialog, QStringLiteral("dataRow0"));
                        row->setFocus();
                        QTest::keyClicks(row, QStringLiteral("00"));
                        dialog.reject();
                    }},
                    true);
        QVERIFY(!cancelled.changed);
        QVERIFY(!cancelled.confirmed);
        QCOMPARE(gene->data[0], before.data[0]);
    }

    void freeIdsListOnlyUnusedNumbers()
    {
        Genome genome(kGenomeV2);
        genome.append(MakeGene({1, 0, 1, {}}));
        genome.append(MakeGene({1, 0, 2, {}}));
        // Same type but another sub type, so its id 0 stays free for sub type 0.
        genome.append(MakeGene({1, 1, 0, {}})); // another sub type: does not count
        QComboBox ids;
        QVERIFY(FillFreeIdCombo(ids, genome, 1, 0));
        // 256 ids minus the two used ones, 1 and 2, leaves 254 entries. Entry 0 is id 0 and entry
        // 1 is id 3, and each entry's data holds its id number.
        QCOMPARE(ids.count(), 254);
        QCOMPARE(ids.itemText(0), QStringLiteral("00 unknown"));
        QCOMPARE(ids.itemText(1), QStringLiteral("03 drive - hunger"));
        QCOMPARE(ids.itemData(1).toInt(), 3);

        Genome v1(kGenomeV1);
        // An empty V1 genome leaves every id free; the names come from the V1 table.
        QVERIFY(FillFreeIdCombo(ids, v1, 0, 0));
        QCOMPARE(ids.itemText(0), QStringLiteral("00 unknown"));
        QCOMPARE(ids.itemText(1), QStringLiteral("01 perception"));
        // FillFreeIdCombo returns false for type 0, sub type 9 in V1.
        QVERIFY(!FillFreeIdCombo(ids, v1, 0, 9));
    }

    void createGeneUsesTheChosenFreeNumber()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        genome.append(MakeGene({1, 0, 1, {}}));
        genome.append(MakeGene({1, 0, 2, {}}));
        ScopedModalDriver driver;
        // Runs in the next modal dialog. It picks index 1, which the list order shown above makes
        // id 3.
        driver.then(ThenOk([](QDialog& dialog) {
            Find<QComboBox>(dialog, QStringLiteral("freeSubtypes"))->setCurrentIndex(1);
        }));
        // CreateGene returns a new gene, but does not add it to the genome.
        auto gene = CreateGene(nullptr, genome, 1, 0);
        QVERIFY(gene != nullptr);
        QCOMPARE(driver.titles(), QStringList{"Select free gene sub type number"});
        QCOMPARE(gene->id(), 3);
        // A new gene of this kind in V2 gets 8 data bytes.
        QCOMPARE(gene->dataLength(), 8u);
        // The new gene is marked injected and carries none of the other flags.
        QVERIFY(gene->injected);
        QVERIFY(!gene->selected && !gene->modified && !gene->found);
        QVERIFY(gene->hasGeneMarker());
        QCOMPARE(genome.geneCount(), 2u); // not linked yet
        // No message is shown when a free id exists.
        QVERIFY(dialogs.shown().isEmpty());
    }

    void createGeneRefusals()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        // Uses all 256 ids of type 1, sub type 0, so none is left free.
        for (int id = 0; id < 256; ++id)
            genome.append(MakeGene({1, 0, static_cast<std::uint8_t>(id), {}}));
        ScopedModalDriver driver;
        // With no free id, CreateGene returns null and shows a stop message.
        QVERIFY(CreateGene(nullptr, genome, 1, 0) == nullptr);
        QCOMPARE(dialogs.transcript(), QStringList{"Oops: Could not find free sub type numbers"});
        QCOMPARE(dialogs.shown()[0].icon, MessageIcon::Stop);

        dialogs.clear();
        // Type 2, sub type 8 has no creator, which gives the kCannotHandleType message rather than
        // kCannotHandleGene.
        QVERIFY(CreateGene(nullptr, genome, 2, 8) == nullptr);
        QCOMPARE(dialogs.transcript(),
                 QStringList{"Error: " + QString::fromLatin1(kCannotHandleType)});

        // "03 body" in V1: the presence question; No creates nothing.
        Genome v1(kGenomeV1);
        dialogs.clear();
        dialogs.answer(Answer::No);
        QVERIFY(CreateGene(nullptr, v1, 3, 0) == nullptr);
        QCOMPARE(dialogs.transcript(), QStringList{kNotInV1});

        // After Yes the gene has the V1 length, 0.
        dialogs.clear();
        // Yes to the presence question, then OK in the dialog that follows.
        dialogs.answer(Answer::Yes);
        driver.then(PressOk());
        auto body = CreateGene(nullptr, v1, 3, 0);
        QVERIFY(body != nullptr);
        QCOMPARE(body->dataLength(), 0u);

        // Cancel in the dialog CreateGene opens yields no gene.
        driver.then(PressCancel());
        QVERIFY(CreateGene(nullptr, v1, 1, 0) == nullptr);
        QVERIFY(driver.problems().isEmpty());
    }
};

QTEST_MAIN(EditDispatchTest)
#include "EditDispatchTest.moc"

/*
 * Tests the editor dialogs for several biochemistry gene kinds. Each test builds a sample gene
 * from SampleGenes and opens its editor through RunEdit. It then acts on controls found by object
 * name and checks the bytes written back, together with the changed and confirmed flags. Byte
 * controls are named "field_" plus the data offset they edit. Two helpers give widget positions
 * and visible labels for the reaction layout checks. The half-life tests check that one slider
 * edits every chemical, and that each chemical keeps its pending value until OK writes all of them
 * or Cancel drops all of them.
 */
#include "EditorTestSupport.h"
#include "SampleGenes.h"
#include "gui/controls/ByteSlider.h"
#include "gui/controls/HexEditControl.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;
using hw::test::Bytes;
using hw::test::MakeGene;

namespace {

// Centre of widget in dialog coordinates, so widgets inside different group boxes can be compared.
QPoint CentreIn(QDialog& dialog, const QWidget* widget)
{
    return widget->mapTo(&dialog, widget->rect().center());
}

// Collects every label in the dialog whose text matches exactly, skipping hidden ones, so only
// what the user sees is counted.
QList<QLabel*> LabelsReading(QDialog& dialog, const QString& text)
{
    QList<QLabel*> labels;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == text && label->isVisible())
            labels << label;
    }
    return labels;
}

} // namespace

// What is special to the receptor, emitter, reaction and half-life editors.
class BiochemistryEditorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Flags bytes are rebuilt from their controls: bits without a control are cleared.
    void flagsByteIsRebuiltFromItsControls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        // Emitter flags keep bits 0 to 2 only, so 08 & 07 = 00 and FD & 07 = 05. Receptor flags
        // keep bits 0 and 1, so 07 & 03 = 03 and 82 & 03 = 02.
        QTest::newRow("emitter 08") << "emitter" << 2 << 0x08 << 0x00;
        QTest::newRow("V1 emitter 08") << "emitter" << 1 << 0x08 << 0x00;
        QTest::newRow("emitter FD") << "emitter" << 2 << 0xFD << 0x05;
        QTest::newRow("receptor 07") << "receptor" << 2 << 0x07 << 0x03;
        QTest::newRow("receptor 82") << "receptor" << 1 << 0x82 << 0x02;
    }

    void flagsByteIsRebuiltFromItsControls()
    {
        QFETCH(QString, kind);
        QFETCH(int, version);
        QFETCH(int, stored);
        QFETCH(int, expected);
        ScriptedUserDialogs dialogs;
        SampleGene sample = Sample(kind, static_cast<GenomeVersion>(version));
        // Byte 7 is the flags byte under test; the other bytes keep the sample's values.
        sample.spec.data[7] = static_cast<std::uint8_t>(stored);
        Genome genome(sample.version);
        auto gene = MakeGene(sample.spec);
        const EditRun run = RunEdit(genome, *gene, false, {PressOk()});
        QVERIFY(run.confirmed);
        QVERIFY2(run.changed, "a cleared bit is a change");
        QCOMPARE(gene->data[7], expected);
        // Bytes 0 to 6 come back unchanged: only the flags byte is rebuilt.
        QCOMPARE(Bytes(gene->data.begin(), gene->data.begin() + 7),
                 Bytes(sample.spec.data.begin(), sample.spec.data.begin() + 7));
    }

    void emitterRadioButtonsShowBitOne()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        SampleGene sample = Sample(QStringLiteral("emitter"));
        // 05 leaves clear the bit that the type radio pair controls, so "analogue" starts checked.
        sample.spec.data[7] = 0x05;
        auto gene = MakeGene(sample.spec);
        const EditRun run =
            RunEdit(genome, *gene, false, {ThenOk([](QDialog& dialog) {
                        // field_7_2 holds the set and clear radio buttons for that bit of byte 7.
                        auto* type = dialog.findChild<QWidget*>(QStringLiteral("field_7_2"));
                        auto* digital = type->findChild<QRadioButton*>(QStringLiteral("set"));
                        auto* analogue = type->findChild<QRadioButton*>(QStringLiteral("clear"));
                        QCOMPARE(digital->text(),
                                 QStringLiteral("digital (o/p = gain if signal > threshold)"));
                        QVERIFY(analogue->isChecked());
                        QVERIFY(!digital->isChecked());
                        auto* group = qobject_cast<QGroupBox*>(type->parentWidget());
                        QVERIFY(group != nullptr);
                        QCOMPARE(group->title(), QStringLiteral("Emitter type"));
                        digital->click();
                    })});
        QVERIFY(run.changed);
        // Clicking "digital" sets the bit, turning 05 into 07.
        QCOMPARE(gene->data[7], 0x07);
    }

    // An amount field that holds no byte leaves its byte as it was; the others are stored.
    void emptyAmountFieldLeavesItsByte()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        const SampleGene sample = Sample(QStringLiteral("reaction"));
        auto gene = MakeGene(sample.spec);
        const EditRun run = RunEdit(
            genome, *gene, true, {ThenOk([](QDialog& dialog) {
                // An empty field holds no byte, so byte 2 keeps its stored value.
                Find<HexEditControl>(dialog, QStringLiteral("field_2"))->setBytes(QByteArray());
                auto* product = Find<HexEditControl>(dialog, QStringLiteral("field_4"));
                product->setFocus();
                // Typing the single digit 7 results in byte 4 being stored as 0x71, as checked
                // below.
                QTest::keyClicks(product, QStringLiteral("7"));
            })});
        QVERIFY(run.changed);
        Bytes expected = sample.spec.data;
        expected[4] = 0x71;
        QCOMPARE(gene->data, expected);

        auto untouched = MakeGene(sample.spec);
        const EditRun empty = RunEdit(
            genome, *untouched, true, {ThenOk([](QDialog& dialog) {
                // Empties all four amount fields at the even offsets. No byte changes, so the run
                // reports no change.
                for (const char* name : {"field_0", "field_2", "field_4", "field_6"})
                    Find<HexEditControl>(dialog, QString::fromLatin1(name))->setBytes(QByteArray());
            })});
        QVERIFY(!empty.changed);
        QCOMPARE(untouched->data, sample.spec.data);
    }

    // amount chemical + amount chemical on the first line, = amount chemical + amount chemical
    // on the second, the amounts one above the other.
    void reactionReadsAsAnEquation()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = MakeGene(Sample(QStringLiteral("reaction")).spec);
        const EditRun run = RunEdit(
            genome, *gene, false, {ThenOk([](QDialog& dialog) {
                // Lays the dialog out so positions are final before they are compared.
                dialog.adjustSize();
                QList<QWidget*> field;
                for (int offset = 0; offset < 8; ++offset)
                    field << dialog.findChild<QWidget*>(QStringLiteral("field_%1").arg(offset));
                const QList<QLabel*> plus = LabelsReading(dialog, QStringLiteral("+"));
                const QList<QLabel*> equals = LabelsReading(dialog, QStringLiteral("="));
                QCOMPARE(plus.size(), 2);
                QCOMPARE(equals.size(), 1);
                // Of the two "+" labels, the higher one belongs to the first line.
                QLabel* firstPlus = plus[0]->y() < plus[1]->y() ? plus[0] : plus[1];
                QLabel* secondPlus = firstPlus == plus[0] ? plus[1] : plus[0];
                // Each line lists its widgets from left to right, and the second line starts with
                // the "=" label.
                const QList<QWidget*> lines[] = {
                    {field[0], field[1], firstPlus, field[2], field[3]},
                    {equals[0], field[4], field[5], secondPlus, field[6], field[7]}};
                for (const auto& line : lines) {
                    for (qsizetype i = 1; i < line.size(); ++i) {
                        // Every widget's vertical centre is within 2 pixels of the first widget on
                        // its line, and each one lies to the right of the one before.
                        QVERIFY(qAbs(CentreIn(dialog, line[i]).y() -
                                     CentreIn(dialog, line[0]).y()) <= 2);
                        QVERIFY(CentreIn(dialog, line[i]).x() > CentreIn(dialog, line[i - 1]).x());
                    }
                }
                QVERIFY(CentreIn(dialog, field[4]).y() > CentreIn(dialog, field[0]).y());
                // The amount fields line up in columns: field 4 sits under field 0 and field 6
                // under field 2.
                QCOMPARE(CentreIn(dialog, field[4]).x(), CentreIn(dialog, field[0]).x());
                QCOMPARE(CentreIn(dialog, field[6]).x(), CentreIn(dialog, field[2]).x());
                QCOMPARE(qobject_cast<QGroupBox*>(field[0]->parentWidget())->title(),
                         QStringLiteral("Reactants"));
                QCOMPARE(Find<HexEditControl>(dialog, QStringLiteral("field_0"))->text(),
                         QStringLiteral("02 "));
                QCOMPARE(LabelsReading(dialog, QStringLiteral("slow")).size(), 1);
                QCOMPARE(LabelsReading(dialog, QStringLiteral("fast")).size(), 1);
            })});
        QVERIFY(run.problems.isEmpty());
    }

    void halfLivesKeepEditsAcrossChemicals()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        // The sample's data equals these bytes, so they are the reference for the final
        // comparison.
        const Bytes stored = HalfLifeBytes();
        auto gene = MakeGene(Sample(QStringLiteral("half lives")).spec);
        const EditRun run =
            RunEdit(genome, *gene, false, {ThenOk([&](QDialog& dialog) {
                        auto* chemical = Find<QComboBox>(dialog, QStringLiteral("chemical"));
                        auto* halfLife = Find<ByteSlider>(dialog, QStringLiteral("halfLife"));
                        QCOMPARE(chemical->currentIndex(), 0);
                        QCOMPARE(halfLife->value(), stored[0]);
                        // Switching chemical loads that chemical's pending value into the slider.
                        chemical->setCurrentIndex(5);
                        QCOMPARE(halfLife->value(), stored[5]);
                        // This edit belongs to chemical 5 and survives the switch to 0x99 and
                        // back.
                        halfLife->slider()->setValue(200);
                        chemical->setCurrentIndex(0x99);
                        QCOMPARE(halfLife->value(), stored[0x99]);
                        halfLife->slider()->setValue(1);
                        chemical->setCurrentIndex(5);
                        QCOMPARE(halfLife->value(), 200);
                        chemical->setCurrentIndex(0x99);
                        QCOMPARE(halfLife->value(), 1);
                    })});
        // Both edits are written on OK; the other 254 bytes stay as stored.
        QVERIFY(run.changed);
        Bytes expected = stored;
        expected[5] = 200;
        expected[0x99] = 1;
        QCOMPARE(gene->data, expected);
    }

    void halfLivesCancelDiscardsEveryEdit()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV1);
        auto gene = MakeGene(Sample(QStringLiteral("half lives"), kGenomeV1).spec);
        const GeneRecord before = *gene;
        const EditRun run =
            RunEdit(genome, *gene, false, {[](QDialog& dialog) {
                        auto* chemical = Find<QComboBox>(dialog, QStringLiteral("chemical"));
                        auto* halfLife = Find<ByteSlider>(dialog, QStringLiteral("halfLife"));
                        // The first value goes to chemical 0, the list's starting entry, and the
                        // second to chemical 7. Reject drops both.
                        halfLife->slider()->setValue(3);
                        chemical->setCurrentIndex(7);
                        halfLife->slider()->setValue(4);
                        dialog.reject();
                    }});
        QVERIFY(!run.confirmed);
        QVERIFY(!run.changed);
        QVERIFY(SameBytes(*gene, before));
    }

    // A value changed and changed back is no change.
    void halfLivesChangedBackIsNoChange()
    {
        ScriptedUserDialogs dialogs;
        Genome genome(kGenomeV2);
        auto gene = MakeGene(Sample(QStringLiteral("half lives")).spec);
        const GeneRecord before = *gene;
        const EditRun run =
            RunEdit(genome, *gene, false, {ThenOk([](QDialog& dialog) {
                        auto* chemical = Find<QComboBox>(dialog, QStringLiteral("chemical"));
                        auto* halfLife = Find<ByteSlider>(dialog, QStringLiteral("halfLife"));
                        chemical->setCurrentIndex(40);
                        const int stored = halfLife->value();
                        // Raises chemical 40 by one, switches away and back, then restores the
                        // stored value. The run is judged by comparing bytes with the stored ones,
                        // not by whether edits took place.
                        halfLife->slider()->setValue(stored + 1);
                        chemical->setCurrentIndex(41);
                        chemical->setCurrentIndex(40);
                        halfLife->slider()->setValue(stored);
                    })});
        QVERIFY(run.confirmed);
        QVERIFY(!run.changed);
        QVERIFY(SameBytes(*gene, before));
    }

    // A gene with fewer or more than 256 bytes is read and written only within its data: the
    // chemicals it lacks show 0 and cannot be changed; bytes past the 256th stay as they are.
    void halfLivesStayWithinTheGenesData_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("edited");
        QTest::addColumn<int>("missing"); // a chemical the gene lacks, or -1
        // With 10 bytes, chemical 9 is the last one present and chemical 10 is missing. With 300
        // bytes, chemical 255 is the last one shown and none is missing.
        QTest::newRow("10 bytes") << 10 << 9 << 10;
        QTest::newRow("300 bytes") << 300 << 255 << -1;
    }

    void halfLivesStayWithinTheGenesData()
    {
        QFETCH(int, length);
        QFETCH(int, edited);
        QFETCH(int, missing);
        ScriptedUserDialogs dialogs;
        // Both lengths differ from the 256 bytes the kind expects, so the length question is
        // answered Yes.
        dialogs.answer(Answer::Yes);
        Genome genome(kGenomeV2);
        Bytes data(static_cast<std::size_t>(length));
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<std::uint8_t>(0x80 + i);
        auto gene = MakeGene({1, 3, 1, data});
        const EditRun run =
            RunEdit(genome, *gene, false, {ThenOk([&](QDialog& dialog) {
                        auto* chemical = Find<QComboBox>(dialog, QStringLiteral("chemical"));
                        auto* halfLife = Find<ByteSlider>(dialog, QStringLiteral("halfLife"));
                        if (missing >= 0) {
                            chemical->setCurrentIndex(missing);
                            QCOMPARE(halfLife->value(), 0);
                            // A chemical past the end of the data shows 0, and its slider is
                            // disabled.
                            QVERIFY(!halfLife->isEnabled());
                        }
                        chemical->setCurrentIndex(edited);
                        QVERIFY(halfLife->isEnabled());
                        QCOMPARE(halfLife->value(), data[static_cast<std::size_t>(edited)]);
                        halfLife->slider()->setValue(7);
                    })});
        QCOMPARE(dialogs.transcript(),
                 QStringList{QStringLiteral("Ooops: Expected 256 bytes gene data; found %1 "
                                            "bytes.\nContinue anyway ?")
                                 .arg(length)});
        QVERIFY(run.changed);
        // Only the edited byte changes. A 300-byte gene stays 300 bytes, with bytes 256 to 299 as
        // stored.
        Bytes expected = data;
        expected[static_cast<std::size_t>(edited)] = 7;
        QCOMPARE(gene->data, expected);
    }
};

QTEST_MAIN(BiochemistryEditorTest)
#include "BiochemistryEditorTest.moc"

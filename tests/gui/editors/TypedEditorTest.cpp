/*
 * Drives each typed gene editor through RunEdit with scripted user dialogs and checks the gene's
 * bytes afterwards. The samples from SampleGenes feed four data-driven tests: OK without a change,
 * genes of odd length after the length question, one control changed per row of kRoundTrips, and
 * which controls are enabled before, during and after advanced mode per row of kLockings. Controls
 * are found by object name (field_N, or field_N_M for one flag of a byte), so both tables depend
 * on the editors naming their controls that way. ApplyChange acts on a control as a user would,
 * and Enabled returns its mismatches as a list, so a QCOMPARE against an empty list prints the
 * offending names.
 */
#include "EditorTestSupport.h"
#include "SampleGenes.h"
#include "gui/controls/ByteSlider.h"
#include "gui/controls/HexEditControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;
using hw::test::MakeGene;

namespace {

// How a test changes a control, as a user would.
enum class Change { Select, Slide, Check, Uncheck, ClearRadio, Type, TypeHex };

// Changes one control named `name` in the open editor. QVERIFY2 and QCOMPARE return from this void
// function on failure, so no later step runs on a missing or disabled control; the failure is
// still recorded and ends the calling test.
void ApplyChange(QDialog& dialog, const QString& name, Change change, const QString& value)
{
    QWidget* control = dialog.findChild<QWidget*>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    // The round trips open the editor in advanced mode, so a control found disabled here means the
    // editor locks a field the table expects to be editable.
    QVERIFY2(control->isEnabled(), qPrintable(name));
    switch (change) {
    case Change::Select:
        // Select and Slide parse `value` as hex: "63" picks index 0x63, which is 99, and "5f"
        // picks 95.
        qobject_cast<QComboBox*>(control)->setCurrentIndex(value.toInt(nullptr, 16));
        break;
    case Change::Slide:
        qobject_cast<ByteSlider*>(control)->slider()->setValue(value.toInt(nullptr, 16));
        break;
    case Change::Check:
    case Change::Uncheck: {
        auto* box = qobject_cast<QCheckBox*>(control);
        // Check needs an unchecked box and Uncheck a checked one, so the click flips it the
        // intended way. The sample's flag byte decides which rows are valid: receptor byte 7 is
        // 0x01, so field_7_1 Uncheck gives 00 and field_7_2 Check gives 03.
        QCOMPARE(box->isChecked(), change == Change::Uncheck);
        box->click();
        break;
    }
    case Change::ClearRadio: {
        // The radio button named "clear" inside the control must not be chosen yet. Emitter byte 7
        // is 0x06, and ClearRadio on field_7_2 is expected to leave 04.
        auto* clear = control->findChild<QRadioButton*>(QStringLiteral("clear"));
        QVERIFY(!clear->isChecked());
        clear->click();
        break;
    }
    case Change::Type: {
        auto* edit = qobject_cast<QLineEdit*>(control);
        // Focus and select-all make the typed text replace the whole field rather than add to it;
        // genus "XY" in a four-byte field is expected as 58 59 00 00.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, value);
        break;
    }
    case Change::TypeHex:
        // No select-all here: keys go to the focused hex control as it stands. Reaction byte 2 is
        // 0x01, and typing "2" is expected to give 0x21, the typed digit taking the first place.
        control->setFocus();
        QTest::keyClicks(control, value);
        break;
    }
}

// One edit and its expected result: after the change, the bytes from `offset` must equal `bytes`,
// and every other byte of the gene must equal the sample's.
struct RoundTrip {
    const char* kind;
    const char* control; // object name
    Change change;
    const char* value; // hex for lists and sliders
    int offset;        // where the expected bytes begin
    const char* bytes; // in hex; a list that others follow also resets theirs
    // V1 rows name the version; all others test the V2 sample.
    GenomeVersion version = kGenomeV2;
};

using enum Change;
// The test also requires run.changed, so a row whose value leaves the sample's byte as it was
// fails. A list that others follow also writes the following bytes: receptor field_0 set to 02 is
// expected as 02 00 00.
const RoundTrip kRoundTrips[] = {
    {"brain organ", "field_0", Slide, "01", 0, "01"},
    {"brain organ", "field_1", Slide, "02", 1, "02"},
    {"brain organ", "field_2", Slide, "03", 2, "03"},
    {"brain organ", "field_3", Slide, "04", 3, "04"},
    {"brain organ", "field_4", Slide, "ff", 4, "ff"},
    {"body organ", "field_2", Slide, "00", 2, "00"},
    {"receptor", "field_0", Select, "02", 0, "020000"},
    {"receptor", "field_1", Select, "02", 1, "0200"},
    {"receptor", "field_2", Select, "03", 2, "03"},
    {"receptor", "field_3", Select, "63", 3, "63"},
    {"receptor", "field_4", Slide, "29", 4, "29"},
    {"receptor", "field_5", Slide, "00", 5, "00"},
    {"receptor", "field_6", Slide, "ff", 6, "ff"},
    {"receptor", "field_7_1", Uncheck, "", 7, "00"},
    {"receptor", "field_7_2", Check, "", 7, "03"},
    {"receptor", "field_0", Select, "00", 0, "000000", kGenomeV1},
    {"emitter", "field_0", Select, "00", 0, "000000"},
    {"emitter", "field_1", Select, "05", 1, "0500"},
    {"emitter", "field_2", Select, "05", 2, "05"},
    {"emitter", "field_3", Select, "31", 3, "31"},
    {"emitter", "field_4", Slide, "c8", 4, "c8"},
    {"emitter", "field_5", Slide, "0b", 5, "0b"},
    {"emitter", "field_6", Slide, "01", 6, "01"},
    {"emitter", "field_7_1", Check, "", 7, "07"},
    {"emitter", "field_7_2", ClearRadio, "", 7, "04"},
    {"emitter", "field_7_4", Uncheck, "", 7, "02"},
    {"reaction", "field_0", TypeHex, "a5", 0, "a5"},
    {"reaction", "field_1", Select, "47", 1, "47"},
    {"reaction", "field_2", TypeHex, "2", 2, "21"},
    {"reaction", "field_3", Select, "00", 3, "00"},
    {"reaction", "field_4", TypeHex, "FF", 4, "ff"},
    {"reaction", "field_5", Select, "63", 5, "63"},
    {"reaction", "field_6", TypeHex, "0c", 6, "0c"},
    {"reaction", "field_7", Select, "01", 7, "01"},
    {"reaction", "field_8", Slide, "03", 8, "03"},
    {"initial concentration", "field_0", Select, "5f", 0, "5f"},
    {"initial concentration", "field_1", Slide, "07", 1, "07"},
    {"stimulus", "field_0", Select, "2d", 0, "2d"},
    {"stimulus", "field_1", Slide, "01", 1, "01"},
    {"stimulus", "field_2", Select, "1f", 2, "1f"},
    {"stimulus", "field_3", Slide, "81", 3, "81"},
    {"stimulus", "field_4_1", Uncheck, "", 4, "04"},
    {"stimulus", "field_4_2", Check, "", 4, "07"},
    {"stimulus", "field_4_4", Uncheck, "", 4, "01"},
    {"stimulus", "field_5", Select, "35", 5, "35"},
    {"stimulus", "field_6", Slide, "21", 6, "21"},
    {"stimulus", "field_7", Select, "00", 7, "00"},
    {"stimulus", "field_8", Slide, "31", 8, "31"},
    {"stimulus", "field_9", Select, "0b", 9, "0b"},
    {"stimulus", "field_10", Slide, "11", 10, "11"},
    {"stimulus", "field_11", Select, "ff", 11, "ff"},
    {"stimulus", "field_12", Slide, "ff", 12, "ff"},
    {"stimulus", "field_5", Select, "31", 5, "31", kGenomeV1},
    {"genus", "field_0", Select, "02", 0, "02"},
    {"genus", "field_1", Type, "XY", 1, "58590000"},
    {"genus", "field_5", Type, "WXYZ", 5, "5758595a"},
    {"appearance", "field_0", Select, "04", 0, "04"},
    {"appearance", "field_1", Select, "09", 1, "09"},
    {"appearance", "field_2", Select, "02", 2, "02"},
    {"appearance", "field_1", Select, "06", 1, "06", kGenomeV1},
    {"pose", "field_0", Select, "aa", 0, "aa"},
    {"pose", "field_1", Type, "x?1", 1, "783f31000000000000000000000000"},
    {"gait", "field_0", Select, "0e", 0, "0e"},
    {"gait", "field_1", Select, "00", 1, "00"},
    {"gait", "field_2", Select, "01", 2, "01"},
    {"gait", "field_3", Select, "02", 3, "02"},
    {"gait", "field_4", Select, "03", 4, "03"},
    {"gait", "field_5", Select, "04", 5, "04"},
    {"gait", "field_6", Select, "05", 6, "05"},
    {"gait", "field_7", Select, "06", 7, "06"},
    {"gait", "field_8", Select, "aa", 8, "aa"},
    {"instinct", "field_0", Select, "04", 0, "0400"},
    {"instinct", "field_1", Select, "05", 1, "05"},
    {"instinct", "field_2", Select, "01", 2, "0100"},
    {"instinct", "field_3", Select, "0d", 3, "0d"},
    {"instinct", "field_4", Select, "07", 4, "0700"},
    {"instinct", "field_5", Select, "27", 5, "27"},
    {"instinct", "field_6", Select, "0d", 6, "0d"},
    {"instinct", "field_7", Select, "35", 7, "35"},
    {"instinct", "field_8", Slide, "10", 8, "10"},
    {"pigment", "field_0", Select, "02", 0, "02"},
    {"pigment", "field_1", Slide, "7f", 1, "7f"},
    {"pigment bleed", "field_0", Slide, "00", 0, "00"},
    {"pigment bleed", "field_1", Slide, "fe", 1, "fe"},
};

// The fields each kind locks outside advanced mode, and those it never locks.
struct Locking {
    const char* kind;
    // Both lists are space-separated object names that Names splits. Locked names must be disabled
    // outside advanced mode; free names must be enabled in every state.
    const char* locked;
    const char* free;
    GenomeVersion version = kGenomeV2;
    // When set, advanced mode leaves the locked fields disabled too; only the V1 stimulus row sets
    // it.
    bool lockedEvenInAdvancedMode = false;
};

// Half lives names its controls chemical and halfLife instead of field_N.
const Locking kLockings[] = {
    {"brain organ", "", "field_0 field_1 field_2 field_3 field_4"},
    {"body organ", "", "field_0 field_4"},
    {"receptor", "field_0 field_1 field_2", "field_3 field_4 field_5 field_6 field_7_1 field_7_2"},
    {"emitter", "field_0 field_1 field_2",
     "field_3 field_4 field_5 field_6 field_7_1 field_7_2 field_7_4"},
    {"reaction", "field_0 field_1 field_2 field_3", "field_4 field_5 field_6 field_7 field_8"},
    {"half lives", "", "chemical halfLife"},
    {"initial concentration", "field_0", "field_1"},
    {"stimulus", "field_0 field_1 field_2 field_3 field_4_1 field_4_2 field_4_4",
     "field_5 field_6 field_7 field_8 field_9 field_10 field_11 field_12"},
    {"stimulus", "field_0 field_1 field_2 field_3 field_4_1 field_4_2 field_4_4",
     "field_5 field_6 field_7 field_8 field_9 field_10 field_11 field_12", kGenomeV1, true},
    {"genus", "", "field_0 field_1 field_5"},
    {"appearance", "field_0", "field_1 field_2"},
    {"pose", "field_0", "field_1"},
    {"gait", "field_0", "field_1 field_2 field_3 field_4 field_5 field_6 field_7 field_8"},
    {"instinct", "", "field_0 field_1 field_2 field_3 field_4 field_5 field_6 field_7 field_8"},
    {"pigment", "", "field_0 field_1"},
    {"pigment bleed", "", "field_0 field_1"},
};

// SkipEmptyParts turns "" into an empty list, so a kind with nothing locked checks nothing there.
QStringList Names(const char* names)
{
    return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The names among `names` whose control is enabled as wanted, and those whose caption does not
// look as enabled as the control.
QStringList Enabled(QDialog& dialog, const QStringList& names, bool enabled)
{
    // A name is listed when its control is missing, or when its isEnabled equals `enabled`;
    // callers pass the state a control must not be in and expect an empty result.
    QStringList found;
    for (const QString& name : names) {
        QWidget* control = dialog.findChild<QWidget*>(name);
        if (control == nullptr) {
            found << name + QStringLiteral(" (missing)");
            continue;
        }
        if (control->isEnabled() == enabled)
            found << name;
        // Every label whose buddy is this control is checked, so a caption left enabled beside a
        // disabled control, or the reverse, is reported even when the control itself is right.
        for (const QLabel* caption : dialog.findChildren<QLabel*>()) {
            if (caption->buddy() == control && caption->isEnabled() != control->isEnabled())
                found << name + QStringLiteral(" (caption)");
        }
    }
    return found;
}

} // namespace

// What every typed editor shares: OK without a change keeps the gene as it was, each control
// stores its own byte, and advanced mode unlocks each kind's identity fields.
class TypedEditorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One row per sample, without and with advanced mode. Twelve kinds exist in V1 and fifteen in
    // V2, which makes 27 samples and 54 rows.
    void okWithoutChangeKeepsTheGene_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("advanced");
        for (const SampleGene& sample : SampleGenes()) {
            for (bool advanced : {false, true})
                QTest::newRow(qPrintable(SampleRowName(sample) +
                                         (advanced ? QStringLiteral(", advanced") : QString())))
                    << static_cast<int>(sample.version) << sample.name << advanced;
        }
    }

    void okWithoutChangeKeepsTheGene()
    {
        QFETCH(int, version);
        QFETCH(QString, kind);
        QFETCH(bool, advanced);
        ScriptedUserDialogs dialogs;
        const SampleGene sample = Sample(kind, static_cast<GenomeVersion>(version));
        Genome genome(sample.version);
        auto gene = MakeGene(sample.spec);
        const GeneRecord before = *gene;
        QString title;
        const EditRun run =
            RunEdit(genome, *gene, advanced,
                    {ThenOk([&](QDialog& dialog) { title = dialog.windowTitle(); })});
        QVERIFY2(run.problems.isEmpty(), qPrintable(run.problems.join(QStringLiteral("; "))));
        QVERIFY2(dialogs.transcript().isEmpty(), "the gene fits: no question");
        QVERIFY(run.confirmed);
        QVERIFY(!run.changed);
        QVERIFY(SameBytes(*gene, before));
        QVERIFY2(!title.isEmpty(), "a typed editor ran");
    }

    // A gene shorter or longer than its kind's layout reaches its editor after the length
    // question: the editor reads and writes only the bytes the gene has (the sanitizer build
    // would catch any other), keeps its length, and OK without a change keeps every byte.
    void oddLengthsKeepTheGene_data()
    {
        // Four lengths per sample: removing all bytes, about half, one byte, and adding seven. A
        // five-byte brain organ gives changes -5, -3, -1 and 7, so 0, 2, 4 and 12 bytes; half
        // lives of 256 bytes give 0, 128, 255 and 263.
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("lengthChange");
        for (const SampleGene& sample : SampleGenes()) {
            const int length = static_cast<int>(sample.spec.data.size());
            for (int change : {-length, -(length + 1) / 2, -1, 7})
                QTest::newRow(qPrintable(SampleRowName(sample) +
                                         QStringLiteral(", %1 bytes").arg(length + change)))
                    << static_cast<int>(sample.version) << sample.name << change;
        }
    }

    void oddLengthsKeepTheGene()
    {
        QFETCH(int, version);
        QFETCH(QString, kind);
        QFETCH(int, lengthChange);
        ScriptedUserDialogs dialogs;
        // Yes answers the length question so the editor opens on the odd gene; exactly one
        // question is expected, and its text begins with "Expected ".
        dialogs.answer(Answer::Yes);
        const SampleGene sample = Sample(kind, static_cast<GenomeVersion>(version));
        Genome genome(sample.version);
        hw::test::GeneSpec spec = sample.spec;
        // Added bytes are 0xEE, so a byte the editor wrote into the tail would differ from the
        // copy in `before`.
        spec.data.resize(
            static_cast<std::size_t>(static_cast<int>(spec.data.size()) + lengthChange), 0xEE);
        auto gene = MakeGene(spec);
        const GeneRecord before = *gene;
        // Advanced mode is on, so no control is disabled and every control takes part in the round
        // trip of the odd bytes.
        const EditRun run = RunEdit(genome, *gene, true, {PressOk()});
        QVERIFY2(run.problems.isEmpty(), qPrintable(run.problems.join(QStringLiteral("; "))));
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY(dialogs.shown()[0].text.startsWith(QStringLiteral("Expected ")));
        QVERIFY(run.confirmed);
        QVERIFY(!run.changed);
        QVERIFY(SameBytes(*gene, before));
    }

    void eachControlStoresItsByte_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // Row names carry the version, kind, control and value, which keeps rows apart that share
        // a control: "V2 receptor field_0 02" and "V1 receptor field_0 00".
        for (const RoundTrip& trip : kRoundTrips) {
            const QString row =
                QStringLiteral("V%1 %2 %3 %4")
                    .arg(static_cast<int>(trip.version))
                    .arg(QString::fromLatin1(trip.kind), QString::fromLatin1(trip.control),
                         QString::fromLatin1(trip.value));
            QTest::newRow(qPrintable(row))
                << static_cast<int>(trip.version) << QString::fromLatin1(trip.kind)
                << QString::fromLatin1(trip.control) << static_cast<int>(trip.change)
                << QString::fromLatin1(trip.value) << trip.offset
                << QByteArray::fromHex(trip.bytes);
        }
    }

    // Opens the sample in advanced mode, applies one change and presses OK, then compares the
    // whole data with the sample patched at `offset`.
    void eachControlStoresItsByte()
    {
        QFETCH(int, version);
        QFETCH(QString, kind);
        QFETCH(QString, control);
        QFETCH(int, change);
        QFETCH(QString, value);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        ScriptedUserDialogs dialogs;
        const SampleGene sample = Sample(kind, static_cast<GenomeVersion>(version));
        Genome genome(sample.version);
        auto gene = MakeGene(sample.spec);
        const GeneRecord before = *gene;
        const EditRun run =
            RunEdit(genome, *gene, true, {ThenOk([&](QDialog& dialog) {
                        ApplyChange(dialog, control, static_cast<Change>(change), value);
                    })});
        QVERIFY(run.problems.isEmpty());
        QVERIFY(run.changed);
        // The header must survive an edit of the data unchanged.
        QCOMPARE(gene->header, before.header);
        hw::test::Bytes expected = before.data;
        // Needs offset plus the expected length to stay within the sample: receptor field_1 set to
        // 02 writes 02 00 at offsets 1 and 2 and keeps bytes 0 and 3 to 7.
        std::copy(bytes.begin(), bytes.end(), expected.begin() + offset);
        QCOMPARE(gene->data, expected);
    }

    void advancedModeUnlocksTheIdentityFields_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("locked");
        QTest::addColumn<QStringList>("free");
        QTest::addColumn<bool>("lockedEvenInAdvancedMode");
        // One row per kLockings entry; the row name is version and kind, so the two stimulus rows
        // differ only by V1 and V2.
        for (const Locking& locking : kLockings) {
            QTest::newRow(qPrintable(QStringLiteral("V%1 %2")
                                         .arg(static_cast<int>(locking.version))
                                         .arg(QString::fromLatin1(locking.kind))))
                << static_cast<int>(locking.version) << QString::fromLatin1(locking.kind)
                << Names(locking.locked) << Names(locking.free) << locking.lockedEvenInAdvancedMode;
        }
    }

    // Opens the editor outside advanced mode, checks the locks, switches advanced mode on and off,
    // and checks them after each switch; then OK must leave the gene as it was.
    void advancedModeUnlocksTheIdentityFields()
    {
        QFETCH(int, version);
        QFETCH(QString, kind);
        QFETCH(QStringList, locked);
        QFETCH(QStringList, free);
        QFETCH(bool, lockedEvenInAdvancedMode);
        ScriptedUserDialogs dialogs;
        const SampleGene sample = Sample(kind, static_cast<GenomeVersion>(version));
        Genome genome(sample.version);
        auto gene = MakeGene(sample.spec);
        const GeneRecord before = *gene;
        const EditRun run = RunEdit(
            genome, *gene, false, {ThenOk([&](QDialog& dialog) {
                QCOMPARE(Enabled(dialog, locked, true), QStringList());
                QCOMPARE(Enabled(dialog, free, false), QStringList());
                auto* advanced = Find<QCheckBox>(dialog, QStringLiteral("advancedMode"));
                advanced->click();
                // Advanced mode also enables the activeSince list shared by every kind.
                QVERIFY(Find<QComboBox>(dialog, QStringLiteral("activeSince"))->isEnabled());
                // Passing lockedEvenInAdvancedMode as the unwanted state makes the locked fields
                // required to be enabled, except in the V1 stimulus row, where they must stay
                // disabled.
                QCOMPARE(Enabled(dialog, locked, lockedEvenInAdvancedMode), QStringList());
                QCOMPARE(Enabled(dialog, free, false), QStringList());
                // Switching back must lock the same fields again, not only unlock them once.
                advanced->click();
                QCOMPARE(Enabled(dialog, locked, true), QStringList());
                QCOMPARE(Enabled(dialog, free, false), QStringList());
            })});
        QVERIFY(run.problems.isEmpty());
        QVERIFY2(!run.changed, "advanced mode changes no value");
        QVERIFY(SameBytes(*gene, before));
    }
};

// QTEST_MAIN makes the application object the widgets need; the moc include is required because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TypedEditorTest)
#include "TypedEditorTest.moc"

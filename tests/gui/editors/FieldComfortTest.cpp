// The editors' fields as a modern editor has them: a number typed beside each slider, lists that
// find entries by any part of their label, help on every field, and editors that scroll rather
// than run off a small screen.

#include "EditorTestSupport.h"
#include "SampleGenes.h"
#include "core/fields/FieldLayout.h"
#include "core/lobes/LobeFields.h"
#include "gui/controls/ByteSlider.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;

namespace {

// The help a control shows: its own tooltip, or that of the nearest control around it.
QString HelpOf(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget()) {
        if (!w->toolTip().isEmpty())
            return w->toolTip();
    }
    return {};
}

// The controls a user sets values with, less the dialog's own buttons.
QStringList ControlsWithoutHelp(QDialog& dialog)
{
    QStringList missing;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        const bool control =
            qobject_cast<QComboBox*>(widget) || qobject_cast<QSlider*>(widget) ||
            qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QLineEdit*>(widget) || widget->inherits("hw::gui::HexEditControl");
        if (!control || qobject_cast<QDialogButtonBox*>(widget->parentWidget()) ||
            widget->inherits("QTabBar") || widget->parentWidget()->inherits("QTabBar") ||
            widget->parentWidget()->inherits("QAbstractSpinBox") ||
            widget->parentWidget()->inherits("QComboBox"))
            continue;
        if (HelpOf(widget, &dialog).isEmpty())
            missing << widget->objectName() + QStringLiteral(" (") +
                           QString::fromLatin1(widget->metaObject()->className()) +
                           QStringLiteral(")");
    }
    return missing;
}

// A brain lobe gene's data, as long as the catalogue has it for the version.
hw::test::Bytes LobeBytes(GenomeVersion version)
{
    return hw::test::Bytes(version == kGenomeV2 ? 196 : 112, 1);
}

} // namespace

class FieldComfortTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Slider and spin box always show the same value; a typed number moves the slider, and what
    // is stored is the byte the slider holds.
    void spinBoxAndSliderAgree()
    {
        ScriptedUserDialogs dialogs;
        const SampleGene sample = Sample(QStringLiteral("emitter"));
        Genome genome(sample.version);
        auto gene = hw::test::MakeGene(sample.spec);
        const EditRun run =
            RunEdit(genome, *gene, true, {ThenOk([](QDialog& dialog) {
                        auto* rate = Find<ByteSlider>(dialog, QStringLiteral("field_5"));
                        QVERIFY(rate != nullptr);
                        QSpinBox* box = rate->findChild<QSpinBox*>(QStringLiteral("value"));
                        QVERIFY(box != nullptr);
                        QCOMPARE(box->value(), 10); // the sample's sampling rate
                        QCOMPARE(box->maximum(), 255);
                        box->setFocus();
                        box->selectAll();
                        QTest::keyClicks(box, QStringLiteral("114"));
                        QCOMPARE(rate->slider()->value(), 114);
                        // Halving it: type the half, no dragging.
                        box->selectAll();
                        QTest::keyClicks(box, QStringLiteral("57"));
                        QCOMPARE(rate->slider()->value(), 57);
                        QCOMPARE(rate->value(), std::uint8_t{57});
                        // The slider moves the box.
                        rate->slider()->setValue(200);
                        QCOMPARE(box->value(), 200);
                        QTest::keyClick(rate->slider(), Qt::Key_Left);
                        QCOMPARE(box->value(), 199);
                        box->selectAll();
                        QTest::keyClicks(box, QStringLiteral("57"));
                        // The header's mutation rate is a slider too.
                        auto* mutation = Find<ByteSlider>(dialog, QStringLiteral("mutationRate"));
                        QSpinBox* mutationBox =
                            mutation->findChild<QSpinBox*>(QStringLiteral("value"));
                        mutationBox->selectAll();
                        QTest::keyClicks(mutationBox, QStringLiteral("3"));
                    })});
        QVERIFY(run.problems.isEmpty());
        QVERIFY(run.changed);
        QCOMPARE(gene->data[5], std::uint8_t{57});
        QCOMPARE(gene->header[kMutationRateByte], std::uint8_t{3});
        QVERIFY(dialogs.shown().isEmpty());
    }

    // Letters typed into a list of codes choose the first entry that contains them, closed or
    // dropped down: "alc" finds alcohol, whose label does not start with it.
    void listsFindEntriesByAnyPart_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("code");
        QTest::newRow("V2 alcohol") << 2 << QStringLiteral("alc") << 0xAA;
        QTest::newRow("V1 alcohol") << 1 << QStringLiteral("alc") << 0x44;
        QTest::newRow("V2 in capitals") << 2 << QStringLiteral("ALCO") << 0xAA;
        QTest::newRow("a prefix still works") << 2 << QStringLiteral("AA al") << 0xAA;
    }

    void listsFindEntriesByAnyPart()
    {
        QFETCH(int, version);
        QFETCH(QString, typed);
        QFETCH(int, code);
        ScriptedUserDialogs dialogs;
        const SampleGene sample =
            Sample(QStringLiteral("initial concentration"), static_cast<GenomeVersion>(version));
        Genome genome(sample.version);
        auto gene = hw::test::MakeGene(sample.spec);
        int droppedDown = -1;
        const EditRun run = RunEdit(genome, *gene, true, {ThenOk([&](QDialog& dialog) {
                                        QComboBox* chemical = FieldList(dialog, 0);
                                        QVERIFY(chemical != nullptr);
                                        QVERIFY(chemical->currentIndex() != code);
                                        // Dropped down: the entry becomes the current one of the
                                        // list.
                                        QAbstractItemView* view = chemical->view();
                                        QTest::keyClicks(view, typed);
                                        droppedDown = view->currentIndex().row();
                                        // Closed: the entry is chosen.
                                        QTest::keyClicks(chemical, typed);
                                    })});
        QVERIFY(run.problems.isEmpty());
        QCOMPARE(droppedDown, code);
        QCOMPARE(gene->data[0], std::uint8_t(code));
        // Letters found nowhere choose nothing.
        const EditRun again =
            RunEdit(genome, *gene, true, {ThenOk([](QDialog& dialog) {
                        QTest::keyClicks(FieldList(dialog, 0), QStringLiteral("qqq"));
                    })});
        QVERIFY(!again.changed);
    }

    // Every field of every typed editor, its header and the "advanced mode" box say what they do.
    void everyEditorFieldHasHelp_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("kind");
        for (const SampleGene& sample : SampleGenes())
            QTest::newRow(qPrintable(SampleRowName(sample)))
                << static_cast<int>(sample.version) << sample.name;
        QTest::newRow("V2 brain lobe") << 2 << QStringLiteral("brain lobe");
        QTest::newRow("V1 brain lobe") << 1 << QStringLiteral("brain lobe");
    }

    void everyEditorFieldHasHelp()
    {
        QFETCH(int, version);
        QFETCH(QString, kind);
        ScriptedUserDialogs dialogs;
        const auto genomeVersion = static_cast<GenomeVersion>(version);
        Genome genome(genomeVersion);
        auto gene = kind == QStringLiteral("brain lobe")
                        ? hw::test::MakeGene({0, 0, 0, LobeBytes(genomeVersion)})
                        : hw::test::MakeGene(Sample(kind, genomeVersion).spec);
        QStringList missing;
        int controls = 0;
        const EditRun run =
            RunEdit(genome, *gene, true, {[&](QDialog& dialog) {
                        missing = ControlsWithoutHelp(dialog);
                        controls = static_cast<int>(dialog.findChildren<QWidget*>().size());
                        dialog.reject();
                    }});
        QVERIFY(run.problems.isEmpty());
        QVERIFY(controls > 10);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // The help is data beside each field's declaration, and says what the value does, not only
    // its name.
    void helpIsKeptWithTheFields()
    {
        std::vector<const EditorLayout*> layouts{&GeneHeaderLayout()};
        for (int kind = 0; kind <= static_cast<int>(EditorKind::PigmentBleed); ++kind) {
            if (const EditorLayout* layout = FindEditorLayout(static_cast<EditorKind>(kind)))
                layouts.push_back(layout);
        }
        QVERIFY(layouts.size() > 10);
        for (const EditorLayout* layout : layouts) {
            for (const FieldSpec& field : layout->fields) {
                QVERIFY2(field.help != nullptr && std::strlen(field.help) > 20, field.caption);
                if (field.kind == FieldKind::Slider)
                    QVERIFY2(std::strstr(field.help, "255") != nullptr, field.help);
            }
        }
        for (const LobeFieldSpec& field : LobeFields())
            QVERIFY2(field.help != nullptr && std::strlen(field.help) > 20, field.caption);
        const FieldSpec& mutation = GeneHeaderLayout().fields[2];
        QCOMPARE(QString::fromLatin1(mutation.caption), QStringLiteral("Mutation rate"));
        QVERIFY(QString::fromLatin1(mutation.help).contains(QStringLiteral("0 never")));
    }

    // An editor taller than the screen keeps within it: its fields scroll, OK and Cancel stay in
    // sight. A large font stands in for a small screen or a large scale.
    void tallEditorsScrollWithOkInSight_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("emitter") << QStringLiteral("emitter");
        QTest::newRow("stimulus") << QStringLiteral("stimulus");
        QTest::newRow("lobe sheet") << QStringLiteral("brain lobe");
    }

    void tallEditorsScrollWithOkInSight()
    {
        QFETCH(QString, kind);
        ScriptedUserDialogs dialogs;
        const QFont before = QApplication::font();
        QFont large = before;
        large.setPixelSize(28);
        QApplication::setFont(large);
        Genome genome(kGenomeV2);
        auto gene = kind == QStringLiteral("brain lobe")
                        ? hw::test::MakeGene({0, 0, 0, LobeBytes(kGenomeV2)})
                        : hw::test::MakeGene(Sample(kind).spec);
        QRect available;
        QSize natural;
        QSize shown;
        bool okInSight = false;
        int scrollRange = 0;
        const EditRun run = RunEdit(
            genome, *gene, true, {[&](QDialog& dialog) {
                dialog.show();
                QVERIFY(QTest::qWaitForWindowExposed(&dialog));
                available = dialog.screen()->availableGeometry();
                natural = dialog.sizeHint();
                shown = dialog.size();
                QPushButton* ok = nullptr;
                for (auto* box : dialog.findChildren<QDialogButtonBox*>())
                    ok = box->button(QDialogButtonBox::Ok);
                QVERIFY(ok != nullptr);
                okInSight =
                    ok->isVisible() &&
                    dialog.rect().contains(QRect(ok->mapTo(&dialog, QPoint(0, 0)), ok->size()));
                auto* fields = dialog.findChild<QScrollArea*>(QStringLiteral("scrolledFields"));
                QVERIFY(fields != nullptr);
                scrollRange = fields->verticalScrollBar()->maximum();
                dialog.reject();
            }});
        QApplication::setFont(before);
        QVERIFY(run.problems.isEmpty());
        QVERIFY2(
            natural.height() > available.height(),
            qPrintable(QStringLiteral("%1 fits %2").arg(natural.height()).arg(available.height())));
        QVERIFY2(shown.height() <= available.height(), qPrintable(QString::number(shown.height())));
        QVERIFY(okInSight);
        QVERIFY(scrollRange > 0);
    }
};

QTEST_MAIN(FieldComfortTest)
#include "FieldComfortTest.moc"

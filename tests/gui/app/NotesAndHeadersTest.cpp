#include "MenuActions.h"
#include "ScriptedUserDialogs.h"
#include "TestGenomes.h"
#include "gui/actions/DocumentActions.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/NotesActions.h"
#include "gui/actions/ViewActions.h"
#include "gui/app/MainWindow.h"
#include "gui/browsers/GeneBrowser.h"
#include "gui/browsers/GeneRowsModel.h"
#include "gui/browsers/GeneView.h"
#include "gui/document/NotesDocument.h"
#include "gui/editors/SetHeaderDialog.h"
#include "gui/notes/NotesPanel.h"
#include "gui/platform/ModalRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace hw;
using namespace hw::gui;
using hw::gui::test::HasDocumentMenu;
using hw::gui::test::MenuAction;
using hw::gui::test::ScriptedUserDialogs;
using hw::gui::test::TriggerMenu;
using hw::test::Bytes;
using hw::test::GeneSpec;

namespace {

// Genes whose flags differ, so that every change leaves some selected gene as it was: no flag,
// every settable flag, and an unselected gene with the three lock flags.
const GeneSpec kBare{1, 2, 5, {1, 2}, 0, 0x00, 0x80};
const GeneSpec kFull{1, 4, 1, {3}, 2, 0x27, 0x80};
const GeneSpec kLobe{0, 0, 1, {5, 3, 8, 4}, 0, 0x07, 0x80};

QByteArray Data(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

void PutU16(QByteArray& out, int value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

QByteArray Note(int type, int subtype, int id, const QByteArray& caption, const QByteArray& comment)
{
    QByteArray out;
    PutU16(out, type);
    PutU16(out, subtype);
    PutU16(out, id);
    PutU16(out, 0);
    PutU16(out, static_cast<int>(caption.size()));
    out += caption;
    PutU16(out, static_cast<int>(comment.size()));
    out += comment;
    return out;
}

const QByteArray kRich =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Keeps it \\b cool\\b0 .\\par\r\n}";

// Notes for the lobe (rich text), for kBare (Windows-1252 caption), for a gene the genome does
// not hold, and two bytes of padding.
QByteArray NotesFile()
{
    QByteArray out;
    PutU16(out, 2);
    PutU16(out, 3);
    out += Note(0, 0, 1, "Perception", kRich);
    out += Note(1, 2, 5, "Caf\xE9", "plain\r\ncomment");
    out += Note(3, 3, 3, "orphan", "");
    out += QByteArray(2, '\0');
    return out;
}

struct Marks {
    std::vector<std::uint8_t> flags;
    std::vector<bool> modified;
    bool operator==(const Marks&) const = default;
};

Marks MarksOf(const Genome& genome)
{
    Marks marks;
    for (const auto& gene : genome.genes()) {
        marks.flags.push_back(gene->flags());
        marks.modified.push_back(gene->modified);
    }
    return marks;
}

char* Describe(const Marks& marks)
{
    QString text;
    for (std::size_t i = 0; i < marks.flags.size(); ++i)
        text += QStringLiteral("%1%2 ")
                    .arg(marks.flags[i], 2, 16)
                    .arg(marks.modified[i] ? QStringLiteral("m") : QString());
    return qstrdup(qPrintable(text));
}

} // namespace

namespace QTest {
template <> char* toString(const Marks& marks)
{
    return Describe(marks);
}
} // namespace QTest

// Setting the header of many genes as one step, and the notes beside the genome: their captions
// in both lists, the notes window, and the notes following the genome through open, save and
// close.
class NotesAndHeadersTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QString write(const char* name, const QByteArray& bytes)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(bytes);
        return path(name);
    }

    static QByteArray read(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString genome(const char* name)
    {
        return write(name, Data(hw::test::GenomeBytes(kGenomeV2, {kBare, kFull, kLobe})));
    }

    // The caption column of the gene order view, row by row.
    static QStringList OrderCaptions(MainWindow& window)
    {
        const QAbstractItemModel* model =
            window.geneOrderBrowser()->findChild<GeneView*>(QStringLiteral("geneOrder"))->model();
        QStringList captions;
        for (int row = 0; row < model->rowCount(); ++row)
            captions << model->index(row, GeneRowsModel::CaptionColumn).data().toString();
        return captions;
    }

private Q_SLOTS:
    // Each flag set and cleared on two selected genes: one step; only the gene whose byte
    // changes is marked modified; undo gives back bytes and marks, redo makes them again.
    void setHeaderIsOneUndoableStep_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("bare");
        QTest::addColumn<int>("full");
        QTest::newRow("set mutable") << "mutable" << 1 << 0x01 << 0x27;
        QTest::newRow("clear mutable") << "mutable" << 2 << 0x00 << 0x26;
        QTest::newRow("set duplicatable") << "duplicatable" << 1 << 0x02 << 0x27;
        QTest::newRow("clear duplicatable") << "duplicatable" << 2 << 0x00 << 0x25;
        QTest::newRow("set deletable") << "deletable" << 1 << 0x04 << 0x27;
        QTest::newRow("clear deletable") << "deletable" << 2 << 0x00 << 0x23;
        QTest::newRow("set dormancy") << "dormancy" << 1 << 0x20 << 0x27;
        QTest::newRow("clear dormancy") << "dormancy" << 2 << 0x00 << 0x07;
    }

    void setHeaderIsOneUndoableStep()
    {
        QFETCH(QString, box);
        QFETCH(int, clicks);
        QFETCH(int, bare);
        QFETCH(int, full);
        ScriptedUserDialogs dialogs;
        MainWindow window;
        window.documents().openFile(genome("genes.gen"));
        GenomeDocument& document = *window.state().document;
        QVERIFY(!MenuAction(window, command::SetHeaderOfSelected)->isEnabled());
        document.setSelected(std::vector<std::size_t>{0, 1}, true);
        QVERIFY(MenuAction(window, command::SetHeaderOfSelected)->isEnabled());
        const Marks before = MarksOf(document.genome());

        ScopedModalDriver driver;
        driver.then([&](QDialog& dialog) {
            auto* check = dialog.findChild<QCheckBox*>(box);
            QVERIFY(check != nullptr);
            QCOMPARE(check->checkState(), Qt::PartiallyChecked);
            for (int i = 0; i < clicks; ++i)
                check->click();
            dialog.accept();
        });
        TriggerMenu(window, command::SetHeaderOfSelected);
        QCOMPARE(driver.titles(), QStringList{"Set header of selected genes"});

        const Marks after{{static_cast<std::uint8_t>(bare), static_cast<std::uint8_t>(full), 0x07},
                          {bare != 0, full != 0x27, false}};
        QCOMPARE(MarksOf(document.genome()), after);
        QVERIFY(document.isModified());
        QCOMPARE(document.history().count(), 1);
        QCOMPARE(MenuAction(window, command::Undo)->text(),
                 QStringLiteral("&Undo Set header of selected genes"));

        TriggerMenu(window, command::Undo);
        QCOMPARE(MarksOf(document.genome()), before);
        QVERIFY(!document.isModified());
        TriggerMenu(window, command::Redo);
        QCOMPARE(MarksOf(document.genome()), after);
        QVERIFY(dialogs.problems().isEmpty());
        QVERIFY(driver.problems().isEmpty());
    }

    // The fields beside their boxes: a chosen value ticks its box; an untouched field is left.
    void setHeaderSetsTheChosenFields()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        window.documents().openFile(genome("genes.gen"));
        GenomeDocument& document = *window.state().document;
        document.setSelected(std::vector<std::size_t>{0, 1, 2}, true);
        ScopedModalDriver driver;
        driver.then([&](QDialog& dialog) {
            auto* sex = dialog.findChild<QComboBox*>(QStringLiteral("sexDependence"));
            sex->setCurrentIndex(2);
            Q_EMIT sex->activated(2);
            auto* rate = dialog.findChild<QSpinBox*>(QStringLiteral("mutationRate"));
            rate->setValue(0x10);
            QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("setSexDependence"))->isChecked());
            QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("setMutationRate"))->isChecked());
            QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("setActiveSince"))->isChecked());
            dialog.accept();
        });
        TriggerMenu(window, command::SetHeaderOfSelected);
        const int flagsWithoutSex[] = {0x00, 0x27, 0x07};
        for (std::size_t i = 0; i < 3; ++i) {
            const GeneRecord& gene = document.genome().gene(i);
            QCOMPARE(gene.sexDependence(), 2);
            QCOMPARE(gene.mutationRate(), 0x10);
            QCOMPARE(gene.flags() & ~kFlagSexMask, flagsWithoutSex[i]);
        }
        QCOMPARE(document.genome().gene(1).activeSince(), 2);

        // Cancel changes nothing; a V1 genome offers no mutation rate.
        driver.then([](QDialog& dialog) {
            dialog.findChild<QCheckBox*>(QStringLiteral("mutable"))->click();
            dialog.reject();
        });
        TriggerMenu(window, command::SetHeaderOfSelected);
        QCOMPARE(document.history().count(), 1);

        write("v1.gen", Data(hw::test::GenomeBytes(kGenomeV1, {kBare})));
        dialogs.answer(Answer::No);
        window.documents().openFile(path("v1.gen"));
        window.state().document->setSelected(std::vector<std::size_t>{0}, true);
        bool hasRate = true;
        driver.then([&](QDialog& dialog) {
            hasRate = dialog.findChild<QSpinBox*>(QStringLiteral("mutationRate")) != nullptr;
            dialog.reject();
        });
        TriggerMenu(window, command::SetHeaderOfSelected);
        QVERIFY(!hasRate);
        QVERIFY(driver.problems().isEmpty());
    }

    // The dialog keeps the height its wrapped texts need: a window made smaller (as a small
    // screen makes a new one) would cut the legend of the flag boxes.
    void setHeaderDialogShowsItsWholeTexts()
    {
        SetHeaderDialog dialog(kGenomeV2, 3, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.resize(dialog.width(), 1);
        QApplication::processEvents();
        const auto labels = dialog.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 2);
        for (const QLabel* label : labels)
            QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(label->text()));
    }

    // "Lock selected genes" clears mutable, duplicatable and deletable of the selected genes in
    // one step; an already locked gene keeps its mark; nothing selected, no item.
    void lockSelectedGenes()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        window.documents().openFile(genome("genes.gen"));
        GenomeDocument& document = *window.state().document;
        QVERIFY(!MenuAction(window, command::LockSelected)->isEnabled());
        document.setSelected(std::vector<std::size_t>{0, 2}, true);
        TriggerMenu(window, command::LockSelected);
        QCOMPARE(MarksOf(document.genome()), (Marks{{0x00, 0x27, 0x00}, {false, false, true}}));
        QCOMPARE(window.statusBarText(), QStringLiteral("1 of 2 selected genes changed."));
        QCOMPARE(document.history().count(), 1);
        // Nothing left to change: no step.
        TriggerMenu(window, command::LockSelected);
        QCOMPARE(document.history().count(), 1);
        TriggerMenu(window, command::Undo);
        QCOMPARE(MarksOf(document.genome()), (Marks{{0x00, 0x27, 0x07}, {false, false, false}}));
        QVERIFY(!document.isModified());
    }

    // Opening a genome opens the notes beside it: captions in both lists, the selected gene's
    // note in the notes window (rich text as its words). An edit shows at once in the lists and
    // marks the notes modified; saving the genome saves them, keeping the untouched rich text
    // and padding byte for byte; Save as takes them along to the new name.
    void notesFollowTheGenomeThroughOpenAndSave()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString gen = genome("norn.gen");
        write("norn.gno", NotesFile());
        window.documents().openFile(gen);
        QVERIFY(dialogs.shown().isEmpty());
        QCOMPARE(window.notes().fileName(), path("norn.gno"));
        TriggerMenu(window, command::ListByFileOrder);
        QCOMPARE(OrderCaptions(window), (QStringList{QStringLiteral(u"Caf\u00E9"), QString(),
                                                     QStringLiteral("Perception")}));
        // The gene list shows the caption near the status picture, after the description.
        const GeneView* list =
            window.geneListBrowser()->findChild<GeneView*>(QStringLiteral("geneList"));
        const int third = list->header()->logicalIndex(2);
        QCOMPARE(list->model()->headerData(third, Qt::Horizontal).toString(),
                 QStringLiteral("caption"));
        QVERIFY(!list->isColumnHidden(third));

        TriggerMenu(window, command::ShowNotesPanel);
        NotesPanel* panel = window.notesActions().notesPanel();
        QVERIFY(panel->isVisible());
        QVERIFY(MenuAction(window, command::ShowNotesPanel)->isChecked());
        auto* caption = panel->findChild<QLineEdit*>(QStringLiteral("noteCaption"));
        auto* comment = panel->findChild<QPlainTextEdit*>(QStringLiteral("noteComment"));
        QCOMPARE(caption->text(), QStringLiteral(u"Caf\u00E9"));
        QCOMPARE(comment->toPlainText(), QStringLiteral("plain\ncomment"));

        // The lobe, third in file order: its rich comment shows as words.
        auto* order = window.geneOrderBrowser()->findChild<GeneView*>(QStringLiteral("geneOrder"));
        order->selectRow(2);
        QCOMPARE(caption->text(), QStringLiteral("Perception"));
        QCOMPARE(comment->toPlainText(), QStringLiteral("Keeps it cool."));
        QVERIFY(panel->findChild<QLabel*>(QStringLiteral("noteProblem"))
                    ->text()
                    .startsWith(QStringLiteral("Rich text:")));

        // A caption typed for the gene without a note.
        order->selectRow(1);
        QVERIFY(caption->text().isEmpty());
        QTest::keyClicks(caption, QStringLiteral("Sleep"));
        QCOMPARE(OrderCaptions(window).at(1), QStringLiteral("Sleep"));
        QVERIFY(window.notes().isModified());
        QVERIFY(!window.state().documentModified());
        // A character a notes file cannot hold is refused, with the reason.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                        QStringLiteral(u"\u4E2D"));
        QApplication::sendEvent(caption, &typed);
        QCOMPARE(caption->text(), QStringLiteral(u"Sleep\u4E2D"));
        QCOMPARE(OrderCaptions(window).at(1), QStringLiteral("Sleep"));
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("noteProblem"))->text(),
                 QStringLiteral("The text holds characters that a notes file cannot store."));

        QByteArray expected = NotesFile();
        expected[2] = 4; // four notes now
        expected.chop(2);
        expected += Note(1, 4, 1, "Sleep", "") + QByteArray(2, '\0');
        QVERIFY(window.documents().saveDocument());
        QCOMPARE(read(path("norn.gno")), expected);
        QVERIFY(!window.notes().isModified());

        dialogs.chooseFile(path("copy.gen"));
        QVERIFY(window.documents().saveDocumentAs());
        QCOMPARE(read(path("copy.gno")), expected);
        QCOMPARE(window.notes().fileName(), path("copy.gno"));

        // Closing: nothing to ask.
        TriggerMenu(window, command::Close);
        QVERIFY(dialogs.shown().size() == 1); // the save file choice only
        QVERIFY(dialogs.problems().isEmpty());
        QVERIFY(!window.notes().isModified());
        QVERIFY(window.notes().notes().entries.empty());
    }

    // The find field finds genes by the captions of their notes too.
    void findSearchesCaptions()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString gen = genome("found.gen");
        write("found.gno", NotesFile());
        window.documents().openFile(gen);
        auto* find = window.geneListBrowser()->findChild<QLineEdit*>(QStringLiteral("findGenes"));
        QVERIFY(find != nullptr);
        QTest::keyClicks(find, QStringLiteral("PERCEP"));
        const GeneView* list =
            window.geneListBrowser()->findChild<GeneView*>(QStringLiteral("geneList"));
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(window.notes().captionOf(*list->gene(0)), QStringLiteral("Perception"));
        QVERIFY(dialogs.problems().isEmpty());
    }

    // "Check genome" lists the notes whose gene the genome lacks.
    void checkListsOrphanedNotes()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString gen = genome("orphans.gen");
        write("orphans.gno", NotesFile());
        window.documents().openFile(gen);
        TriggerMenu(window, command::CheckGenome);
        auto* findings =
            window.views().checkWindow()->findChild<QTreeView*>(QStringLiteral("findings"));
        QVERIFY(findings != nullptr);
        QStringList codes;
        for (int row = 0; row < findings->model()->rowCount(); ++row)
            codes << findings->model()->index(row, 2).data().toString();
        QCOMPARE(codes.count(QStringLiteral("notes-orphaned")), qsizetype{1});
        QVERIFY(dialogs.problems().isEmpty());
    }

    // Modified notes are asked about on close like the genome: Cancel keeps everything open, No
    // drops them, Yes saves them.
    void modifiedNotesAreAskedAboutOnClose()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString gen = genome("ask.gen");
        window.documents().openFile(gen);
        QCOMPARE(window.notes().fileName(), path("ask.gno"));
        NotesPanel* panel = window.notesActions().notesPanel();
        QCOMPARE(panel->windowTitle(), QStringLiteral("Gene notes"));
        QVERIFY(!window.windowTitle().contains(QLatin1Char('*')));
        QVERIFY(window.notes().setCaption(window.state().document->genome().gene(0),
                                          QStringLiteral("x")));
        // Unsaved notes are marked in both titles, apart from the genome's own mark.
        QCOMPARE(panel->windowTitle(), QStringLiteral("Gene notes *"));
        QCOMPARE(
            window.windowTitle(),
            QStringLiteral("%1 [%2] [gene notes *]").arg(QString::fromLatin1(kProgramTitle), gen));

        dialogs.answer(Answer::Cancel);
        TriggerMenu(window, command::Close);
        QCOMPARE(dialogs.transcript(),
                 QStringList{"Closing current file: Do you want to save your changes to the gene "
                             "notes ?"});
        QVERIFY(window.state().documentOpen());
        QVERIFY(window.notes().isModified());

        dialogs.clear();
        dialogs.answer(Answer::Yes);
        TriggerMenu(window, command::Close);
        QVERIFY(!window.state().documentOpen());
        QCOMPARE(read(path("ask.gno")),
                 Data(Bytes{2, 0, 1, 0, 1, 0, 2, 0, 5, 0, 0, 0, 1, 0, 'x', 0, 0}));
        QVERIFY(dialogs.problems().isEmpty());
    }

    // A malformed notes file beside the genome is reported; the genome opens with no notes, and
    // saving them would never overwrite the file unasked. "Open notes…" reads another file,
    // "Save notes as…" writes one.
    void malformedNotesAreRefusedAndNotesOpenAndSaveOnTheirOwn()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString gen = genome("bad.gen");
        const QByteArray bad("\x02\x00\x01\x00\x01", 5);
        write("bad.gno", bad);
        window.documents().openFile(gen);
        QCOMPARE(dialogs.transcript(),
                 QStringList{"Error: The notes file ends inside note 1 of 1."});
        QVERIFY(window.statusBarText().startsWith(path("bad.gno") + QStringLiteral(": ")));
        QVERIFY(window.state().documentOpen());
        QVERIFY(window.notes().fileName().isEmpty());

        dialogs.clear();
        write("other.gno", NotesFile());
        dialogs.chooseFile(path("other.gno"));
        TriggerMenu(window, command::OpenNotes);
        QCOMPARE(window.notes().notes().entries.size(), 3u);
        QCOMPARE(window.notes().fileName(), path("other.gno"));
        TriggerMenu(window, command::ListByFileOrder);
        QCOMPARE(OrderCaptions(window).at(0), QStringLiteral(u"Caf\u00E9"));

        dialogs.chooseFile(path("saved.gno"));
        TriggerMenu(window, command::SaveNotesAs);
        QCOMPARE(read(path("saved.gno")), NotesFile());
        QCOMPARE(window.notes().fileName(), path("saved.gno"));
        QCOMPARE(read(path("bad.gno")), bad);
        QCOMPARE(dialogs.shown().last().fileKind, FileKind::GeneNotes);
        QVERIFY(dialogs.problems().isEmpty());
    }
};

QTEST_MAIN(NotesAndHeadersTest)
#include "NotesAndHeadersTest.moc"

#include "MenuActions.h"
#include "ScriptedUserDialogs.h"
#include "TestGenomes.h"
#include "core/files/FileMessages.h"
#include "core/files/FileNames.h"
#include "core/genome/GenomeFormat.h"
#include "core/genome/StoredGenes.h"
#include "gui/actions/DocumentActions.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/actions/PictureActions.h"
#include "gui/app/MainWindow.h"
#include "gui/controls/ReadBackWarning.h"
#include "gui/pictures/PictureWindow.h"
#include "gui/platform/QtUserDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace hw;
using namespace hw::gui;
using hw::gui::test::HasDocumentMenu;
using hw::gui::test::MenuAction;
using hw::gui::test::ScriptedUserDialogs;
using hw::gui::test::TriggerMenu;

// The editor and the file its document came from: another program changing or cutting the file,
// files that are not regular, and what the user is told when a save fails.
class DocumentFileTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Writes the genome as another program would: into a new file that then replaces the old.
    QString writeGenome(const QString& name, const std::vector<hw::test::GeneSpec>& genes)
    {
        const auto bytes = hw::test::GenomeBytes(kGenomeV1, genes);
        writeBytes(name, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                    static_cast<qsizetype>(bytes.size())));
        return path(name);
    }

    void writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name + QStringLiteral(".new")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QFile::remove(path(name));
        QVERIFY(QFile::rename(path(name + QStringLiteral(".new")), path(name)));
    }

    QByteArray readFile(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString twoGenes()
    {
        return writeGenome(QStringLiteral("two.gen"), {{1, 2, 5, {1, 2}}, {1, 4, 1, {3}}});
    }

    void makeModified(MainWindow& window, ScriptedUserDialogs& dialogs)
    {
        TriggerMenu(window, command::InjectFirst + static_cast<int>(NamedGene::Saturn));
        QVERIFY(window.state().documentModified());
        dialogs.clear();
    }

private Q_SLOTS:
    // Open chooses the file first, and the open genome stays until the new one is read: a
    // cancelled file dialog, a Cancel to the save question, or a file that cannot be read leave
    // the document, its history and its windows as they were.
    void openKeepsTheDocumentUntilTheNewOneIsRead()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString file = twoGenes();
        window.documents().openFile(file);
        makeModified(window, dialogs);
        PictureWindow* picture = window.pictures().showPicture(PictureKind::Biochemistry);
        QVERIFY(picture != nullptr);
        const GenomeDocument* document = window.state().document.get();
        const int steps = window.state().document->history().count();
        const QString broken = path(QStringLiteral("broken.gen"));
        writeBytes(QStringLiteral("broken.gen"), "gen");
        const auto unchanged = [&] {
            QCOMPARE(window.state().document.get(), document);
            QCOMPARE(window.state().document->fileName(), file);
            QVERIFY(window.state().documentModified());
            QCOMPARE(window.state().document->history().count(), steps);
            QCOMPARE(window.pictures().pictureWindow(PictureKind::Biochemistry), picture);
            QVERIFY(window.shownBrowser() != nullptr);
        };

        // Esc in the file dialog: nothing is asked.
        dialogs.chooseFile(QString());
        TriggerMenu(window, command::Open);
        QCOMPARE(dialogs.transcript(), QStringList{QStringLiteral("open file")});
        unchanged();

        // A file, then Cancel to saving the changes.
        dialogs.clear();
        dialogs.chooseFile(twoGenes()).answer(Answer::Cancel);
        TriggerMenu(window, command::Open);
        QCOMPARE(dialogs.transcript().size(), 2);
        unchanged();

        // A file, No to saving, and the file cannot be read: the error, and the genome as it was.
        dialogs.clear();
        dialogs.chooseFile(broken).answer(Answer::No);
        TriggerMenu(window, command::Open);
        QCOMPARE(dialogs.transcript().last(), QStringLiteral("Error: illegal file format."));
        unchanged();
        QVERIFY(window.statusBarText().contains(broken));

        // Undo still takes back the change made before.
        window.state().document->history().undo();
        QVERIFY(!window.state().documentModified());

        // A file that reads takes the genome's place; its windows go with it.
        dialogs.clear();
        const QString other = writeGenome(QStringLiteral("other.gen"),
                                          {{1, 2, 5, {9}}, {1, 4, 1, {3}}, {2, 1, 0, {}}});
        dialogs.chooseFile(other);
        TriggerMenu(window, command::Open);
        QCOMPARE(dialogs.transcript(), QStringList{QStringLiteral("open file")});
        QCOMPARE(window.state().document->fileName(), other);
        QCOMPARE(window.state().document->genome().geneCount(), 3u);
        QTRY_VERIFY(window.pictures().pictureWindow(PictureKind::Biochemistry) == nullptr);
        window.close();
        for (const QString& made : {file, broken, other})
            QFile::remove(made);
    }

    // A genome damaged by a text-mode transfer says so once when it is opened and offers the
    // repair; the repair is one step of the history, and Save then asks for another file, so
    // the damaged one stays as it was.
    void aDamagedGenomeIsOfferedItsRepairAndNeverOverwritten()
    {
        // Receptors whose line feeds a transfer dropped, among enough sound genes to make the
        // genome as large as a creature's.
        std::vector<hw::test::GeneSpec> sound = {{1, 0, 3, {0, 0, 0, 0x0A, 0, 0, 0, 0}},
                                                 {1, 0, 4, {0, 0x0A, 0, 0x3A, 0, 0, 0, 0}}};
        std::vector<hw::test::GeneSpec> damaged = {{1, 0, 3, {0, 0, 0, 0, 0, 0, 0}},
                                                   {1, 0, 4, {0, 0, 0x3A, 0, 0, 0, 0}}};
        for (std::uint8_t id = 0x20; id < 0x70; ++id) {
            sound.push_back({1, 0, id, hw::test::Bytes(8, 0x11)});
            damaged.push_back(sound.back());
        }
        const QString stock = writeGenome(QStringLiteral("stock.gen"), sound);
        const QString file = writeGenome(QStringLiteral("damaged.gen"), damaged);
        const QByteArray damagedBytes = readFile(file);
        const QByteArray soundBytes = readFile(stock);
        const QString question =
            QStringLiteral("Damaged genome: This genome looks damaged by a text-mode transfer: "
                           "line feeds were removed. 2 genes are affected.\n\nRepair it from a "
                           "sound genome of the same version (a stock genome or a relative)? "
                           "Nothing is written until you save, and then to another file.");

        // No: the genome opens as it is.
        ScriptedUserDialogs dialogs;
        MainWindow window;
        dialogs.chooseFile(file).answer(Answer::No);
        TriggerMenu(window, command::Open);
        QCOMPARE(dialogs.transcript(), (QStringList{QStringLiteral("open file"), question}));
        QCOMPARE(dialogs.shown()[1].icon, MessageIcon::Warning);
        QVERIFY(!window.state().documentModified());

        // The menu item asks for a sound genome and repairs against it, as one step.
        dialogs.clear();
        dialogs.chooseFile(stock);
        TriggerMenu(window, command::RepairFromReference);
        QCOMPARE(dialogs.transcript(), QStringList{QStringLiteral("open file")});
        QCOMPARE(dialogs.shown()[0].fileKind, FileKind::ReferenceGenome);
        GenomeDocument& document = *window.state().document;
        QVERIFY(window.state().documentModified());
        QCOMPARE(document.history().undoText(), QStringLiteral("Repair from stock.gen"));
        QCOMPARE(window.statusBarText(),
                 QStringLiteral("Repaired from stock.gen: 2 genes restored, 0 guessed, 0 left "
                                "as they were."));
        const auto bytes = [&document] {
            const auto serialized = SerializeGenome(document.genome(), GeneSelection::All);
            return QByteArray(reinterpret_cast<const char*>(serialized.data()),
                              static_cast<qsizetype>(serialized.size()));
        };
        QCOMPARE(bytes(), soundBytes);
        QVERIFY(document.genome().gene(0).modified);
        QVERIFY(!document.genome().gene(2).modified);

        // Save asks where: the damaged file is kept.
        dialogs.clear();
        const QString repaired = path(QStringLiteral("repaired.gen"));
        dialogs.chooseFile(repaired);
        TriggerMenu(window, command::Save);
        QCOMPARE(dialogs.transcript(), QStringList{QStringLiteral("save file")});
        QCOMPARE(readFile(repaired), soundBytes);
        QCOMPARE(readFile(file), damagedBytes);
        QCOMPARE(document.fileName(), repaired);

        // Undo takes the repair back whole.
        document.history().undo();
        QCOMPARE(bytes(), damagedBytes);

        // Yes when the damaged genome is opened goes straight to the reference.
        dialogs.clear();
        dialogs.answer(Answer::No); // do not save the undone repair
        dialogs.chooseFile(file).answer(Answer::Yes).chooseFile(stock);
        window.documents().openDocument();
        QCOMPARE(dialogs.transcript().size(), 4);
        QCOMPARE(window.state().document->fileName(), file);
        QVERIFY(window.state().documentModified());
        QCOMPARE(window.state().document->history().undoText(),
                 QStringLiteral("Repair from stock.gen"));

        // A sound genome is not repaired: the menu item says there is nothing to do.
        dialogs.clear();
        dialogs.answer(Answer::No).chooseFile(stock);
        window.documents().openDocument();
        dialogs.clear();
        TriggerMenu(window, command::RepairFromReference);
        QCOMPARE(dialogs.transcript(),
                 QStringList{QStringLiteral("Repair from reference: This genome shows no damage: "
                                            "there is nothing to repair.")});
        window.close();
        for (const QString& made : {stock, file, repaired})
            QFile::remove(made);
    }

    // The file was cut short by another program: Reload reports it and keeps the genome open.
    void reloadOfACutFileKeepsTheDocument()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString file = twoGenes();
        window.documents().openFile(file);
        writeBytes(QStringLiteral("two.gen"), "gen");
        dialogs.clear();

        TriggerMenu(window, command::Reload);
        QCOMPARE(dialogs.transcript(), QStringList{"Error: illegal file format."});
        QVERIFY(window.state().documentOpen());
        QCOMPARE(window.state().document->genome().geneCount(), 2u);
        QCOMPARE(window.state().document->fileName(), file);
        QVERIFY(window.shownBrowser() != nullptr);
        QVERIFY(dialogs.problems().isEmpty());
    }

    // Another program replaced the file after it was opened: Save asks, No by default; No writes
    // nothing and keeps the document modified, Yes overwrites. After that save, no question.
    void saveAsksBeforeOverwritingAFileChangedOnDisk()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString file = twoGenes();
        window.documents().openFile(file);
        makeModified(window, dialogs);
        writeGenome(QStringLiteral("two.gen"), {{2, 6, 1, {0, 0x80}}});
        const QByteArray theirs = readFile(file);

        dialogs.answer(Answer::No);
        QVERIFY(!window.documents().saveDocument());
        QCOMPARE(dialogs.transcript(),
                 QStringList{QStringLiteral("Oops: ") +
                             QString::fromLatin1(msg::kChangedOnDiskOverwrite)});
        QCOMPARE(dialogs.shown()[0].defaultAnswer, Answer::No);
        QCOMPARE(readFile(file), theirs);
        QVERIFY(window.state().documentModified());
        QVERIFY(window.windowTitle().endsWith(QStringLiteral(" *]")));

        // Closing with Yes to saving, then No to overwriting: the document stays open.
        dialogs.clear();
        dialogs.answer(Answer::Yes).answer(Answer::No);
        QVERIFY(!window.close());
        QVERIFY(window.state().documentOpen());
        QCOMPARE(readFile(file), theirs);

        dialogs.clear();
        dialogs.answer(Answer::Yes);
        QVERIFY(window.documents().saveDocument());
        QVERIFY(readFile(file) != theirs);
        QVERIFY(!window.state().documentModified());

        dialogs.clear();
        makeModified(window, dialogs);
        QVERIFY(window.documents().saveDocument());
        QVERIFY(dialogs.shown().isEmpty());
        QVERIFY(dialogs.problems().isEmpty());
    }

    // Two windows on one file: the second save asks.
    void twoWindowsOnOneFileDoNotOverwriteEachOther()
    {
        ScriptedUserDialogs dialogs;
        MainWindow first;
        MainWindow second;
        const QString file = twoGenes();
        first.documents().openFile(file);
        second.documents().openFile(file);
        makeModified(first, dialogs);
        makeModified(second, dialogs);
        QVERIFY(first.documents().saveDocument());
        const QByteArray firstSaved = readFile(file);

        dialogs.answer(Answer::No);
        QVERIFY(!second.documents().saveDocument());
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(readFile(file), firstSaved);
    }

    // The file is watched: changed while the document is unmodified, the editor offers to reload
    // it; while modified, the status bar says so and nothing is asked.
    void aFileChangedOnDiskIsNoticed()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString file = twoGenes();
        window.documents().openFile(file);
        dialogs.clear();

        dialogs.answer(Answer::Yes);
        writeGenome(QStringLiteral("two.gen"), {{2, 6, 1, {0, 0x80}}});
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.shown().size(), 1, 10000);
        QCOMPARE(dialogs.transcript(), QStringList{QStringLiteral("Reloading file: ") +
                                                   QString::fromLatin1(msg::kChangedOnDiskReload)});
        QCOMPARE(window.state().document->genome().geneCount(), 1u);
        QVERIFY(!window.state().documentModified());

        dialogs.clear();
        makeModified(window, dialogs);
        writeGenome(QStringLiteral("two.gen"), {{1, 2, 5, {1}}, {1, 2, 6, {1}}, {1, 2, 7, {1}}});
        QTRY_COMPARE_WITH_TIMEOUT(window.statusBarText(),
                                  QString::fromLatin1(msg::kChangedOnDiskNote), 10000);
        QVERIFY(dialogs.shown().isEmpty());
        QCOMPARE(window.state().document->genome().geneCount(), 2u);
        QVERIFY(dialogs.problems().isEmpty());
    }

    // A FIFO is refused before it is opened: the editor does not wait for a writer.
    void openingAFifoIsRefusedAtOnce()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString fifo = path(QStringLiteral("pipe.gen"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        window.documents().openFile(fifo);
        QCOMPARE(dialogs.transcript(), QStringList{"Error: Could not open the file."});
        QVERIFY(!window.state().documentOpen());
    }

    // A file name that is not UTF-8 (as main() passes it from its bytes) opens that file, and
    // Save writes that file, not one with the bytes replaced.
    void aFileNameThatIsNotUtf8IsOpenedAndSavedUnderItsOwnBytes()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QByteArray bytes = QFile::encodeName(m_dir.path()) + "/odd\xff.gen";
        const auto genome = hw::test::GenomeBytes(kGenomeV1, {{1, 2, 5, {1, 2}}});
        const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, genome.data(), genome.size()), static_cast<ssize_t>(genome.size()));
        ::close(fd);

        window.documents().openFile(DecodeFileName(bytes));
        QVERIFY(dialogs.shown().isEmpty());
        QVERIFY(window.state().documentOpen());
        makeModified(window, dialogs);
        QVERIFY(window.documents().saveDocument());
        struct stat status {};
        QCOMPARE(::stat(bytes.constData(), &status), 0);
        QVERIFY(status.st_size > static_cast<off_t>(genome.size()));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);
        ::unlink(bytes.constData());
    }

    // The box keeps the writer's words; the status bar names the file and why. Closing an unnamed
    // genome with Yes to saving runs Save as; the failed save keeps the document open.
    void aFailedSaveNamesTheFileAndWhyOnTheStatusBar()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        TriggerMenu(window, command::NewV2);
        makeModified(window, dialogs);
        const QString folder = path(QStringLiteral("folder.gen"));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.gen")));
        dialogs.answer(Answer::Yes).chooseFile(folder).answer(Answer::Yes);
        TriggerMenu(window, command::Close);
        QCOMPARE(dialogs.transcript().last(), QStringLiteral("Error: Could not open the file."));
        QCOMPARE(window.statusBarText(),
                 folder + QStringLiteral(": Could not open the file. (a folder)"));
        QVERIFY(window.state().documentOpen());
        QVERIFY(window.state().documentModified());
        QVERIFY(dialogs.allUsed());
        QVERIFY(dialogs.problems().isEmpty());
    }

    // Enter at "Write the file anyway?" answers No: a genome that will not read back is written
    // only when the user says so.
    void theReadBackWarningDefaultsToNo()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        TriggerMenu(window, command::NewV1);
        dialogs.chooseFile(path(QStringLiteral("empty.gen"))).answer(Answer::No);
        QVERIFY(!window.documents().saveDocument());
        QCOMPARE(dialogs.shown().last().caption, QString::fromLatin1(kReadBackCaption));
        QCOMPARE(dialogs.shown().last().defaultAnswer, Answer::No);
        QVERIFY(!QFile::exists(path(QStringLiteral("empty.gen"))));
    }

    // The real box: Enter gives the default answer asked for.
    void theRealQuestionBoxAnswersEnterWithItsDefault()
    {
        for (const Answer wanted : {Answer::No, Answer::Yes}) {
            // Presses Enter in the box as soon as it is shown.
            QTimer presser;
            int presses = 0;
            connect(&presser, &QTimer::timeout, this, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    ++presses;
                    QTest::keyClick(box, Qt::Key_Return);
                }
            });
            presser.start(10);
            QtUserDialogs real;
            QCOMPARE(real.ask(nullptr, QStringLiteral("Question"), QStringLiteral("Sure?"),
                              QuestionButtons::YesNo, MessageIcon::Warning, wanted),
                     wanted);
            QCOMPARE(presses, 1);
        }
    }
};

QTEST_MAIN(DocumentFileTest)
#include "DocumentFileTest.moc"

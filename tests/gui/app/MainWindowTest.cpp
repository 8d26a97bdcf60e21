/*
 * Drives MainWindow through its menu commands and checks what a user would see: the window title,
 * the menus and their items, which actions are enabled or checked, the shown browser, the open
 * document's state and the bytes of genome files on disk. Each test builds its own
 * ScriptedUserDialogs and MainWindow. Answers and file choices are queued on the dialogs before
 * the command that asks for them is triggered, and the recorded transcript and shown dialogs are
 * compared afterwards. Genome files come from TestGenomes byte specs, written into a temporary
 * folder shared by the whole test object. ItemTexts and TopMenu read menus the way they are
 * displayed, so hidden items and separators do not disturb the comparisons.
 */
#include "gui/app/MainWindow.h"

#include "MenuActions.h"
#include "ScriptedUserDialogs.h"
#include "TestGenomes.h"
#include "core/genome/GenomeFile.h"
#include "core/genome/StoredGenes.h"
#include "gui/actions/AboutDialog.h"
#include "gui/actions/DocumentActions.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/browsers/GeneBrowser.h"
#include "gui/controls/ProgramIcon.h"
#include "gui/controls/ReadBackWarning.h"
#include "gui/platform/ModalRunner.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace hw;
using namespace hw::gui;
using hw::gui::test::HasDocumentMenu;
using hw::gui::test::MenuAction;
using hw::gui::test::ScriptedUserDialogs;
using hw::gui::test::ShownMenuTitles;
using hw::gui::test::TriggerMenu;

namespace {

// Every expected title is built from this: the bare program title with no document, then "
// [file]", " [unnamed]" or the same with " *" inside the brackets once the document is modified.
const QString kTitle = QString::fromLatin1(kProgramTitle);

// Item texts of a menu as it shows them, with "-" for separators and "+" before a sub menu's
// title: hidden items left out, and separators folded as the menu folds them (none first or
// last, never two together).
QStringList ItemTexts(QMenu* menu)
{
    // Hidden actions are skipped before the separator rule runs, so a separator that ends up next
    // to another one because of hidden items between them still folds away.
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator()) {
            // The check on the last entry drops leading separators and collapses runs. For
            // example, actions [sep, A, sep, hidden B, sep, C, sep] give: first sep skipped (list
            // empty), "A", "-", B skipped, sep skipped (last is "-"), "C", "-". The step after the
            // loop then removes the final "-", which leaves A, -, C.
            if (!texts.isEmpty() && texts.constLast() != QStringLiteral("-"))
                texts << QStringLiteral("-");
        } else if (action->menu() != nullptr) {
            // The "+" prefix lets an expected list tell a sub menu such as "+&New" apart from a
            // plain item with the same text.
            texts << QStringLiteral("+") + action->text();
        } else {
            texts << action->text();
        }
    }
    // A trailing separator can only be recognised once every action has been seen, so it is
    // removed here rather than inside the loop.
    if (!texts.isEmpty() && texts.constLast() == QStringLiteral("-"))
        texts.removeLast();
    return texts;
}

// Matches the exact menu-bar text, including the '&' mnemonic, and only among visible actions. A
// menu that is hidden while no document is open therefore yields nullptr, so callers must only
// look up menus they expect to be shown.
QMenu* TopMenu(QMainWindow& window, const QString& title)
{
    for (QAction* action : window.menuBar()->actions()) {
        if (action->isVisible() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

} // namespace

// QTEST_MAIN builds one instance of this class and runs every private slot on it in turn, so
// members persist across all test functions.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // One temporary folder for the whole run. Files written by one test, such as sample.gen,
    // remain for later tests, and writing a name again replaces the earlier content.
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Returns an empty string when the file cannot be created, otherwise its full path. Opening
    // WriteOnly truncates, so calling this again with the same name rewrites the file from
    // scratch. The result of the write itself is not checked.
    QString writeGenome(const QString& name, GenomeVersion version,
                        const std::vector<hw::test::GeneSpec>& genes)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        const auto bytes = hw::test::GenomeBytes(version, genes);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path(name);
    }

    // A missing or unreadable file gives an empty QByteArray. Comparing with a "before" copy
    // therefore also notices a file that has disappeared, and a startsWith check on a missing file
    // fails.
    QByteArray readFile(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A V1 genome with one reaction and one emitter.
    QString sampleV1()
    {
        // The same path is returned on every call, and the file is rewritten with identical bytes
        // each time, so a later call also works as a way to get the name of a sample that is
        // already open.
        return writeGenome(
            QStringLiteral("sample.gen"), kGenomeV1,
            {{1, 2, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {1, 1, 7, {1, 4, 0, 4, 0, 0x18, 0x32, 0}}});
    }

    // Makes the open document modified, the way a user would: an injection.
    void makeModified(MainWindow& window, ScriptedUserDialogs& dialogs)
    {
        // The injection command ids are laid out in NamedGene order from InjectFirst, so adding
        // the enum value selects that gene's item. QVERIFY only returns from this helper, so the
        // calling test carries on after a failure here, already marked as failed.
        TriggerMenu(window, command::InjectFirst + static_cast<int>(NamedGene::Saturn));
        QVERIFY(window.state().documentModified());
        // The injection shows its own "Genes inserted" message. Clearing it, together with any
        // queued answers, lets the caller compare transcripts that begin with its own command.
        dialogs.clear();
    }

private Q_SLOTS:
    void startsWithoutDocument()
    {
        MainWindow window;
        QCOMPARE(window.windowTitle(), kTitle);
        // The window starts at 640 x 480 and may grow (EditorComfortTest).
        QCOMPARE(window.size(), QSize(640, 480));
        // With no document, only the menus that need none are shown. The document menus exist but
        // are hidden, which is why TopMenu skips invisible actions.
        QCOMPARE(ShownMenuTitles(window), (QStringList{"&File", "&Options", "&Help"}));
        // None of the document items (Close, Reload, Save and so on) appear here, and no separator
        // is left dangling at either end.
        QCOMPARE(
            ItemTexts(TopMenu(window, QStringLiteral("&File"))),
            (QStringList{"+&New", "&Open", "Open &folder\u2026", "+Recent f&iles", "-", "E&xit"}));
        QCOMPARE(ItemTexts(TopMenu(window, QStringLiteral("&Options"))),
                 (QStringList{"&Advanced mode always", "&Hex edit always"}));
        QCOMPARE(window.shownBrowser(), nullptr);
        // No GeneBrowser child exists at all, not even a hidden one, until a document is opened.
        QVERIFY(window.findChildren<GeneBrowser*>().isEmpty());
        QVERIFY(window.geneListBrowser()->isHidden());
        QVERIFY(window.geneOrderBrowser()->isHidden());
    }

    // The icon is drawn at whatever size is asked for, the same as the packaged pictures.
    void windowIconIsTheProgramIcon()
    {
        MainWindow window;
        const QIcon icon = window.windowIcon();
        QVERIFY(!icon.isNull());
        // Checking several sizes, including the uncommon 100, shows the icon is produced for each
        // requested size rather than taken from one fixed picture.
        for (int size : {16, 48, 100}) {
            const QImage shown = icon.pixmap(QSize(size, size))
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(shown, DrawProgramIcon(size));
        }
    }

    void documentMenuHasEveryItem()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        TriggerMenu(window, command::NewV2);
        // After a new document, Edit, View, Search and Mutations are inserted between File and
        // Options, in this order.
        QCOMPARE(ShownMenuTitles(window), (QStringList{"&File", "&Edit", "&View", "&Search",
                                                       "&Mutations", "&Options", "&Help"}));
        QCOMPARE(ItemTexts(TopMenu(window, QStringLiteral("&Edit"))),
                 (QStringList{"&Undo", "&Redo", "-", "&Find genes", "-",
                              QStringLiteral(u"Set &header of selected genes\u2026"),
                              "&Lock selected genes"}));
        QCOMPARE(ItemTexts(TopMenu(window, QStringLiteral("&File"))),
                 (QStringList{"+&New",
                              "&Open",
                              "Open &folder\u2026",
                              "+Recent f&iles",
                              "&Close",
                              "&Reload",
                              "-",
                              "&Save",
                              "Save &as",
                              "Make e&gg\u2026",
                              "-",
                              QString::fromUtf8("Co&mpare with\u2026"),
                              QString::fromUtf8("Compare &with parents\u2026"),
                              "-",
                              "Chec&k genome",
                              QString::fromUtf8("Re&pair from reference\u2026"),
                              "-",
                              QStringLiteral(u"Open no&tes\u2026"),
                              "Save not&es",
                              QStringLiteral(u"Sa&ve notes as\u2026"),
                              "-",
                              "E&xit"}));
        QCOMPARE(
            ItemTexts(TopMenu(window, QStringLiteral("&View"))),
            (QStringList{"List by gene &type", "List by file &order", "List by or&gan", "-",
                         "C&hemicals", "&Brain map", "Bio&chemistry graph", "-", "Gene &notes"}));
        // Separators group the searches: the first three together, then Bacchus, Gaia and Saturn
        // each on their own. The Mutations menu uses the same grouping.
        QCOMPARE(ItemTexts(TopMenu(window, QStringLiteral("&Search"))),
                 (QStringList{"Search for the &Highlander gene", "Search for the S&weet gene",
                              "Search for the &Zeus gene", "-", "Search for the &Bacchus gene", "-",
                              "Search for the &Gaia gene", "-", "Search for the &Saturn gene"}));
        QCOMPARE(ItemTexts(TopMenu(window, QStringLiteral("&Mutations"))),
                 (QStringList{"Inject the &Highlander gene", "Inject the s&weet gene",
                              "Inject the &Zeus gene", "-", "Inject the &Bacchus gene", "-",
                              "Inject the &Gaia gene", "-", "Inject the &Saturn gene"}));
    }

    void newGenomeShowsUnnamedDocument()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        TriggerMenu(window, command::NewV1);
        QCOMPARE(window.windowTitle(), kTitle + QStringLiteral(" [unnamed]"));
        QVERIFY(HasDocumentMenu(window));
        // A new document always shows the gene list browser, whatever view was chosen before.
        QCOMPARE(window.shownBrowser(), window.geneListBrowser());
        QCOMPARE(window.state().document->version(), kGenomeV1);
        // Unnamed: Reload and Save grayed. No genes: the Highlander and Sweet searches grayed.
        QVERIFY(!MenuAction(window, command::Reload)->isEnabled());
        QVERIFY(!MenuAction(window, command::Save)->isEnabled());
        QVERIFY(MenuAction(window, command::SaveAs)->isEnabled());
        QVERIFY(!MenuAction(window, command::SearchFirst)->isEnabled());
        QVERIFY(!MenuAction(window, command::SearchFirst + 1)->isEnabled());
        // The searches after the first two stay enabled even for a genome with no genes.
        for (int id = command::SearchFirst + 2; id <= command::SearchLast; ++id)
            QVERIFY(MenuAction(window, id)->isEnabled());
        QVERIFY(dialogs.shown().isEmpty());

        // After an injection the genome has genes, so every search is offered.
        TriggerMenu(window, command::InjectFirst);
        QCOMPARE(window.windowTitle(), kTitle + QStringLiteral(" [unnamed *]"));
        QVERIFY(MenuAction(window, command::SearchFirst)->isEnabled());
    }

    void openShowsPathAndGeneList()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString file = sampleV1();
        dialogs.chooseFile(file);
        // Without a document, MenuAction finds no action for this id at all, not merely a disabled
        // one.
        QCOMPARE(MenuAction(window, command::ListByFileOrder), nullptr); // not offered yet
        TriggerMenu(window, command::Open);
        QCOMPARE(window.windowTitle(), QStringLiteral("%1 [%2]").arg(kTitle, file));
        QCOMPARE(window.shownBrowser(), window.geneListBrowser());
        QVERIFY(MenuAction(window, command::Save)->isEnabled());
        QVERIFY(MenuAction(window, command::Reload)->isEnabled());
        // Opening from the menu shows exactly one dialog: the file chooser, asked for a genome
        // file.
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown()[0].fileKind, FileKind::Genome);

        // Triggering the action directly instead of going through TriggerMenu switches the view in
        // the same way, and the list browser is hidden rather than left behind the order browser.
        MenuAction(window, command::ListByFileOrder)->trigger();
        QCOMPARE(window.shownBrowser(), window.geneOrderBrowser());
        QVERIFY(window.geneListBrowser()->isHidden());
    }

    void openRefusesMalformedFile()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        QFile bad(path(QStringLiteral("bad.gen")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The gene-file marker followed by two stray bytes is too short to hold a gene header, so
        // the reader stops with the message checked below.
        bad.write("dna2gene\x01\x02");
        bad.close();
        dialogs.chooseFile(bad.fileName());
        TriggerMenu(window, command::Open);
        // A failed open leaves no document at all, not an empty one, and the title stays bare.
        QVERIFY(!window.state().documentOpen());
        QCOMPARE(window.windowTitle(), kTitle);
        QCOMPARE(dialogs.transcript().last(),
                 QStringLiteral("Error: malformed gene file - expected a gene header"));
        QCOMPARE(dialogs.shown().last().icon, MessageIcon::Stop);
    }

    void closeAsksToSaveChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<bool>("fileChanged");
        // Each row pairs an answer to the save question with the expected outcome. The answer is
        // stored as an int and cast back to Answer in the test.
        QTest::newRow("Cancel keeps the document") << int(Answer::Cancel) << true << false;
        QTest::newRow("No discards the changes") << int(Answer::No) << false << false;
        QTest::newRow("Yes saves, then closes") << int(Answer::Yes) << false << true;
    }

    void closeAsksToSaveChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, stillOpen);
        QFETCH(bool, fileChanged);
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString file = sampleV1();
        const QByteArray before = readFile(file);
        // Opening through documents() rather than the menu shows no file chooser, so the dialogs
        // transcript starts with the save question.
        window.documents().openFile(file);
        makeModified(window, dialogs);

        dialogs.answer(static_cast<Answer>(answer));
        TriggerMenu(window, command::Close);
        // value(0) yields an empty string when no dialog was shown, so a missing question fails
        // this comparison rather than reading past the list.
        QCOMPARE(dialogs.transcript().value(0),
                 QStringLiteral("Closing current file: Do you want to save your changes ?"));
        QCOMPARE(dialogs.shown()[0].buttons, QuestionButtons::YesNoCancel);
        QCOMPARE(window.state().documentOpen(), stillOpen);
        // The file on disk changes only when Yes saved it. After Cancel or No its bytes are still
        // those written by sampleV1.
        QCOMPARE(readFile(file) != before, fileChanged);
        QCOMPARE(HasDocumentMenu(window), stillOpen);
        if (!stillOpen) {
            QCOMPARE(window.windowTitle(), kTitle);
            QCOMPARE(window.shownBrowser(), nullptr);
        }
        // Fails if any queued answer was never asked for, for example if Cancel unexpectedly led
        // to a second question.
        QVERIFY(dialogs.allUsed());
    }

    // A save that fails must not let Close (or New, Open, Exit after it) discard the genome.
    void failedSaveKeepsTheDocumentOpen()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        // A separate temporary folder, so that removing it below does not touch the shared m_dir.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("x.gen"));
        QVERIFY(QFile::copy(sampleV1(), file));
        window.documents().openFile(file);
        makeModified(window, dialogs);
        // With the folder gone, the file cannot be opened for writing, so the save triggered by
        // Yes fails.
        QVERIFY(folder.remove()); // the file's folder vanished

        dialogs.answer(Answer::Yes);
        // New asks to save, Yes tries and fails, and the New command is abandoned. The old V1
        // document, not a new V2 one, is still open and still modified.
        TriggerMenu(window, command::NewV2);
        QCOMPARE(dialogs.transcript(),
                 (QStringList{"Closing current file: Do you want to save your changes ?",
                              "Error: Could not open the file."}));
        QVERIFY(window.state().documentOpen());
        QCOMPARE(window.state().document->version(), kGenomeV1);
        QVERIFY(window.state().documentModified());
        QVERIFY(window.windowTitle().endsWith(QStringLiteral(" *]")));

        dialogs.clear();
        dialogs.answer(Answer::Yes);
        // close() returning false means the window refused to close: the queued Yes reaches the
        // save question again, the save fails again, and the document survives.
        QVERIFY(!window.close());
        QVERIFY(window.state().documentOpen());
    }

    // Whatever the writer reports reaches the user, and the genome stays open and modified: here
    // a folder chosen as the file to save to.
    void saveOntoAFolderKeepsTheDocumentModified()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        TriggerMenu(window, command::NewV2);
        makeModified(window, dialogs);
        // A folder carrying a genome file name exists, so the chooser's result triggers the
        // overwrite question, and the write that follows Yes fails because a folder cannot be
        // opened as a file.
        QDir(m_dir.path()).mkdir(QStringLiteral("folder.gen"));
        dialogs.chooseFile(path(QStringLiteral("folder.gen"))).answer(Answer::Yes);
        TriggerMenu(window, command::SaveAs);
        QCOMPARE(dialogs.transcript(),
                 (QStringList{"save file", "Oops: The genome file exists, overwrite ?",
                              "Error: Could not open the file."}));
        QCOMPARE(dialogs.shown().last().icon, MessageIcon::Stop);
        QVERIFY(window.state().documentModified());
        QVERIFY(window.windowTitle().endsWith(QStringLiteral(" *]")));
        QVERIFY(QFileInfo(path(QStringLiteral("folder.gen"))).isDir());
    }

    // "Save" is disabled while the genome has no file; saving it all the same, as a "Yes" to the
    // question on closing does, runs "Save as".
    void saveOfUnnamedGenomeRunsSaveAs()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        TriggerMenu(window, command::NewV2);
        makeModified(window, dialogs);
        QVERIFY(!MenuAction(window, command::Save)->isEnabled());
        const QString question =
            QStringLiteral("Closing current file: Do you want to save your changes ?");

        // An empty file choice stands for a cancelled chooser. Save as then returns without
        // saving, so Close stops and leaves the modified document open.
        dialogs.answer(Answer::Yes).chooseFile(QString()); // the user cancels the save dialog
        TriggerMenu(window, command::Close);
        QVERIFY(window.state().documentModified());
        QCOMPARE(dialogs.transcript(), (QStringList{question, "save file"}));

        dialogs.clear();
        const QString target = path(QStringLiteral("saved.gen"));
        dialogs.answer(Answer::Yes).chooseFile(target);
        TriggerMenu(window, command::Close);
        // The same two entries without an overwrite question, because saved.gen does not exist
        // yet. Save as succeeds and Close goes ahead.
        QCOMPARE(dialogs.transcript(), (QStringList{question, "save file"}));
        QVERIFY(!window.state().documentOpen());
        // A written genome begins with the same marker that the malformed file above carries.
        QVERIFY(readFile(target).startsWith("dna2gene"));
    }

    void saveAsAsksBeforeOverwriting()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString file = sampleV1();
        const QByteArray before = readFile(file);
        window.documents().openFile(file);
        makeModified(window, dialogs);

        const QString other = path(QStringLiteral("other.gen"));
        // Two rounds are queued. No to the overwrite question returns to the chooser, which picks
        // the same file again, and Cancel to the second question ends Save as, which returns
        // false.
        dialogs.chooseFile(file).answer(Answer::No).chooseFile(file).answer(Answer::Cancel);
        QVERIFY(!window.documents().saveDocumentAs());
        QCOMPARE(dialogs.transcript(),
                 (QStringList{"save file", "Oops: The genome file exists, overwrite ?", "save file",
                              "Oops: The genome file exists, overwrite ?"}));
        QCOMPARE(readFile(file), before);

        dialogs.clear();
        // Yes to overwriting writes the file and clears the modified state, so the title loses its
        // mark.
        dialogs.chooseFile(file).answer(Answer::Yes);
        QVERIFY(window.documents().saveDocumentAs());
        QVERIFY(readFile(file) != before);
        QVERIFY(!window.state().documentModified());
        Q_UNUSED(other);
    }

    void reloadAsksOnlyWhenModified()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        window.documents().openFile(sampleV1());
        TriggerMenu(window, command::ListByFileOrder);
        // An unmodified document reloads without any question and stays in the file-order view.
        TriggerMenu(window, command::Reload);
        QVERIFY(dialogs.shown().isEmpty());
        QCOMPARE(window.shownBrowser(), window.geneOrderBrowser()); // Reload keeps the view

        makeModified(window, dialogs);
        // No to the reload warning keeps the injected gene and the modified state.
        dialogs.answer(Answer::No);
        TriggerMenu(window, command::Reload);
        QCOMPARE(dialogs.transcript(),
                 QStringList{"Reloading file: You will loose your changes! Continue ?"});
        QVERIFY(window.state().documentModified());

        dialogs.clear();
        dialogs.answer(Answer::Yes);
        TriggerMenu(window, command::Reload);
        QVERIFY(!window.state().documentModified());
        // Yes discards the injection: the sample's two genes are back and the document is clean.
        QCOMPARE(window.state().document->genome().geneCount(), 2u);
    }

    // The file is chosen before the open genome is closed: cancelling the choice keeps it.
    void openCancelledKeepsTheDocument()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString file = sampleV1();
        window.documents().openFile(file);
        // The chooser is cancelled. The document is not modified, so no save question is asked
        // either.
        dialogs.chooseFile(QString());
        TriggerMenu(window, command::Open);
        QVERIFY(window.state().documentOpen());
        QCOMPARE(window.windowTitle(), QStringLiteral("%1 [%2]").arg(kTitle, file));
        QVERIFY(HasDocumentMenu(window));
    }

    void newWhileModifiedCancelKeepsTheOldDocument()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        window.documents().openFile(sampleV1());
        makeModified(window, dialogs);
        // Compared by pointer, so the check confirms the very same document object is still open,
        // not a reopened copy.
        const GenomeDocument* before = window.state().document.get();
        dialogs.answer(Answer::Cancel);
        TriggerMenu(window, command::NewV2);
        QCOMPARE(window.state().document.get(), before);
        QVERIFY(window.state().documentModified());
    }

    void optionMarksAgreeInBothMenus()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        TriggerMenu(window, command::NewV1);
        // Options are toggled while a document is open and again while none is. Their marks live
        // in the window state rather than in the document, so they persist across Close and New.
        MenuAction(window, command::HexEditAlways)->trigger();
        QVERIFY(window.state().hexEditAlways);
        QVERIFY(MenuAction(window, command::HexEditAlways)->isChecked());
        TriggerMenu(window, command::Close);
        QVERIFY(!HasDocumentMenu(window));
        QVERIFY(MenuAction(window, command::HexEditAlways)->isChecked());
        QVERIFY(!MenuAction(window, command::AdvancedModeAlways)->isChecked());
        MenuAction(window, command::AdvancedModeAlways)->trigger();
        TriggerMenu(window, command::NewV2);
        QVERIFY(MenuAction(window, command::AdvancedModeAlways)->isChecked());
        QVERIFY(MenuAction(window, command::HexEditAlways)->isChecked());
    }

    void searchReportsAndMarks_data()
    {
        QTest::addColumn<int>("gene");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("marked");
        // The sample's second gene is the Saturn emitter, so searching for Saturn finds it and
        // Zeus finds nothing.
        QTest::newRow("present") << int(NamedGene::Saturn)
                                 << QString("All genes could be found and have been marked.")
                                 << true;
        QTest::newRow("absent") << int(NamedGene::Zeus) << QString("Could not find even one gene.")
                                << false;
    }

    void searchReportsAndMarks()
    {
        QFETCH(int, gene);
        QFETCH(QString, message);
        QFETCH(bool, marked);
        ScriptedUserDialogs dialogs;
        MainWindow window;
        window.documents().openFile(sampleV1()); // its second gene is the Saturn emitter
        // Search ids follow NamedGene order from SearchFirst, the same layout the injection ids
        // use.
        TriggerMenu(window, command::SearchFirst + gene);
        QCOMPARE(dialogs.transcript(), QStringList{"Genes found: " + message});
        QCOMPARE(dialogs.shown()[0].icon, MessageIcon::Information);
        // The found flag on gene index 1, the Saturn emitter, records the mark a successful search
        // leaves.
        QCOMPARE(window.state().document->genome().gene(1).found, marked);
        QVERIFY2(!window.state().documentModified(), "a search changes no bytes");
        // The title carries no modified mark after a search, matching the unchanged document
        // state.
        QCOMPARE(window.windowTitle().endsWith(QStringLiteral("*]")), false);
    }

    void injectAppendsAndMarksModified()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        window.documents().openFile(sampleV1());
        TriggerMenu(window, command::InjectFirst + static_cast<int>(NamedGene::Gaia));
        QCOMPARE(dialogs.transcript(),
                 QStringList{"Genes inserted: All inserted genes have been marked."});
        const Genome& genome = window.state().document->genome();
        // The injected gene is appended after the sample's two genes, so it sits at index 2 and
        // carries the injected flag.
        QCOMPARE(genome.geneCount(), 3u);
        QVERIFY(genome.gene(2).injected);
        QCOMPARE(genome.gene(2).id(), 0x0C);
        QVERIFY(window.windowTitle().endsWith(QStringLiteral(" *]")));
    }

    void savingAGeneThatWillNotReadBackAsks()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        // A two-gene V1 file written under its own name, so the edit below does not touch the
        // shared sample.gen.
        const QString file = writeGenome(QStringLiteral("marker.gen"), kGenomeV1,
                                         {{1, 2, 5, {1, 2, 3}}, {1, 4, 1, {3, 4}}});
        window.documents().openFile(file);
        GeneRecord edited = window.state().document->genome().gene(0);
        // The new data holds the text "gend" at offset 1. The read-back warning names that text
        // and offset, together with the gene's label, in the message checked below.
        edited.data = {'x', 'g', 'e', 'n', 'd'};
        // The edit is applied to the document directly, with no menu or editor involved, and makes
        // it modified.
        window.state().document->applyEdit(window.state().document->genome().gene(0), edited);
        const QByteArray before = readFile(file);

        dialogs.answer(Answer::No);
        // No to the read-back warning makes saveDocument return false, writes nothing and leaves
        // the document modified.
        QVERIFY(!window.documents().saveDocument());
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown()[0].caption, QString::fromLatin1(kReadBackCaption));
        QVERIFY(dialogs.shown()[0].text.contains(
            QStringLiteral("gene 1, 01 biochemistry / 02 reactions / 05 drive raiser - hotness")));
        QVERIFY(dialogs.shown()[0].text.contains(QStringLiteral("\"gend\" at offset 1")));
        QCOMPARE(readFile(file), before);
        QVERIFY(window.state().documentModified());

        dialogs.clear();
        dialogs.answer(Answer::Yes);
        // Yes saves the data as edited, even though it triggered the warning.
        QVERIFY(window.documents().saveDocument());
        QVERIFY(readFile(file).contains("xgend"));
        QVERIFY(!window.state().documentModified());
    }

    // Answering No to the read-back warning writes nothing, and the document keeps its name:
    // the one it was opened with, or none for a genome not yet saved.
    void saveAsDeclinedAtTheWarningKeepsTheName()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString file = writeGenome(QStringLiteral("named.gen"), kGenomeV1,
                                         {{1, 2, 5, {1, 2, 3}}, {1, 4, 1, {3, 4}}});
        window.documents().openFile(file);
        GeneRecord edited = window.state().document->genome().gene(0);
        edited.data = {'x', 'g', 'e', 'n', 'd'};
        window.state().document->applyEdit(window.state().document->genome().gene(0), edited);

        const QString renamed = path(QStringLiteral("renamed.gen"));
        // Two dialogs are expected: the chooser picks renamed.gen, then the read-back warning is
        // answered No.
        dialogs.chooseFile(renamed).answer(Answer::No);
        QVERIFY(!window.documents().saveDocumentAs());
        QCOMPARE(dialogs.shown().size(), 2);
        QCOMPARE(dialogs.shown()[1].caption, QString::fromLatin1(kReadBackCaption));
        // The declined Save as keeps the name the genome was opened with and its modified mark.
        QCOMPARE(window.state().document->fileName(), file);
        QCOMPARE(window.windowTitle(), QStringLiteral("%1 [%2 *]").arg(kTitle, file));
        QVERIFY(!QFileInfo::exists(renamed));

        // A new V1 genome without genes cannot be read back: Save as warns before writing it.
        dialogs.clear();
        // Three answers in the order they are asked: No to saving the modified document when New
        // is chosen, the chooser's file for Save as, and No to the read-back warning for the empty
        // V1 genome.
        dialogs.answer(Answer::No).chooseFile(renamed).answer(Answer::No);
        TriggerMenu(window, command::NewV1);
        TriggerMenu(window, command::SaveAs);
        QCOMPARE(dialogs.shown().size(), 3);
        QCOMPARE(dialogs.shown()[2].caption, QString::fromLatin1(kReadBackCaption));
        // The new genome stays unnamed, so Save remains disabled.
        QCOMPARE(window.state().document->fileName(), QString());
        QCOMPARE(window.windowTitle(), QStringLiteral("%1 [unnamed]").arg(kTitle));
        QVERIFY(!MenuAction(window, command::Save)->isEnabled());
        QVERIFY(!QFileInfo::exists(renamed));
        QVERIFY(dialogs.allUsed());
        QVERIFY(dialogs.problems().isEmpty());
    }

    // Without a document the window shows the dark-grey background; a shown browser covers it
    // with its own.
    void emptyWindowIsDarkGrey()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        // The window is shown and exposed before grabbing, so the central widget is painted at its
        // real size.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QColor darkGrey(64, 64, 64);
        QWidget* client = window.centralWidget();
        QImage picture = client->grab().toImage();
        // The corners are checked two pixels in, plus the centre, so that any frame or edge pixel
        // does not decide the result.
        for (const QPoint at :
             {QPoint(2, 2), picture.rect().center(), picture.rect().bottomRight() - QPoint(2, 2)})
            QCOMPARE(picture.pixelColor(at), darkGrey);

        window.documents().openFile(sampleV1());
        picture = client->grab().toImage();
        // With a document, the shown browser covers both sampled corners.
        QVERIFY(picture.pixelColor(2, 2) != darkGrey);
        QVERIFY(picture.pixelColor(picture.rect().bottomRight() - QPoint(2, 2)) != darkGrey);

        TriggerMenu(window, command::Close);
        picture = client->grab().toImage();
        QCOMPARE(picture.pixelColor(picture.rect().center()), darkGrey);
    }

    void openFileFromCommandLineOrDrop()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        const QString file = sampleV1();
        window.documents().openFile(file);
        QCOMPARE(window.state().document->fileName(), file);
        // Opening a file without the menu still resets the view to the gene list.
        QCOMPARE(window.state().viewChoice, ViewChoice::GeneList);

        makeModified(window, dialogs);
        // Cancel to the save question stops the reopen of the same file, so the modified document
        // stays as it is.
        dialogs.answer(Answer::Cancel);
        window.documents().openFile(file);
        QVERIFY2(window.state().documentModified(), "a modified document is not dropped");
    }

    // Undo and redo name their step, are grayed when there is nothing to take back or make
    // again, and the title's mark follows the history back to the state last saved.
    void editMenuFollowsTheHistory()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        window.documents().openFile(sampleV1());
        QAction* undo = MenuAction(window, command::Undo);
        QAction* redo = MenuAction(window, command::Redo);
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        // Undo uses the platform's standard undo key sequence.
        QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));

        TriggerMenu(window, command::InjectFirst + static_cast<int>(NamedGene::Gaia));
        // The undo text names the last step, here the injection command's name, after the
        // accelerator part.
        QCOMPARE(undo->text(), QStringLiteral("&Undo Inject the Gaia gene"));
        QVERIFY(undo->isEnabled());
        QCOMPARE(window.state().document->genome().geneCount(), 3u);

        undo->trigger();
        QCOMPARE(window.state().document->genome().geneCount(), 2u);
        // Undoing back to the state that was last saved clears the modified mark as well as
        // removing the gene.
        QVERIFY(!window.state().documentModified());
        // sampleV1() here only supplies the open file's path. It rewrites identical bytes to the
        // file, which the document does not reread.
        QCOMPARE(window.windowTitle(), QStringLiteral("%1 [%2]").arg(kTitle, sampleV1()));
        QVERIFY(!undo->isEnabled());
        QCOMPARE(redo->text(), QStringLiteral("&Redo Inject the Gaia gene"));

        redo->trigger();
        QVERIFY(window.windowTitle().endsWith(QStringLiteral(" *]")));
        QCOMPARE(window.state().document->genome().geneCount(), 3u);

        // A new document starts with an empty history.
        dialogs.answer(Answer::No);
        TriggerMenu(window, command::NewV1);
        QVERIFY(!MenuAction(window, command::Undo)->isEnabled());
        QCOMPARE(MenuAction(window, command::Undo)->text(), QStringLiteral("&Undo"));
    }

    // The About box opens with the focus on OK, the default button, so that Space closes it;
    // the program icon stands above OK.
    void aboutBoxOpensOnItsButton()
    {
        ScriptedUserDialogs dialogs;
        // The driver's callback runs on the modal About dialog while it is shown. TriggerMenu
        // returns only after the dialog closes, so the checks below read values the callback
        // recorded.
        ScopedModalDriver driver;
        QString focused;
        bool closedBySpace = false;
        bool iconAboveOk = false;
        driver.then([&](QDialog& dialog) {
            QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            QVERIFY(ok->isDefault());
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QWidget* focus = QApplication::focusWidget();
            // Records "OK" when the focus is on the OK button, the class name of whatever else has
            // focus, or "nothing", so a failure shows where the focus went.
            focused = focus == ok        ? QStringLiteral("OK")
                      : focus != nullptr ? QString::fromLatin1(focus->metaObject()->className())
                                         : QStringLiteral("nothing");
            QLabel* icon = nullptr;
            // The last label holding a pixmap is taken as the icon. Text labels have a null pixmap
            // and are passed over.
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                if (!label->pixmap().isNull())
                    icon = label;
            }
            QVERIFY(icon != nullptr);
            const QRect iconAt(icon->mapTo(&dialog, QPoint(0, 0)), icon->size());
            const QRect okAt(ok->mapTo(&dialog, QPoint(0, 0)), ok->size());
            // Above means the icon's bottom edge lies over OK's top edge and the two overlap
            // horizontally.
            iconAboveOk = iconAt.bottom() < okAt.top() && iconAt.right() > okAt.left() &&
                          iconAt.left() < okAt.right();
            if (focus != nullptr)
                QTest::keyClick(focus, Qt::Key_Space);
            // Space counts only if it both hid the dialog and accepted it.
            closedBySpace = dialog.isHidden() && dialog.result() == QDialog::Accepted;
            // Otherwise the dialog is accepted here so that its modal loop ends and the test does
            // not wait forever.
            if (!closedBySpace)
                dialog.accept();
        });
        MainWindow window;
        TriggerMenu(window, command::About);
        QCOMPARE(focused, QStringLiteral("OK"));
        QVERIFY(closedBySpace);
        QVERIFY(iconAboveOk);
        QVERIFY(driver.problems().isEmpty());
    }

    void aboutBoxShowsItsText()
    {
        ScriptedUserDialogs dialogs;
        ScopedModalDriver driver;
        QString shownText;
        bool readOnly = false;
        driver.then([&](QDialog& dialog) {
            // The text box is found by its object name. Its plain text is read before accepting,
            // since the dialog is gone once the modal loop ends.
            auto* text = dialog.findChild<QTextEdit*>(QStringLiteral("aboutText"));
            shownText = text->toPlainText();
            readOnly = text->isReadOnly();
            dialog.accept();
        });
        MainWindow window;
        TriggerMenu(window, command::About);
        // Exactly one modal dialog was driven, and it carries the About title.
        QCOMPARE(driver.titles(), QStringList{"About Tamsk's Genome Editor"});
        QVERIFY(readOnly);
        QVERIFY(shownText.startsWith(QStringLiteral(
            "This is Tamsk's Vivacules genome editor\nversion 1.2b (early beta)\n")));
        QVERIFY(shownText.endsWith(QStringLiteral("\nHave fun,\n")));
        // Six empty lines after the version, as the original box had them, then the text.
        QVERIFY(shownText.contains(QStringLiteral(
            "(early beta)\n\n\n\n\n\n\nBecause the is an early beta i can not give you\n")));
        // The whole text holds 23 line breaks, including the six empty lines after the version.
        QCOMPARE(shownText.count(QLatin1Char('\n')), 23);
        QVERIFY(driver.problems().isEmpty());
    }
};

// QTEST_MAIN supplies main(), creating the application object the widgets need. The moc include is
// required because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

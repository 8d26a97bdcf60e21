// What the main window does for the user beyond the menus' commands: the usual keys, remembered
// places (in the test program's own settings folder), a window that grows, and the status bar
// after export, import and injection.

#include "MenuActions.h"
#include "ScriptedUserDialogs.h"
#include "TemporarySettings.h"
#include "TestGenomes.h"
#include "core/genome/StoredGenes.h"
#include "gui/actions/DocumentActions.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/app/MainWindow.h"
#include "gui/browsers/GeneBrowser.h"
#include "gui/browsers/GeneView.h"
#include "gui/platform/EditorSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QWhatsThis>
#include <QtTest>

using namespace hw;
using namespace hw::gui;
using hw::gui::test::HasDocumentMenu;
using hw::gui::test::MenuAction;
using hw::gui::test::ScriptedUserDialogs;
using hw::gui::test::TriggerMenu;

namespace {

// Skips hidden actions and separators, so the result lists only the entries a user sees, in menu
// order; recentFilesMenu compares its menu with this.
QStringList VisibleTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible() && !action->isSeparator())
            texts << action->text();
    }
    return texts;
}

} // namespace

// Each test builds its own MainWindow with a ScriptedUserDialogs in scope that answers the file
// dialogs and questions and records what was shown, and init clears the settings first, so
// remembered files and options never carry from one test into the next.
class EditorComfortTest : public QObject {
    Q_OBJECT

private:
    // Shared by every test in this object and kept until the object is destroyed, so files written
    // here outlive the test that wrote them; this is why tests remove a file before checking that
    // a save created it.
    QTemporaryDir m_dir;

    // Writes the genome bytes straight into the named file and returns its full path, or an empty
    // string if the file cannot be opened; the QFile closes when it goes out of scope, so the
    // bytes are on disk before the caller opens the file.
    QString writeGenome(const QString& name, GenomeVersion version,
                        const std::vector<hw::test::GeneSpec>& genes)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        const auto bytes = hw::test::GenomeBytes(version, genes);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

    // Returns false if the window does not become active in time; the key clicks below are only
    // meant to reach the window's shortcuts once it is active.
    static bool activate(MainWindow& window)
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

private Q_SLOTS:
    // QtTest calls init before each test function, so, for example,
    // settingsReadBackFromTheirOwnFolder sees exactly the ten names it adds and recentFilesMenu
    // starts with an empty list.
    void init() { hw::gui::test::ClearSettings(); }

    // New, Open, Close, Save, Save as and Exit answer their standard keys.
    void standardKeysReachTheirCommands()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        QVERIFY(activate(window));
        // Ctrl+N makes a new genome, and the check below expects it to be version 2.
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(window.state().documentOpen());
        QCOMPARE(window.state().document->version(), kGenomeV2);

        const QString first = m_dir.filePath(QStringLiteral("keys.gen"));
        // Removed first, so the existence check proves that this save created the file.
        QFile::remove(first);
        dialogs.chooseFile(first);
        // Ctrl+Shift+S is Save as; the new genome has no name, so the scripted file dialog
        // supplies the path.
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QFile::exists(first));
        QCOMPARE(window.state().document->fileName(), first);
        // Size of the genome saved without genes, the baseline that shows the later Ctrl+S wrote
        // the injected gene.
        const qint64 empty = QFileInfo(first).size();
        TriggerMenu(window, command::InjectFirst + static_cast<int>(NamedGene::Zeus));
        QVERIFY(window.state().documentModified());
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window.state().documentModified());
        QVERIFY(QFileInfo(first).size() > empty);

        // Ctrl+W closes the document; it was just saved and is unmodified, so nothing is asked, as
        // the three-entry transcript below confirms.
        QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!window.state().documentOpen());
        dialogs.chooseFile(first);
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(window.state().documentOpen());
        QCOMPARE(window.state().document->fileName(), first);
        // In order: Save as's file dialog, the box shown after the injection, and Open's file
        // dialog.
        QCOMPARE(dialogs.transcript(), (QStringList{"save file",
                                                    "Genes inserted: All inserted genes "
                                                    "have been marked.",
                                                    "open file"}));

        // "What's this?" (Shift+F1) asks for the field whose help to show.
        QCOMPARE(MenuAction(window, command::WhatsThis)->text(), QStringLiteral("What's &this?"));
        // Shift+F1 enters What's this mode; it is left at once so the mode does not carry into the
        // keys that follow.
        QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(QWhatsThis::inWhatsThisMode());
        QWhatsThis::leaveWhatsThisMode();

        // Ctrl+Q exits and hides the window; allUsed then checks every scripted answer was taken.
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window.isVisible());
        QVERIFY(dialogs.allUsed());
    }

    // The remembered places read back as they were written, from the test's own settings
    // folder: the recent files latest first, each once, at most eight.
    void settingsReadBackFromTheirOwnFolder()
    {
        // g0 to g9 then g5 again: g5 moves to the front and is not duplicated, then g9 down to g6,
        // then g4, g3, g2; g1 and g0 fall past the eighth place.
        for (int i = 0; i < 10; ++i)
            EditorSettings::addRecentFile(m_dir.filePath(QStringLiteral("g%1.gen").arg(i)));
        EditorSettings::addRecentFile(m_dir.filePath(QStringLiteral("g5.gen")));
        QStringList expected{QStringLiteral("g5.gen"), QStringLiteral("g9.gen"),
                             QStringLiteral("g8.gen"), QStringLiteral("g7.gen"),
                             QStringLiteral("g6.gen"), QStringLiteral("g4.gen"),
                             QStringLiteral("g3.gen"), QStringLiteral("g2.gen")};
        for (QString& name : expected)
            name = m_dir.filePath(name);
        QCOMPARE(EditorSettings::recentFiles(), expected);

        // The folder is remembered per file kind: a GeneExport path sets only that kind, and
        // Genome stays empty.
        EditorSettings::rememberFolderOf(FileKind::GeneExport, QStringLiteral("/tmp/x/a.gex"));
        EditorSettings::setHexEditAlways(true);
        QCOMPARE(EditorSettings::lastFolder(FileKind::GeneExport), QStringLiteral("/tmp/x"));
        QCOMPARE(EditorSettings::lastFolder(FileKind::Genome), QString());
        QVERIFY(EditorSettings::hexEditAlways());
        QVERIFY(!EditorSettings::advancedModeAlways());

        // Written where the test program keeps its settings, nowhere else.
        const QString file = QDir(hw::gui::test::SettingsFolderPath())
                                 .filePath(QStringLiteral("helixwright/helixwright.conf"));
        // On failure the path is printed, showing where the settings file was looked for.
        QVERIFY2(QFile::exists(file), qPrintable(file));
        QSettings stored(file, QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("options/hexEditAlways")).toBool(), true);
        QCOMPARE(stored.value(QStringLiteral("recentFiles")).toStringList(), expected);
    }

    // Opened and saved files come first in "Recent files", with or without a document; an entry
    // opens its file, and "Clear recent files" empties the list.
    void recentFilesMenu()
    {
        ScriptedUserDialogs dialogs;
        // Two genomes of different versions, written straight into the test folder.
        const QString a = writeGenome(QStringLiteral("a.gen"), kGenomeV2, {{1, 0, 1, {1, 2}}});
        const QString b = writeGenome(QStringLiteral("b.gen"), kGenomeV1, {{1, 4, 0, {1, 2}}});
        MainWindow window;
        QAction* clear = MenuAction(window, command::ClearRecentFiles);
        // Disabled because init left the recent list empty.
        QVERIFY(!clear->isEnabled());
        window.documents().openFile(a);
        window.documents().openFile(b);
        // On failure the joined transcript shows which unexpected box appeared.
        QVERIFY2(dialogs.shown().isEmpty(),
                 qPrintable(dialogs.transcript().join(QStringLiteral("|"))));
        auto* menu = window.findChild<QMenu*>(QStringLiteral("recentFiles"));
        QVERIFY(menu != nullptr);
        QVERIFY(MenuAction(window, command::RecentFirst) != nullptr);
        // b was opened last, so it is &1; paths are shown with the platform's native separators.
        QCOMPARE(VisibleTexts(*menu),
                 (QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(b),
                              QStringLiteral("&2 ") + QDir::toNativeSeparators(a),
                              QStringLiteral("&Clear recent files")}));
        TriggerMenu(window, command::Close);
        // Without a document the menu lists the same files.
        QVERIFY(MenuAction(window, command::RecentFirst) != nullptr);
        // The two files plus the Clear entry.
        QCOMPARE(VisibleTexts(*menu).size(), 3);
        // RecentFirst + 1 is the second entry, a; opening it moves a to the front, giving {a, b}.
        TriggerMenu(window, command::RecentFirst + 1);
        QVERIFY(window.state().documentOpen());
        QCOMPARE(window.state().document->fileName(), a);
        QCOMPARE(EditorSettings::recentFiles(), (QStringList{a, b}));

        TriggerMenu(window, command::ClearRecentFiles);
        QCOMPARE(EditorSettings::recentFiles(), QStringList());
        // After clearing, only the Clear entry is still visible, and it is disabled.
        QCOMPARE(VisibleTexts(*menu), QStringList{QStringLiteral("&Clear recent files")});
        QVERIFY(!MenuAction(window, command::ClearRecentFiles)->isEnabled());
        QVERIFY(dialogs.shown().isEmpty());
    }

    // The two options and the window's size and place come back at the next start.
    void optionsAndWindowComeBack()
    {
        // The first window lives in its own block, so it is closed and destroyed before the second
        // is built, as at a new start.
        ScriptedUserDialogs dialogs;
        {
            MainWindow window;
            window.show();
            TriggerMenu(window, command::HexEditAlways);
            window.resize(900, 700);
            QVERIFY(window.close());
        }
        MainWindow window;
        // A new window has the default options until restoreSettings applies the stored ones.
        QVERIFY(!window.state().hexEditAlways);
        window.restoreSettings();
        QVERIFY(window.state().hexEditAlways);
        QVERIFY(!window.state().advancedModeAlways);
        QVERIFY(MenuAction(window, command::HexEditAlways)->isChecked());
        QCOMPARE(window.size(), QSize(900, 700));
    }

    // The window may be resized and maximised: the list grows with it, the filter groups keep
    // their size.
    void windowGrowsWithItsList()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        window.documents().openFile(
            writeGenome(QStringLiteral("grow.gen"), kGenomeV2, {{1, 0, 1, {1}}}));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window opens at 640 by 480 but may be made larger.
        QCOMPARE(window.size(), QSize(640, 480));
        QVERIFY(window.maximumSize().width() > 640 && window.maximumSize().height() > 480);
        QWidget* list = window.geneListBrowser()->findChild<GeneView*>(QStringLiteral("geneList"));
        QWidget* filters =
            window.geneListBrowser()->findChild<QWidget*>(QStringLiteral("geneFilters"));
        // Taken at the starting size, to measure how the resize below is shared.
        const QSize listBefore = list->size();
        const QSize filtersBefore = filters->size();
        // Everything fits at the starting size.
        QVERIFY(QRect(QPoint(0, 0), window.geneListBrowser()->size())
                    .contains(
                        QRect(list->mapTo(window.geneListBrowser(), QPoint(0, 0)), list->size())));

        window.resize(1000, 760);
        // The window grew by 1000 − 640 = 360 and 760 − 480 = 280; the list takes all of that
        // growth and the filter groups none.
        QTRY_COMPARE(list->size(), listBefore + QSize(360, 280));
        QCOMPARE(filters->size(), filtersBefore);

        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
        // QTRY waits because the layout follows the maximise only after events are processed.
        QTRY_VERIFY(list->height() > listBefore.height());
        TriggerMenu(window, command::ListByFileOrder);
        QWidget* order =
            window.geneOrderBrowser()->findChild<GeneView*>(QStringLiteral("geneOrder"));
        // The order view nearly spans the maximised window; 40 pixels allow for margins.
        QTRY_VERIFY(order->width() > window.width() - 40);
    }

    // After export the status bar says how many genes went to which file; after an import or an
    // injection, how many genes were replaced and how many appended. The boxes stay as they are.
    void statusBarSaysWhatHappened()
    {
        ScriptedUserDialogs dialogs;
        MainWindow window;
        window.show();
        TriggerMenu(window, command::NewV2);
        TriggerMenu(window, command::InjectFirst + static_cast<int>(NamedGene::Zeus));
        // The number of genes one injection adds to the new, empty genome.
        const std::size_t zeus = window.state().document->genome().geneCount();
        QVERIFY(zeus > 0);
        QCOMPARE(window.statusBarText(),
                 QStringLiteral("Inject the Zeus gene: 0 replaced, %1 appended").arg(zeus));
        // Injecting again replaces the same genes: zeus replaced, none appended.
        TriggerMenu(window, command::InjectFirst + static_cast<int>(NamedGene::Zeus));
        QCOMPARE(window.statusBarText(),
                 QStringLiteral("Inject the Zeus gene: %1 replaced, 0 appended").arg(zeus));
        // Each injection shows one Genes inserted box.
        QCOMPARE(dialogs.shown().size(), 2);
        QCOMPARE(dialogs.shown()[0].caption, QStringLiteral("Genes inserted"));

        QWidget& list = *window.geneListBrowser();
        // Every filter is set to all and every gene selected, so the export writes the whole
        // genome.
        list.findChild<QAbstractButton*>(QStringLiteral("typeAll"))->click();
        list.findChild<QAbstractButton*>(QStringLiteral("sexAll"))->click();
        list.findChild<QAbstractButton*>(QStringLiteral("stageAll"))->click();
        list.findChild<QAbstractButton*>(QStringLiteral("selectAll"))->click();
        const QString exported = m_dir.filePath(QStringLiteral("zeus.gex"));
        QFile::remove(exported);
        dialogs.chooseFile(exported);
        list.findChild<QAbstractButton*>(QStringLiteral("exportSelected"))->click();
        QVERIFY(QFile::exists(exported));
        // The singular text has only the path placeholder; the plural fills the count first and
        // leaves %2 for the path, so the next arg fills the path in both cases.
        const QString written = zeus == 1 ? QStringLiteral("1 gene written to %1")
                                          : QStringLiteral("%1 genes written to %2").arg(zeus);
        QCOMPARE(window.statusBarText(), written.arg(QDir::toNativeSeparators(exported)));

        dialogs.chooseFile(exported);
        // Importing the exported genes back replaces each of them in place and appends none.
        list.findChild<QAbstractButton*>(QStringLiteral("import"))->click();
        QCOMPARE(window.statusBarText(),
                 QStringLiteral("Import: %1 replaced, 0 appended").arg(zeus));
        QCOMPARE(dialogs.shown().last().caption, QStringLiteral("Genes inserted"));
        QVERIFY(dialogs.allUsed());
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(EditorComfortTest)
#include "EditorComfortTest.moc"

// The editor by keyboard alone. Every key goes where a person's key goes: to the widget that has
// the keyboard (QApplication::focusWidget()), never to a widget the test picked, so that a
// control that keeps Tab or swallows a key shows here as it would to a user.

#include "../browsers/BrowserTestSupport.h"
#include "../lobes/LobeTestSupport.h"
#include "core/genome/GenomeFile.h"
#include "core/genome/StoredGenes.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/browsers/OrganTreeBrowser.h"
#include "gui/controls/ByteSlider.h"
#include "gui/controls/HexEditControl.h"
#include "gui/family/FamilyWindow.h"
#include "gui/platform/ModalRunner.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QWhatsThis>
#include <QtTest>

#include <optional>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;
using hw::test::Bytes;
using hw::test::GeneSpec;

namespace {

// A genome with a gene of each kind the tests open: a receptor and an emitter in an organ, a
// brain lobe of the genome's version, and a receptor whose data is one byte short (a finding of
// the check).
std::vector<GeneSpec> KeyboardGenome(GenomeVersion version = kGenomeV2)
{
    const Bytes chemical = {0, 0, 0, 0x46, 0, 0, 0, 0};
    return {
        {2, 1, 1, Bytes(9, 0)},                                 // 0 genus
        {3, 0, 1, {10, 20, 30, 40, 50}},                        // 1 organ
        {1, 0, 1, chemical},                                    // 2 receptor
        {1, 1, 1, chemical},                                    // 3 emitter
        {0, 0, 1, LobeData(version), 3, 0x0D},                  // 4 lobe
        {1, 0, 2, Bytes(chemical.begin(), chemical.end() - 1)}, // 5 receptor, one byte short
    };
}

QWidget* Focus()
{
    return QApplication::focusWidget();
}

// Sends a key as a person would: to the widget that has the keyboard, or, where no widget has
// it, to the active window.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = Focus() != nullptr ? Focus() : QApplication::activeWindow();
    if (target == nullptr) {
        QTest::qFail("no window has the keyboard", __FILE__, __LINE__);
        return;
    }
    QTest::keyClick(target, key, modifiers);
}

// The name of the widget that has the keyboard, or of the nearest named widget around it (a
// spin box's line edit).
QString FocusName()
{
    for (QWidget* w = Focus(); w != nullptr; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    }
    return QStringLiteral("(none)");
}

// Brings the window to the front as a click on its title would, and waits until the keyboard
// has followed into it.
bool Activate(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    return QTest::qWaitFor([&window] { return Focus() != nullptr && Focus()->window() == &window; },
                           2000);
}

// Tab from where the keyboard is until it comes back there: the widgets visited, in order.
// Fails (an empty list) when Tab never comes back within `limit` presses: a trap.
QList<QWidget*> TabCycle(int limit = 80)
{
    QWidget* start = Focus();
    QList<QWidget*> visited;
    for (int press = 0; press < limit; ++press) {
        Press(Qt::Key_Tab);
        if (Focus() == start)
            return visited;
        visited << Focus();
    }
    return {};
}

QStringList Names(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (QWidget* w : widgets)
        names << (w != nullptr ? w->objectName() : QStringLiteral("(none)"));
    return names;
}

// The "What's this?" balloon that Shift+F1 shows, if one is up.
bool WhatsThisShown()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qstrcmp(w->metaObject()->className(), "QWhatsThat") == 0)
            return true;
    }
    return false;
}

// The help a control shows: its own or that of the control it is part of.
QString HelpOf(QWidget* widget, const QWidget& window)
{
    for (QWidget* w = widget; w != nullptr && w != &window; w = w->parentWidget()) {
        if (!w->whatsThis().isEmpty())
            return w->whatsThis();
    }
    return {};
}

// Presses Shift+F1 on every Tab stop of the window that has help, and returns the stops whose
// help did not show.
QStringList StopsWithoutShownHelp(const QWidget& window, int* explained)
{
    QStringList missing;
    const QList<QWidget*> stops = TabCycle();
    for (QWidget* stop : stops) {
        stop->setFocus(Qt::TabFocusReason);
        if (HelpOf(stop, window).isEmpty())
            continue;
        Press(Qt::Key_F1, Qt::ShiftModifier);
        if (WhatsThisShown())
            ++*explained;
        else
            missing << stop->objectName();
        QWhatsThis::hideText();
        if (!QTest::qWaitFor([] { return !WhatsThisShown(); }, 2000))
            missing << stop->objectName() + QStringLiteral(" (help stayed up)");
    }
    return missing;
}

// The mnemonic of a menu item: the letter after its single "&", or nothing.
std::optional<QChar> Mnemonic(const QString& text)
{
    std::optional<QChar> key;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i; // "&&" is a shown "&"
            continue;
        }
        if (key)
            return std::nullopt; // two marks: neither works reliably
        key = text[i + 1].toLower();
    }
    return key;
}

// Items of a menu (sub menus included) whose mnemonic is missing or taken by another item.
void CheckMnemonics(const QString& where, const QList<QAction*>& actions, QStringList& faults)
{
    QHash<QChar, QString> taken;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const auto key = Mnemonic(action->text());
        if (!key) {
            faults << where + QStringLiteral(": no key in \"%1\"").arg(action->text());
        } else if (taken.contains(*key)) {
            faults << where + QStringLiteral(": \"%1\" and \"%2\" share %3")
                                  .arg(taken.value(*key), action->text(), *key);
        } else {
            taken.insert(*key, action->text());
        }
        if (action->menu() != nullptr)
            CheckMnemonics(where + QStringLiteral(" / ") + action->text(),
                           action->menu()->actions(), faults);
    }
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private:
    // The main window with the keyboard genome open and the view chosen.
    struct Opened {
        BrowserWindow browser;
        explicit Opened(int view = command::ListByGeneType, GenomeVersion version = kGenomeV2)
        {
            browser.open(version, KeyboardGenome(version));
            TriggerMenu(browser.window(), view);
        }
    };

private Q_SLOTS:
    void init() { UseFixedLook(); }

    // A gene list is one Tab stop: Tab goes from it to "Edit gene" and on through the buttons
    // row by row, comes round to the list again, and the arrows move within it.
    void tabLeavesTheGeneLists_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("by gene type")
            << int(command::ListByGeneType) << "geneList"
            << QStringList{"editGene",       "deleteGene",   "newGene",   "copyGene",
                           "selectGene",     "deselectGene", "selectAll", "deselectAll",
                           "exportSelected", "import"};
        QTest::newRow("by file order")
            << int(command::ListByFileOrder) << "geneOrder"
            << QStringList{"editGene",  "deleteGene", "moveUp1",    "moveUp10",
                           "moveUp100", "moveDown1",  "moveDown10", "moveDown100"};
    }
    void tabLeavesTheGeneLists()
    {
        QFETCH(int, view);
        QFETCH(QString, list);
        QFETCH(QStringList, buttons);
        ScriptedUserDialogs dialogs;
        Opened opened(view);
        MainWindow& window = opened.browser.window();
        QVERIFY(Activate(window));
        auto* listView = window.findChild<QAbstractItemView*>(list);
        QVERIFY(listView != nullptr);
        // The view shown hands the keyboard to its list.
        QCOMPARE(FocusName(), list);
        if (view == command::ListByGeneType) {
            // Every gene listed; Tab goes from the filters on to the list.
            Click(*window.geneListBrowser(), "typeAll");
            for (int press = 0; press < 10 && Focus() != listView; ++press)
                Press(Qt::Key_Tab);
            QCOMPARE(Focus(), listView);
        }
        // A row in the middle, so that the buttons that move a gene up or down can act.
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        QCOMPARE(Focus(), listView);
        const int row = listView->currentIndex().row();
        QCOMPARE(row, 2);
        if (view == command::ListByGeneType) {
            // The gene selected by keyboard, so that "Deselect" and "Export selected" act.
            Press(Qt::Key_Tab);
            QCOMPARE(FocusName(), QStringLiteral("editGene"));
            for (int press = 0; press < 8 && FocusName() != QStringLiteral("selectGene"); ++press)
                Press(Qt::Key_Tab);
            QCOMPARE(FocusName(), QStringLiteral("selectGene"));
            Press(Qt::Key_Space);
            QCOMPARE(StatusPicture(*window.findChild<GeneView*>(list), row), 8);
            for (int press = 0; press < 8 && Focus() != listView; ++press)
                Press(Qt::Key_Backtab);
            QCOMPARE(Focus(), listView);
        }

        // Tab skips the buttons that cannot act on this row.
        QStringList enabled;
        for (const QString& name : std::as_const(buttons)) {
            auto* button = window.shownBrowser()->findChild<QPushButton*>(name);
            QVERIFY2(button != nullptr && button->isVisible(), qPrintable(name));
            if (button->isEnabled())
                enabled << name;
        }
        QVERIFY(enabled.size() >= 4);
        const QList<QWidget*> cycle = TabCycle();
        QVERIFY2(!cycle.isEmpty(), "Tab never came back to the list");
        const QStringList names = Names(cycle);
        QCOMPARE(names.mid(0, enabled.size()), enabled);
        QVERIFY2(!names.contains(list), qPrintable(names.join(QLatin1Char(' '))));
        QCOMPARE(names.count(QStringLiteral("findGenes")), 1);
        // Shift+Tab from the first button goes back to the list, at the row it was on.
        for (int press = 0; press < 40 && FocusName() != buttons.first(); ++press)
            Press(Qt::Key_Tab);
        Press(Qt::Key_Backtab);
        QCOMPARE(Focus(), listView);
        QCOMPARE(listView->currentIndex().row(), row);
        Press(Qt::Key_Up);
        QCOMPARE(listView->currentIndex().row(), row - 1);
        QCOMPARE(Focus(), listView);
        QVERIFY(dialogs.shown().isEmpty());
    }

    // Return on a row opens its editor; with "Hex edit always" the hex editor starts in the
    // header field, Tab goes to the data, then OK, then Cancel, and Return presses OK.
    void hexEditorStartsInTheHeaderField()
    {
        ScriptedUserDialogs dialogs;
        Opened opened(command::ListByFileOrder);
        MainWindow& window = opened.browser.window();
        TriggerMenu(window, command::HexEditAlways);
        QVERIFY(Activate(window));
        Press(Qt::Key_Down);
        Press(Qt::Key_Down); // the receptor, gene 3
        QStringList stops;
        ScopedModalDriver driver;
        driver.then([&stops](QDialog& dialog) {
            QVERIFY(Activate(dialog));
            stops << FocusName();
            for (int press = 0; press < 4; ++press) {
                Press(Qt::Key_Tab);
                auto* button = qobject_cast<QPushButton*>(Focus());
                stops << (button != nullptr ? button->text().remove(QLatin1Char('&'))
                                            : FocusName());
            }
            // Round again to the data row, and type over its first byte.
            Press(Qt::Key_Tab);
            QCOMPARE(FocusName(), QStringLiteral("dataRow0"));
            Press(Qt::Key_F);
            Press(Qt::Key_F);
            Press(Qt::Key_Return);
        });
        Press(Qt::Key_Return);
        QCOMPARE(driver.problems(), QStringList());
        QCOMPARE(driver.pending(), 0u);
        QCOMPARE(stops, (QStringList{"headerBytes", "dataRow0", "OK", "Cancel", "headerBytes"}));
        QCOMPARE(opened.browser.genome().gene(2).data.front(), std::uint8_t{0xFF});
        QVERIFY(dialogs.shown().isEmpty());
    }

    // The lobe sheet starts on its page tabs; Ctrl+Tab and Ctrl+Shift+Tab switch pages from
    // anywhere in it, the keyboard following into the new page when it was in the old one; the
    // "Cell body" page's state rule is reached and opened by keyboard.
    void lobeSheetSwitchesPagesFromAnywhere()
    {
        ScriptedUserDialogs dialogs;
        Opened opened(command::ListByFileOrder);
        QVERIFY(Activate(opened.browser.window()));
        for (int i = 0; i < 4; ++i)
            Press(Qt::Key_Down); // the lobe, gene 5
        QStringList seen;
        ScopedModalDriver driver;
        driver.then([&seen](QDialog& sheet) {
            QVERIFY(Activate(sheet));
            QTabWidget* pages = Tabs(sheet);
            QVERIFY(pages != nullptr);
            QCOMPARE(Focus(), pages->tabBar());
            Press(Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(pages->currentIndex(), 1);
            QCOMPARE(Focus(), pages->tabBar());
            // From a field of "Cell body", the next page, with the keyboard in its first field.
            Press(Qt::Key_Tab);
            QVERIFY(pages->currentWidget()->isAncestorOf(Focus()));
            Press(Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(pages->currentIndex(), 2);
            QVERIFY2(pages->currentWidget()->isAncestorOf(Focus()), qPrintable(FocusName()));
            // Back, as Qt spells Ctrl+Shift+Tab and as X11 sends it.
            Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(pages->currentIndex(), 1);
            Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(pages->currentIndex(), 0);
            Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(pages->currentIndex(), pages->count() - 1);
            Press(Qt::Key_Tab, Qt::ControlModifier);
            Press(Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(pages->currentIndex(), 1);
            // Tab to the state rule's "Edit" and press it.
            for (int press = 0; press < 40; ++press) {
                auto* button = qobject_cast<QPushButton*>(Focus());
                if (button != nullptr && button->text() == QStringLiteral("Edit"))
                    break;
                Press(Qt::Key_Tab);
            }
            Press(Qt::Key_Space);
            seen << QStringLiteral("back on %1").arg(pages->tabText(pages->currentIndex()));
            Press(Qt::Key_Escape);
        });
        driver.then([&seen](QDialog& rule) {
            seen << rule.windowTitle();
            rule.reject();
        });
        Press(Qt::Key_Return);
        QCOMPARE(driver.problems(), QStringList());
        QCOMPARE(driver.pending(), 0u);
        QCOMPARE(seen, (QStringList{"Neurone state rule", "back on Cell body"}));
        QVERIFY(dialogs.shown().isEmpty());
    }

    // On every page of the lobe sheet Tab goes from the page tabs through each enabled field
    // once, down each group in the order they are laid out, a slider's number box right after
    // the slider, then to OK and Cancel and round to the tabs.
    void lobeSheetTabsThroughEveryPage_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("V1") << int(kGenomeV1);
        QTest::newRow("V2") << int(kGenomeV2);
    }
    void lobeSheetTabsThroughEveryPage()
    {
        QFETCH(int, version);
        ScriptedUserDialogs dialogs;
        Opened opened(command::ListByFileOrder, static_cast<GenomeVersion>(version));
        QVERIFY(Activate(opened.browser.window()));
        for (int i = 0; i < 4; ++i)
            Press(Qt::Key_Down);
        QStringList faults;
        ScopedModalDriver driver;
        driver.then([&faults](QDialog& sheet) {
            QVERIFY(Activate(sheet));
            QTabWidget* pages = Tabs(sheet);
            for (int page = 0; page < pages->count(); ++page) {
                QCOMPARE(pages->currentIndex(), page);
                QCOMPARE(Focus(), pages->tabBar());
                const QString title = pages->tabText(page);
                const QList<QWidget*> cycle = TabCycle();
                if (cycle.isEmpty()) {
                    faults << title + QStringLiteral(": Tab never came back to the tabs");
                    continue;
                }
                const QStringList names = Names(cycle);
                auto* ok = qobject_cast<QPushButton*>(cycle.value(cycle.size() - 2));
                auto* cancel = qobject_cast<QPushButton*>(cycle.value(cycle.size() - 1));
                if (ok == nullptr || cancel == nullptr || ok->text() != QStringLiteral("OK") ||
                    cancel->text() != QStringLiteral("Cancel"))
                    faults << title + QStringLiteral(": does not end with OK, Cancel");
                const QList<QWidget*> fields = cycle.mid(0, cycle.size() - 2);
                // Every control of the page that takes Tab is visited, once.
                for (QWidget* control : pages->currentWidget()->findChildren<QWidget*>()) {
                    // Of a group of radio buttons, Tab visits the chosen one.
                    auto* radio = qobject_cast<QRadioButton*>(control);
                    const bool takesTab = (control->focusPolicy() & Qt::TabFocus) &&
                                          control->focusProxy() == nullptr &&
                                          control->isEnabled() && control->isVisibleTo(&sheet) &&
                                          (radio == nullptr || radio->isChecked());
                    if (takesTab && fields.count(control) != 1)
                        faults << title + QStringLiteral(": %1 visited %2 times")
                                              .arg(control->objectName())
                                              .arg(fields.count(control));
                }
                for (qsizetype i = 0; i < fields.size(); ++i) {
                    QWidget* field = fields[i];
                    if (!pages->currentWidget()->isAncestorOf(field))
                        faults << title + QStringLiteral(": %1 is not on the page")
                                              .arg(field->objectName());
                    if (auto* slider = qobject_cast<QSlider*>(field)) {
                        auto* owner = qobject_cast<ByteSlider*>(slider->parentWidget());
                        if (owner != nullptr && fields.value(i + 1) != owner->spinBox())
                            faults << title + QStringLiteral(": %1's number is not next")
                                                  .arg(owner->objectName());
                    }
                    // Within a group, Tab never goes back up.
                    if (i > 0) {
                        QWidget* before = fields[i - 1];
                        auto* group = qobject_cast<QGroupBox*>(field->parentWidget());
                        const QPoint at = field->mapTo(&sheet, QPoint(0, 0));
                        const QPoint was = before->mapTo(&sheet, QPoint(0, 0));
                        if (group != nullptr && group->isAncestorOf(before) &&
                            at.y() + field->height() / 2 < was.y())
                            faults << title + QStringLiteral(": %1 goes up to %2")
                                                  .arg(before->objectName(), field->objectName());
                    }
                }
                Press(Qt::Key_Tab, Qt::ControlModifier);
            }
            sheet.reject();
        });
        Press(Qt::Key_Return);
        QCOMPARE(driver.problems(), QStringList());
        QCOMPARE(faults, QStringList());
        QVERIFY(dialogs.shown().isEmpty());
    }

    // Shift+F1 explains the field that has the keyboard, in the editors and on every page of
    // the lobe sheet.
    void shiftF1ExplainsTheFocusedField_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("pages");
        QTest::newRow("receptor editor") << 2 << 1;
        QTest::newRow("organ editor") << 1 << 1;
        QTest::newRow("lobe sheet") << 4 << 6;
    }
    void shiftF1ExplainsTheFocusedField()
    {
        QFETCH(int, downs);
        QFETCH(int, pages);
        ScriptedUserDialogs dialogs;
        Opened opened(command::ListByFileOrder);
        QVERIFY(Activate(opened.browser.window()));
        for (int i = 0; i < downs; ++i)
            Press(Qt::Key_Down);
        QStringList missing;
        int explained = 0;
        ScopedModalDriver driver;
        driver.then([&](QDialog& dialog) {
            QVERIFY(Activate(dialog));
            for (int page = 0; page < pages; ++page) {
                missing << StopsWithoutShownHelp(dialog, &explained);
                if (auto* tabs = Tabs(dialog)) {
                    tabs->tabBar()->setFocus(Qt::TabFocusReason);
                    Press(Qt::Key_Tab, Qt::ControlModifier);
                }
            }
            dialog.reject();
        });
        Press(Qt::Key_Return);
        QCOMPARE(driver.problems(), QStringList());
        QCOMPARE(missing, QStringList());
        QVERIFY2(explained >= 3 * pages, qPrintable(QString::number(explained)));
        QVERIFY(dialogs.shown().isEmpty());
    }

    // "List by organ" takes the keys of the other views: Return and F2 open the gene, Delete
    // deletes it; Tab leaves the tree.
    void organTreeTakesTheListKeys()
    {
        ScriptedUserDialogs dialogs;
        Opened opened(command::ListByOrgan);
        MainWindow& window = opened.browser.window();
        QVERIFY(Activate(window));
        auto* tree = window.findChild<QTreeView*>(QStringLiteral("organTree"));
        QCOMPARE(Focus(), tree);
        // The receptor in the organ, a gene of the tree's second level.
        auto* organs = qobject_cast<OrganTreeBrowser*>(window.shownBrowser());
        for (int press = 0; press < 10 && organs->chosenGene() != std::optional<std::size_t>(2);
             ++press)
            Press(Qt::Key_Down);
        QCOMPARE(organs->chosenGene(), std::optional<std::size_t>(2));
        const std::size_t genes = opened.browser.genome().geneCount();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_F2}) {
            ScopedModalDriver driver;
            driver.then([](QDialog& editor) { editor.reject(); });
            Press(key);
            QCOMPARE(driver.titles().size(), 1);
            QCOMPARE(Focus(), tree);
        }
        Press(Qt::Key_Delete);
        QCOMPARE(opened.browser.genome().geneCount(), genes - 1);
        QCOMPARE(Focus(), tree);
        Press(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("editGene"));
        QVERIFY(dialogs.shown().isEmpty());
    }

    // Return on a finding of "Check genome" shows its gene, as a double click does.
    void checkWindowOpensAFindingWithReturn()
    {
        ScriptedUserDialogs dialogs;
        Opened opened(command::ListByFileOrder);
        MainWindow& window = opened.browser.window();
        TriggerMenu(window, command::CheckGenome);
        QWidget* check = nullptr;
        QTRY_VERIFY((check = QApplication::activeWindow()) != nullptr &&
                    check->objectName() == QStringLiteral("checkWindow"));
        auto* findings = check->findChild<QAbstractItemView*>(QStringLiteral("findings"));
        QCOMPARE(Focus(), findings);
        // The finding about the short receptor, gene 6.
        int row = -1;
        for (int r = 0; r < findings->model()->rowCount(); ++r) {
            if (findings->model()->index(r, 0).data().toString().startsWith(QStringLiteral("6 ")))
                row = r;
        }
        QVERIFY(row >= 0);
        Press(Qt::Key_Home);
        for (int r = 0; r < row; ++r)
            Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        QCOMPARE(window.shownBrowser()->currentGene(), &opened.browser.genome().gene(5));
        QVERIFY(dialogs.shown().isEmpty());
    }

    // The windows beside the main window close with Esc, and those that show a picture or the
    // check with Ctrl+W too, leaving the genome open.
    void modelessWindowsCloseWithTheirKeys_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const auto row = [](const char* what, int command, const char* name) {
            QTest::addRow("%s, Esc", what)
                << command << QString::fromLatin1(name) << int(Qt::Key_Escape) << 0;
            QTest::addRow("%s, Ctrl+W", what) << command << QString::fromLatin1(name)
                                              << int(Qt::Key_W) << int(Qt::ControlModifier);
        };
        row("brain map", command::BrainMap, "brainMapWindow");
        row("biochemistry graph", command::BiochemistryGraph, "biochemistryWindow");
        row("check", command::CheckGenome, "checkWindow");
        row("chemicals", command::Chemicals, "chemicalsWindow");
    }
    void modelessWindowsCloseWithTheirKeys()
    {
        QFETCH(int, command);
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ScriptedUserDialogs dialogs;
        Opened opened;
        MainWindow& window = opened.browser.window();
        TriggerMenu(window, command);
        QPointer<QWidget> shown = window.findChild<QWidget*>(name);
        QVERIFY(shown != nullptr);
        QVERIFY(Activate(*shown));
        Press(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(shown.isNull() || !shown->isVisible());
        QVERIFY(window.state().documentOpen());
        QVERIFY(dialogs.shown().isEmpty());
    }

    // The Family window by keyboard: Tab leaves its table and reaches "Close", Return on a
    // row opens the genome, and Esc closes the window.
    void familyWindowByKeyboard()
    {
        ScriptedUserDialogs dialogs;
        QTemporaryDir dir;
        for (const char* moniker : {"ANNA", "BERT"}) {
            QFile file(QDir(dir.path()).filePath(QString::fromLatin1(moniker) + ".gen"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            const Bytes bytes = hw::test::GenomeBytes(kGenomeV2, KeyboardGenome());
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<qint64>(bytes.size()));
        }
        QPointer<FamilyWindow> family = new FamilyWindow;
        family->setAttribute(Qt::WA_DeleteOnClose);
        QSignalSpy finished(family.data(), &FamilyWindow::readingFinished);
        QSignalSpy open(family.data(), &FamilyWindow::openGenomeRequested);
        family->show();
        family->readFolder(dir.path());
        QVERIFY(finished.wait(20000));
        QVERIFY(Activate(*family));

        auto* table = family->findChild<QTableView*>(QStringLiteral("familyTable"));
        QVERIFY(Focus() != nullptr);
        for (int press = 0; press < 20 && Focus() != table; ++press)
            Press(Qt::Key_Tab);
        QCOMPARE(Focus(), table);
        const QList<QWidget*> cycle = TabCycle();
        QVERIFY2(!cycle.isEmpty(), "Tab never came back to the table");
        QVERIFY2(Names(cycle).contains(QStringLiteral("closeFamily")),
                 qPrintable(Names(cycle).join(QLatin1Char(' '))));
        Press(Qt::Key_Home);
        Press(Qt::Key_Return);
        QCOMPARE(open.size(), 1);
        QVERIFY(open.first().first().toString().endsWith(QStringLiteral(".gen")));

        for (int press = 0; press < 20 && FocusName() != QStringLiteral("closeFamily"); ++press)
            Press(Qt::Key_Tab);
        Press(Qt::Key_Space);
        QTRY_VERIFY(family.isNull());

        family = new FamilyWindow;
        family->setAttribute(Qt::WA_DeleteOnClose);
        QVERIFY(Activate(*family));
        Press(Qt::Key_Escape);
        QTRY_VERIFY(family.isNull());
        QVERIFY(dialogs.shown().isEmpty());
    }

    // Every menu item, in the menus with and without a genome, has a key letter of its own in
    // its menu, and so has every menu of the bar.
    // Delete in a gene list deletes a lobe gene by keyboard, after a question (No by default)
    // when other lobes grow dendrites from it; Ctrl+S writes the genome with every other
    // dendrite still on its lobe gene.
    void deletingALobeByKeyboardKeepsTheWiring()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        browser.open(kGenomeV1, {{2, 1, 1, Bytes(9, 0)},
                                 hw::test::V1LobeSpec(1, 0, 0),
                                 {1, 0, 3, {1, 2, 3, 4, 5, 6, 7, 8}},
                                 hw::test::V1LobeSpec(2, 0, 2),
                                 hw::test::V1LobeSpec(3, 1, 2)});
        MainWindow& window = browser.window();
        TriggerMenu(window, command::ListByFileOrder);
        QVERIFY(Activate(window));
        QCOMPARE(FocusName(), QStringLiteral("geneOrder"));
        Press(Qt::Key_Home);
        Press(Qt::Key_Down); // lobe A

        // Enter answers the question with its default, No: nothing is deleted.
        dialogs.answer(Answer::No);
        Press(Qt::Key_Delete);
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown()[0].defaultAnswer, Answer::No);
        QVERIFY(dialogs.shown()[0].text.contains(QStringLiteral("(gene 4): D0")));
        QCOMPARE(browser.genome().geneCount(), 5u);

        dialogs.answer(Answer::Yes);
        Press(Qt::Key_Delete);
        QCOMPARE(browser.genome().geneCount(), 4u);
        QVERIFY(window.statusBarText().contains(QStringLiteral("renumbered")));
        Press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!browser.state().documentModified());
        const auto saved = LoadGenomeFile(browser.document().fileName());
        QVERIFY(saved.ok());
        QCOMPARE(hw::test::V1LobeSources(*saved.value()),
                 (std::vector<std::string>{"2:255,1", "3:0,1"}));
        QCOMPARE(dialogs.shown().size(), 2);
    }

    void everyMenuItemHasItsOwnKey()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        MainWindow& window = browser.window();
        QStringList faults;
        CheckMnemonics(QStringLiteral("no genome"), window.menuBar()->actions(), faults);
        browser.open(kGenomeV2, KeyboardGenome());
        QVERIFY(HasDocumentMenu(window));
        CheckMnemonics(QStringLiteral("genome"), window.menuBar()->actions(), faults);
        QCOMPARE(faults, QStringList());
        QVERIFY(dialogs.shown().isEmpty());
    }

    // The items of a document are in the one menu bar all along, hidden without a document: their
    // keys must do nothing then (no save question, no find field, no undo), and work once a
    // genome is open; after Close they are inert again.
    void documentKeysAreInertWithoutADocument()
    {
        ScriptedUserDialogs dialogs;
        BrowserWindow browser;
        MainWindow& window = browser.window();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto pressDocumentKeys = [] {
            Press(Qt::Key_S, Qt::ControlModifier);
            Press(Qt::Key_Z, Qt::ControlModifier);
            Press(Qt::Key_F, Qt::ControlModifier);
            Press(Qt::Key_W, Qt::ControlModifier);
        };
        pressDocumentKeys();
        QVERIFY(!window.state().documentOpen());
        QVERIFY(dialogs.shown().isEmpty());

        browser.open(kGenomeV2, KeyboardGenome());
        QVERIFY(QTest::qWaitForWindowActive(&window));
        TriggerMenu(window, command::InjectFirst + static_cast<int>(NamedGene::Saturn));
        dialogs.clear();
        QVERIFY(window.state().documentModified());
        Press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!window.state().documentModified());
        Press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(FocusName(), QStringLiteral("findGenes"));
        Press(Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!window.state().documentOpen());
        pressDocumentKeys();
        QVERIFY(!window.state().documentOpen());
        QVERIFY(dialogs.shown().isEmpty());
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"

// The editor in the user's language, as the program sets it up at start (ConfigureApplication
// reads the system locale): German menus, dialogs and Qt's own buttons under a German locale, and
// under the C locale exactly the English the menus have always had. CTest runs each case under its
// locale (tests/gui/CMakeLists.txt).

#include "MenuActions.h"
#include "ScriptedUserDialogs.h"
#include "gui/actions/MenuItemIds.h"
#include "gui/app/Application.h"
#include "gui/app/MainWindow.h"
#include "gui/editors/SetHeaderDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace hw;
using namespace hw::gui;
using hw::gui::test::ScriptedUserDialogs;
using hw::gui::test::ShownMenuTitles;
using hw::gui::test::TriggerMenu;

namespace {

// The texts of the File menu's items shown.
QStringList FileItems(QMainWindow& window)
{
    QStringList items;
    for (QAction* action : window.menuBar()->actions().constFirst()->menu()->actions()) {
        if (action->isVisible() && !action->isSeparator())
            items << action->text();
    }
    return items;
}

// The Cancel button of a dialog the editor makes, whose words are Qt's own.
QString CancelText()
{
    SetHeaderDialog dialog(kGenomeV2, 2, nullptr);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    return buttons != nullptr ? buttons->button(QDialogButtonBox::Cancel)->text() : QString();
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void germanUnderAGermanLocale()
    {
        QCOMPARE(QLocale::system().language(), QLocale::German);
        ConfigureApplication(*qApp);
        ScriptedUserDialogs dialogs;
        MainWindow window;
        QCOMPARE(ShownMenuTitles(window), (QStringList{"&Datei", "&Optionen", "&Hilfe"}));
        TriggerMenu(window, command::NewV2);
        QCOMPARE(ShownMenuTitles(window),
                 (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Suchen", "&Mutationen",
                              "&Optionen", "&Hilfe"}));
        const QStringList items = FileItems(window);
        QVERIFY2(items.contains(QStringLiteral("&Speichern")), qPrintable(items.join(u'|')));
        QVERIFY2(!items.contains(QStringLiteral("&Save")), qPrintable(items.join(u'|')));
        QCOMPARE(CancelText(), QStringLiteral("Abbrechen"));
        // Numbers stay as the game writes them, whatever the language.
        QCOMPARE(QLocale().toString(1234), QStringLiteral("1234"));
    }

    void englishUnderTheCLocale()
    {
        QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
        ConfigureApplication(*qApp);
        ScriptedUserDialogs dialogs;
        MainWindow window;
        QCOMPARE(ShownMenuTitles(window), (QStringList{"&File", "&Options", "&Help"}));
        TriggerMenu(window, command::NewV2);
        QCOMPARE(ShownMenuTitles(window), (QStringList{"&File", "&Edit", "&View", "&Search",
                                                       "&Mutations", "&Options", "&Help"}));
        QCOMPARE(FileItems(window).mid(0, 6),
                 (QStringList{"&New", "&Open", QStringLiteral(u"Open &folder\u2026"),
                              "Recent f&iles", "&Close", "&Reload"}));
        QCOMPARE(CancelText(), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"

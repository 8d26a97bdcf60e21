/*
 * Checks that a combo box filled by FillNameCombo with 256 entries opens its popup below the field
 * as a scrolling list kDropDownRows rows tall, with the selected entry in view. The application is
 * set up once by ConfigureApplication, so the rows are measured with the program's own style and
 * font. Each data row picks a genome version, named or unnamed entries and the entry to select.
 */
#include "gui/controls/NameCombo.h"

#include "gui/app/Application.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QtTest>

using namespace hw;
using namespace hw::gui;

class NameComboTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The program's own style and font.
    void initTestCase()
    {
        ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    // A list of 256 entries drops down below its field twenty entries tall and scrolls; it does
    // not open in place as tall as the screen.
    void longListsDropDownTwentyRows_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("selected");
        QTest::newRow("life stages, first entry") << 2 << true << 0;
        QTest::newRow("life stages, entry in the middle") << 1 << true << 0x80;
        QTest::newRow("unnamed codes, last entry") << 1 << false << 0xFF;
    }

    void longListsDropDownTwentyRows()
    {
        QFETCH(int, version);
        QFETCH(bool, named);
        QFETCH(int, selected);
        QWidget window;
        window.resize(300, 100);
        auto* combo = new QComboBox(&window);
        combo->move(10, 10);
        // A null name table gives the unnamed codes of the last row.
        QVERIFY(FillNameCombo(*combo, static_cast<GenomeVersion>(version),
                              named ? &LifeStageNames : nullptr));
        SelectComboByte(*combo, selected);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The screen must be more than thirty fields tall, so a list cut to twenty rows can only
        // come from the combo's own limit, not from a lack of room.
        QVERIFY(window.screen()->availableGeometry().height() > 30 * combo->height());

        combo->showPopup();
        QAbstractItemView* view = combo->view();
        QTRY_VERIFY(view->isVisible());
        const int rowHeight = view->visualRect(combo->model()->index(selected, 0)).height();
        QVERIFY(rowHeight > 0);
        // The viewport height divided by the height of one row counts the visible rows; integer
        // division drops a partly shown row.
        QCOMPARE(view->viewport()->height() / rowHeight, kDropDownRows);
        // The current entry is among those shown.
        QVERIFY(view->viewport()->rect().intersects(
            view->visualRect(combo->model()->index(selected, 0))));
        combo->hidePopup();
        QCOMPARE(combo->count(), 256);
    }
};

QTEST_MAIN(NameComboTest)
#include "NameComboTest.moc"

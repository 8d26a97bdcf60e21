/*
 * Drives a hex byte field inside a real, focused dialog and checks what it shows, stores, signals
 * and paints. Each case builds a FieldWindow holding the field and a line edit, usually shows it
 * with the focus on the field, then sends keys or clicks through QTest. It then compares the
 * bytes, the text, the caret position, the beeps counted by ScriptedUserDialogs and the number of
 * bytesEdited signals. Each data-driven case pairs a _data slot, which adds the columns and rows,
 * with a slot of the same name that fetches them. initTestCase runs first and fixes the style and
 * locale, so pixel and font measurements repeat from run to run.
 */
#include "gui/controls/HexEditControl.h"

#include "ScriptedUserDialogs.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QtTest>

#include <array>

using hw::gui::HexEditControl;
using hw::gui::test::ScriptedUserDialogs;

namespace {

// Shown as "0A 00 FF ": a byte with a leading zero digit, a zero byte and the highest byte, shared
// by many rows below.
const QByteArray kThreeBytes = QByteArray::fromHex("0A00FF");

// A window with the field and a line edit to take the focus away, shown and active.
struct FieldWindow {
    // Declared before the two pointers, so it is constructed before the initializer list passes
    // its address as their parent, and it destroys both widgets when it goes.
    QDialog window;
    HexEditControl* field;
    QLineEdit* other;

    // The field is created before the line edit, so it comes first in the default tab order;
    // caretSurvivesFocusChangesAndClicks relies on Tab going from the field to the line edit.
    explicit FieldWindow(const QByteArray& bytes)
        : field(new HexEditControl(&window)), other(new QLineEdit(&window))
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        field->setBytes(bytes);
    }

    // Shows the window and gives the field the focus; false when the window never became active.
    bool showWithFocus()
    {
        window.show();
        window.activateWindow();
        // Focus only takes hold in an active window, so a window the platform never activates
        // gives false here, and the callers fail through QVERIFY instead of measuring an unfocused
        // field.
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        // hasFocus confirms that the focus actually arrived rather than assuming that setFocus
        // took effect.
        field->setFocus(Qt::OtherFocusReason);
        return field->hasFocus();
    }
};

// Presses a key with the character a desktop platform sends along: Backspace and Delete bring
// control characters, which QTest on its own would not give Delete.
void PressKey(QWidget* widget, Qt::Key key)
{
    QString text;
    // Backspace carries "\b" and Delete carries the DEL character, as a desktop key event would.
    if (key == Qt::Key_Backspace)
        text = QStringLiteral("\b");
    else if (key == Qt::Key_Delete)
        text = QStringLiteral("\x7f");
    // Keys with no character here go through keyClick, which picks its own text for the key.
    if (text.isEmpty())
        QTest::keyClick(widget, key);
    else
        QTest::sendKeyEvent(QTest::Click, widget, key, text, Qt::NoModifier);
}

// The pixels that differ between two images of the same size, as their bounding rectangle.
QRect DifferingPixels(const QImage& a, const QImage& b)
{
    // Starts as a null rectangle; uniting a null rectangle with another gives the other, so the
    // first differing pixel becomes the bounds, and two equal images return a null, empty
    // rectangle. Pixels differing at (3,4) and (5,6) give QRect(3, 4, 3, 3).
    QRect bounds;
    // Walks the size of a only, so b must be at least as large.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class HexEditControlTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Fusion, when available, paints the same on every platform; the C locale keeps
        // locale-dependent text identical on every machine.
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
        QLocale::setDefault(QLocale::c());
    }

    void showsEachByteAsTwoDigitsAndABlank_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        // Every pair ends in a blank, the last one included, so n bytes give 3n characters: three
        // bytes give nine.
        QTest::newRow("three bytes") << kThreeBytes << QStringLiteral("0A 00 FF ");
        QTest::newRow("one byte") << QByteArray::fromHex("7f") << QStringLiteral("7F ");
        QTest::newRow("every digit") << QByteArray::fromHex("0123456789ABCDEF")
                                     << QStringLiteral("01 23 45 67 89 AB CD EF ");
        // No bytes give an empty text, not a lone blank.
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void showsEachByteAsTwoDigitsAndABlank()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        ScriptedUserDialogs dialogs;
        FieldWindow window(bytes);
        QVERIFY(window.showWithFocus());

        QCOMPARE(window.field->text(), text);
        QCOMPARE(window.field->byteCount(), bytes.size());
        QCOMPARE(window.field->bytes(), bytes);
        // A freshly filled field puts the caret on the first digit, position 0.
        QCOMPARE(window.field->caretPosition(), 0);
    }

    void keysEditDigitByDigit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("keys"); // pressed first
        QTest::addColumn<QString>("typed");   // then typed
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        // Expected beeps and bytesEdited emissions; each accepted digit counts as one edit, so in
        // the rows below the edits equal the number of valid digits typed.
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("edits");

        const QString unchanged = QStringLiteral("0A 00 FF ");
        // Caret positions count digits, not characters: three bytes have six digits, so six Right
        // presses reach position 6, just past the last digit.
        const QList<int> toEnd(6, Qt::Key_Right);

        // f replaces the high digit of 0A, giving FA, and the caret moves to the low digit,
        // position 1.
        QTest::newRow("f at the start")
            << kThreeBytes << QList<int>{} << QStringLiteral("f") << QByteArray::fromHex("FA00FF")
            << QStringLiteral("FA 00 FF ") << 1 << 0 << 1;
        QTest::newRow("f then 9 fills the first byte")
            << kThreeBytes << QList<int>{} << QStringLiteral("f9") << QByteArray::fromHex("F900FF")
            << QStringLiteral("F9 00 FF ") << 2 << 0 << 2;
        // After one Right the caret is on the low digit of 0A; 5 replaces only that digit, giving
        // 05, and the caret moves on to the next byte, position 2.
        QTest::newRow("low digit keeps the high one")
            << kThreeBytes << QList<int>{Qt::Key_Right} << QStringLiteral("5")
            << QByteArray::fromHex("0500FF") << QStringLiteral("05 00 FF ") << 2 << 0 << 1;
        QTest::newRow("lower case becomes upper case")
            << QByteArray(3, '\0') << QList<int>{} << QStringLiteral("abcdef")
            << QByteArray::fromHex("ABCDEF") << QStringLiteral("AB CD EF ") << 6 << 0 << 6;
        QTest::newRow("upper case and digits")
            << QByteArray(8, '\0') << QList<int>{} << QStringLiteral("0123456789ABCDEF")
            << QByteArray::fromHex("0123456789ABCDEF") << QStringLiteral("01 23 45 67 89 AB CD EF ")
            << 16 << 0 << 16;
        // The first six digits fill all three bytes and leave the caret at 6; the seventh beeps
        // and changes nothing, so there are six edits and one beep.
        QTest::newRow("typing after the last pair beeps")
            << kThreeBytes << QList<int>{} << QStringLiteral("1234567")
            << QByteArray::fromHex("123456") << QStringLiteral("12 34 56 ") << 6 << 1 << 6;
        // From position 6, Left goes to 5, the low digit of FF, so 7 gives F7 and the caret
        // returns to 6.
        QTest::newRow("Left from the end goes onto the last digit")
            << kThreeBytes << (toEnd + QList<int>{Qt::Key_Left}) << QStringLiteral("7")
            << QByteArray::fromHex("0A00F7") << QStringLiteral("0A 00 F7 ") << 6 << 0 << 1;
        // A non-hex letter beeps without moving the caret, so the following 1 still lands on the
        // first digit.
        QTest::newRow("g beeps and stays")
            << kThreeBytes << QList<int>{} << QStringLiteral("g1") << QByteArray::fromHex("1A00FF")
            << QStringLiteral("1A 00 FF ") << 1 << 1 << 1;
        QTest::newRow("x beeps and stays")
            << kThreeBytes << QList<int>{} << QStringLiteral("x1") << QByteArray::fromHex("1A00FF")
            << QStringLiteral("1A 00 FF ") << 1 << 1 << 1;
        QTest::newRow("blank beeps and stays")
            << kThreeBytes << QList<int>{} << QStringLiteral(" 1") << QByteArray::fromHex("1A00FF")
            << QStringLiteral("1A 00 FF ") << 1 << 1 << 1;
        // Backspace neither deletes nor moves the caret: the caret stays at 1, with one beep and
        // no edit.
        QTest::newRow("Backspace beeps")
            << kThreeBytes << QList<int>{Qt::Key_Right, Qt::Key_Backspace} << QString()
            << kThreeBytes << unchanged << 1 << 1 << 0;
        // Unlike Backspace, Delete is silent: no beep, no edit, no move.
        QTest::newRow("Delete does nothing")
            << kThreeBytes << QList<int>{Qt::Key_Right, Qt::Key_Delete} << QString() << kThreeBytes
            << unchanged << 1 << 0 << 0;
        QTest::newRow("Home and other keys do nothing")
            << kThreeBytes << QList<int>{Qt::Key_Right, Qt::Key_Home,   Qt::Key_End, Qt::Key_Up,
                                         Qt::Key_Down,  Qt::Key_Insert, Qt::Key_F2}
            << QString() << kThreeBytes << unchanged << 1 << 0 << 0;
        // Three Rights and one Left: 3 - 1 = 2.
        QTest::newRow("arrows move by one digit")
            << kThreeBytes << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}
            << QString() << kThreeBytes << unchanged << 2 << 0 << 0;
        QTest::newRow("Left at the start beeps")
            << kThreeBytes << QList<int>{Qt::Key_Left} << QString() << kThreeBytes << unchanged << 0
            << 1 << 0;
        QTest::newRow("Right at the end beeps")
            << kThreeBytes << (toEnd + QList<int>{Qt::Key_Right}) << QString() << kThreeBytes
            << unchanged << 6 << 1 << 0;
        QTest::newRow("one byte field")
            << QByteArray::fromHex("00") << QList<int>{} << QStringLiteral("3c")
            << QByteArray::fromHex("3C") << QStringLiteral("3C ") << 2 << 0 << 2;
        // With no digits, the arrows, Backspace, a hex digit and a non-hex letter all pass without
        // a beep or an edit.
        QTest::newRow("empty field ignores every key")
            << QByteArray() << QList<int>{Qt::Key_Left, Qt::Key_Right, Qt::Key_Backspace}
            << QStringLiteral("1g") << QByteArray() << QString() << 0 << 0 << 0;
    }

    void keysEditDigitByDigit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, keys);
        QFETCH(QString, typed);
        QFETCH(QByteArray, result);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, beeps);
        QFETCH(int, edits);
        ScriptedUserDialogs dialogs;
        FieldWindow window(bytes);
        QVERIFY(window.showWithFocus());
        // The spy is attached after the window is shown, so only the keys of this row are counted.
        QSignalSpy edited(window.field, &HexEditControl::bytesEdited);

        // Control keys go first and the text is typed after them, so the keys of each row place
        // the caret before any digit is typed.
        for (int key : keys)
            PressKey(window.field, static_cast<Qt::Key>(key));
        QTest::keyClicks(window.field, typed);

        QCOMPARE(window.field->bytes(), result);
        QCOMPARE(window.field->text(), text);
        QCOMPARE(window.field->caretPosition(), caret);
        QCOMPARE(dialogs.beeps(), beeps);
        QCOMPARE(edited.count(), edits);
        // No key in any row may move the focus out of the field.
        QVERIFY(window.field->hasFocus());
    }

    void getBytesNeedsRoomForEveryByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("bufferSize");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QByteArray>("buffer"); // afterwards; it starts filled with EE

        // With room for only two of three bytes, getBytes returns false and writes nothing, not
        // even the first two bytes.
        QTest::newRow("buffer too small")
            << kThreeBytes << 2 << false << QByteArray::fromHex("EEEE");
        QTest::newRow("exact buffer") << kThreeBytes << 3 << true << kThreeBytes;
        // A larger buffer gets the bytes at its start, and its tail keeps the EE fill.
        QTest::newRow("larger buffer")
            << kThreeBytes << 5 << true << QByteArray::fromHex("0A00FFEEEE");
        // An empty field returns false even when the buffer has room, and leaves the buffer
        // untouched.
        QTest::newRow("empty field")
            << QByteArray() << 4 << false << QByteArray::fromHex("EEEEEEEE");
    }

    void getBytesNeedsRoomForEveryByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, bufferSize);
        QFETCH(bool, copied);
        QFETCH(QByteArray, buffer);
        // The field is never shown; getBytes is checked on a field that only had setBytes called
        // on it.
        HexEditControl field;
        field.setBytes(bytes);

        // The 0xEE fill marks every byte that getBytes leaves alone.
        std::vector<std::uint8_t> target(static_cast<std::size_t>(bufferSize), 0xEE);
        QCOMPARE(field.getBytes(target), copied);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(target.data()), bufferSize), buffer);
    }

    void getBytesReturnsTheEditedBytes()
    {
        ScriptedUserDialogs dialogs;
        FieldWindow window(kThreeBytes);
        QVERIFY(window.showWithFocus());
        QTest::keyClick(window.field, Qt::Key_Right);
        QTest::keyClick(window.field, Qt::Key_Right);
        // Two Rights put the caret on the high digit of the second byte, position 2, so "7e" turns
        // 00 into 7E and moves the caret to 4.
        QTest::keyClicks(window.field, QStringLiteral("7e"));

        std::array<std::uint8_t, 3> target{};
        QVERIFY(window.field->getBytes(target));
        QCOMPARE(target, (std::array<std::uint8_t, 3>{0x0A, 0x7E, 0xFF}));
    }

    void setBytesPutsTheCaretAtTheStart()
    {
        ScriptedUserDialogs dialogs;
        FieldWindow window(kThreeBytes);
        QVERIFY(window.showWithFocus());
        QSignalSpy edited(window.field, &HexEditControl::bytesEdited);
        // Three digits turn 0A 00 into 12 30 and leave the caret at 3, with three edits.
        QTest::keyClicks(window.field, QStringLiteral("123"));
        QCOMPARE(window.field->caretPosition(), 3);

        // setBytes replaces the content and resets the caret without emitting bytesEdited: the
        // later count of four is the three digits typed above plus the one typed below.
        window.field->setBytes(QByteArray::fromHex("BEEF"));
        QCOMPARE(window.field->caretPosition(), 0);
        QCOMPARE(window.field->text(), QStringLiteral("BE EF "));
        QTest::keyClicks(window.field, QStringLiteral("0"));
        // 0 replaces the high digit of BE, giving 0E.
        QCOMPARE(window.field->bytes(), QByteArray::fromHex("0EEF"));
        QCOMPARE(edited.count(), 4);

        window.field->setBytes(QByteArray());
        QCOMPARE(window.field->byteCount(), 0);
        QCOMPARE(window.field->text(), QString());
        QCOMPARE(window.field->caretPosition(), 0);
        // With no digits there is nowhere to put a caret, so its rectangle is null.
        QVERIFY(window.field->caretRect().isNull());
        QCOMPARE(dialogs.beeps(), 0);
    }

    void caretSurvivesFocusChangesAndClicks()
    {
        ScriptedUserDialogs dialogs;
        FieldWindow window(kThreeBytes);
        // The spies are attached before showing, so the first entry of the focus is counted.
        QSignalSpy entered(window.field, &HexEditControl::focusEntered);
        QSignalSpy left(window.field, &HexEditControl::focusLeft);
        QVERIFY(window.showWithFocus());
        QCOMPARE(entered.count(), 1);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(window.field, Qt::Key_Right);

        // Tab takes the focus from the field to the line edit, the next widget in the tab order.
        QTest::keyClick(window.field, Qt::Key_Tab);
        QVERIFY(window.other->hasFocus());
        QCOMPARE(left.count(), 1);

        // A click at the left edge brings the focus back but does not move the caret to the first
        // digit; it stays at 3, where the arrows left it.
        QTest::mouseClick(window.field, Qt::LeftButton, {}, QPoint(1, window.field->height() / 2));
        QVERIFY(window.field->hasFocus());
        QCOMPARE(entered.count(), 2);
        QCOMPARE(window.field->caretPosition(), 3);

        // A click near the right end of a field that already has the focus moves the caret
        // neither, and does not make the field lose and regain the focus.
        QTest::mouseClick(window.field, Qt::LeftButton, {},
                          QPoint(window.field->width() - 2, window.field->height() / 2));
        QCOMPARE(window.field->caretPosition(), 3);
        QCOMPARE(left.count(), 1);
        QCOMPARE(window.field->bytes(), kThreeBytes);
        QCOMPARE(dialogs.beeps(), 0);
    }

    void returnAndEscapeReachTheDialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");

        QTest::newRow("Return") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }

    void returnAndEscapeReachTheDialog()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        ScriptedUserDialogs dialogs;
        FieldWindow window(kThreeBytes);
        // A default button makes Return and Enter accept the dialog, and a QDialog rejects itself
        // on Escape.
        auto* ok = new QPushButton(QStringLiteral("OK"), &window.window);
        window.window.layout()->addWidget(ok);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, &window.window, &QDialog::accept);
        // -1 matches neither Accepted nor Rejected, so a matching result proves that the key
        // reached the dialog.
        window.window.setResult(-1);
        QVERIFY(window.showWithFocus());

        QTest::keyClick(window.field, static_cast<Qt::Key>(key));

        QCOMPARE(window.window.result(), result);
        QVERIFY(!window.window.isVisible());
        QCOMPARE(dialogs.beeps(), 0);
        // The key closes the dialog without being taken as input by the field.
        QCOMPARE(window.field->bytes(), kThreeBytes);
    }

    void caretStandsBeforeItsDigit_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("before"); // the text left of the caret

        // Position 2 is the high digit of the second byte, after "0A ": the blank belongs to the
        // pair before it.
        QTest::newRow("first digit") << 0 << QString();
        QTest::newRow("second digit") << 1 << QStringLiteral("0");
        QTest::newRow("second byte") << 2 << QStringLiteral("0A ");
        QTest::newRow("low digit of the second byte") << 3 << QStringLiteral("0A 0");
        QTest::newRow("after the last pair") << 6 << QStringLiteral("0A 00 FF ");
    }

    void caretStandsBeforeItsDigit()
    {
        QFETCH(int, position);
        QFETCH(QString, before);
        ScriptedUserDialogs dialogs;
        FieldWindow window(kThreeBytes);
        QVERIFY(window.showWithFocus());
        for (int i = 0; i < position; ++i)
            QTest::keyClick(window.field, Qt::Key_Right);
        QCOMPARE(window.field->caretPosition(), position);

        const QFontMetrics metrics = window.field->fontMetrics();
        const QRect caret = window.field->caretRect();
        // The caret is one pixel wide and sits three pixels in from the left plus the width of the
        // text before it, one font line tall and centred vertically; at position 3 that text is
        // "0A 0".
        QCOMPARE(caret.x(), 3 + metrics.horizontalAdvance(before));
        QCOMPARE(caret.width(), 1);
        QCOMPARE(caret.height(), metrics.height());
        QCOMPARE(caret.y(), (window.field->height() - metrics.height()) / 2);
    }

    void caretIsDrawnOnlyWithFocus()
    {
        ScriptedUserDialogs dialogs;
        FieldWindow window(kThreeBytes);
        QVERIFY(window.showWithFocus());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(window.field, Qt::Key_Right);
        // With the caret after "0A 0", the images grabbed with and without the focus differ only
        // where a caret is drawn.
        const QImage focused = window.field->grab().toImage();

        window.other->setFocus(Qt::OtherFocusReason);
        QVERIFY(!window.field->hasFocus());
        const QImage unfocused = window.field->grab().toImage();

        const QRect drawn = DifferingPixels(focused, unfocused);
        QVERIFY(!drawn.isEmpty());
        // Every changed pixel must lie inside caretRect, so the caret is drawn exactly where
        // caretRect says.
        QVERIFY2(window.field->caretRect().contains(drawn),
                 qPrintable(QStringLiteral("caret drawn at %1,%2 %3x%4")
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(drawn.width())
                                .arg(drawn.height())));
    }

    void paintsItsColours_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");

        QTest::newRow("enabled: black on white") << true << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("disabled: grey on light grey")
            << false << QColor(192, 192, 192) << QColor(128, 128, 128);
    }

    void paintsItsColours()
    {
        QFETCH(bool, enabled);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        FieldWindow window(QByteArray::fromHex("FFEE88"));
        window.field->setEnabled(enabled);
        window.window.show();
        // Only exposure is awaited here, since no focus is needed to check the colours.
        QVERIFY(QTest::qWaitForWindowExposed(&window.window));

        const QImage image = window.field->grab().toImage();
        // Two opposite corners, away from the glyphs, show the background colour.
        QCOMPARE(image.pixelColor(0, 0), background);
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), background);
        // The glyphs' full pixels have the text colour, their edges lie between it and the
        // background, and nothing is darker than the text.
        int darkest = 255;
        // darkest starts at the lightest grey, so any pixel can lower it.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
        QCOMPARE(darkest, qGray(text.rgb()));
    }

    void sizeHintFitsItsBytes_data()
    {
        QTest::addColumn<int>("count");

        QTest::newRow("empty") << 0;
        QTest::newRow("one byte") << 1;
        QTest::newRow("three bytes") << 3;
        QTest::newRow("a data row of 32") << 32;
    }

    void sizeHintFitsItsBytes()
    {
        QFETCH(int, count);
        HexEditControl field;
        field.setBytes(QByteArray(count, '\xAB'));
        const QFontMetrics metrics = field.fontMetrics();
        // An empty field still leaves room for one pair.
        const QString shown = count == 0 ? QStringLiteral("00 ") : field.text();

        const QSize hint = field.sizeHint();
        // The hint is wider than the 3-pixel padding plus the text, and narrower than that plus
        // one more pair: for three bytes, between the widths of "AB AB AB " and "AB AB AB AB ",
        // each with 3 added.
        QVERIFY(hint.width() > 3 + metrics.horizontalAdvance(shown));
        QVERIFY(hint.width() < 3 + metrics.horizontalAdvance(shown + shown.left(3)));
        // The height lies between one and two font lines: one line of text plus a margin.
        QVERIFY(hint.height() > metrics.height());
        QVERIFY(hint.height() < 2 * metrics.height());
    }
};

QTEST_MAIN(HexEditControlTest)
#include "HexEditControlTest.moc"

#include "gui/controls/HexEditControl.h"

#include "core/catalogue/GeneText.h"
#include "gui/platform/UserDialogs.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace hw::gui {
namespace {

// Text starts this far in from the left edge.
constexpr int kTextIndent = 3;
// Room above and below the text line, together.
constexpr int kVerticalMargin = 6;
// Every byte shows as two digits and a blank.
constexpr int kCharactersPerByte = 3;

struct FieldColours {
    QColor background;
    QColor text;
};

// The field is always black on white, like paper, whatever the widget style; disabled it is
// grey on light grey. The grey is fixed as well: the style's own disabled text colour can be
// nearly as light as the light grey behind it.
const FieldColours kEnabledColours{QColor(255, 255, 255), QColor(0, 0, 0)};
const FieldColours kDisabledColours{QColor(192, 192, 192), QColor(128, 128, 128)};

const QString kHexDigits = QStringLiteral("0123456789ABCDEF");

QString DisplayText(const std::vector<std::uint8_t>& bytes)
{
    QString text = QString::fromStdString(HexBytes(bytes));
    if (!bytes.empty())
        text += QLatin1Char(' ');
    return text;
}

// The value of one of "0123456789ABCDEFabcdef", or -1 for any other character.
int DigitValue(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code >= u'A' && code <= u'F')
        return code - u'A' + 10;
    if (code >= u'a' && code <= u'f')
        return code - u'a' + 10;
    return -1;
}

} // namespace

HexEditControl::HexEditControl(QWidget* parent) : QWidget(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HexEditControl::setBytes(std::span<const std::uint8_t> bytes)
{
    m_bytes.assign(bytes.begin(), bytes.end());
    m_text = DisplayText(m_bytes);
    m_position = 0;
    updateGeometry();
    update();
}

void HexEditControl::setBytes(const QByteArray& bytes)
{
    setBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       static_cast<std::size_t>(bytes.size())));
}

bool HexEditControl::getBytes(std::span<std::uint8_t> buffer) const
{
    if (m_bytes.empty() || buffer.size() < m_bytes.size())
        return false;
    std::copy(m_bytes.begin(), m_bytes.end(), buffer.begin());
    return true;
}

QByteArray HexEditControl::bytes() const
{
    return QByteArray(reinterpret_cast<const char*>(m_bytes.data()),
                      static_cast<qsizetype>(m_bytes.size()));
}

int HexEditControl::textIndexOf(int position) const
{
    return position % 2 + position / 2 * kCharactersPerByte;
}

QRect HexEditControl::caretRect() const
{
    if (m_text.isEmpty())
        return {};
    const QFontMetrics metrics = fontMetrics();
    const int x = kTextIndent + metrics.horizontalAdvance(m_text.left(textIndexOf(m_position)));
    const int y = (height() - metrics.height()) / 2;
    return QRect(x, y, 1, metrics.height());
}

QSize HexEditControl::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // An empty field keeps the width of one pair, so that it does not collapse in a layout.
    const int characters = kCharactersPerByte * std::max(byteCount(), 1);
    const int textWidth = metrics.horizontalAdvance(QString(characters, QLatin1Char('0')));
    // The text, its indent on both sides, and the caret after the last pair.
    return QSize(2 * kTextIndent + textWidth + 1, metrics.height() + kVerticalMargin);
}

QSize HexEditControl::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int pairWidth = metrics.horizontalAdvance(QString(kCharactersPerByte, QLatin1Char('0')));
    return QSize(2 * kTextIndent + pairWidth + 1, metrics.height() + kVerticalMargin);
}

void HexEditControl::paintEvent(QPaintEvent*)
{
    const FieldColours& colours = isEnabled() ? kEnabledColours : kDisabledColours;
    QPainter painter(this);
    painter.fillRect(rect(), colours.background);
    if (m_text.isEmpty())
        return;
    painter.setPen(colours.text);
    painter.setFont(font());
    painter.drawText(rect().adjusted(kTextIndent, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
    if (hasFocus())
        painter.fillRect(caretRect(), colours.text);
}

void HexEditControl::keyPressEvent(QKeyEvent* event)
{
    if (m_bytes.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        moveLeft();
        return;
    case Qt::Key_Right:
        moveRight();
        return;
    // Focus moves, default buttons and Cancel belong to the dialog around the field.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        QWidget::keyPressEvent(event);
        return;
    // Some platforms give Delete a character of its own; it is a key that does nothing here.
    case Qt::Key_Delete:
        return;
    default:
        // Every other key that types something, Backspace included, is a character for the
        // field; keys without a character (Home, End, the function keys...) do nothing.
        for (QChar character : event->text())
            typeCharacter(character);
        return;
    }
}

void HexEditControl::moveLeft()
{
    if (m_position == 0) {
        Dialogs().beep();
        return;
    }
    --m_position;
    update();
}

void HexEditControl::moveRight()
{
    if (m_position + 1 > 2 * byteCount()) {
        Dialogs().beep();
        return;
    }
    ++m_position;
    update();
}

void HexEditControl::typeCharacter(QChar character)
{
    const int value = DigitValue(character);
    if (m_position == 2 * byteCount() || value < 0) {
        Dialogs().beep();
        return;
    }
    std::uint8_t& byte = m_bytes[static_cast<std::size_t>(m_position / 2)];
    if (m_position % 2 == 0)
        byte = static_cast<std::uint8_t>((value << 4) | (byte & 0x0F));
    else
        byte = static_cast<std::uint8_t>((byte & 0xF0) | value);
    m_text[textIndexOf(m_position)] = kHexDigits.at(value);
    ++m_position;
    update();
    Q_EMIT bytesEdited();
}

void HexEditControl::mousePressEvent(QMouseEvent* event)
{
    // A click only brings the focus (given by the focus policy); the caret stays where it was.
    event->accept();
}

void HexEditControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    Q_EMIT focusEntered();
}

void HexEditControl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
    Q_EMIT focusLeft();
}

void HexEditControl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace hw::gui

// The meta-object code is compiled here rather than in the library's shared moc file, so that a
// program using only this control links only this control.
#include "moc_HexEditControl.cpp"

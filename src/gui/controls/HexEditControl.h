#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <span>
#include <vector>

// A single-line field that shows a fixed number of bytes as upper-case hexadecimal pairs
// ("0A 00 FF ") and lets the user overwrite them digit by digit. Its owner sets the bytes; the
// user can never insert or delete one. The caret stands on a nibble: position p (0 to twice the
// byte count) is the high digit of byte p / 2 when p is even, the low digit when odd, and the
// place after the last pair when p is twice the count.
namespace hw::gui {

class HexEditControl : public QWidget {
    Q_OBJECT

public:
    explicit HexEditControl(QWidget* parent = nullptr);

    // Replaces the bytes (none makes the control empty) and puts the caret before the first digit.
    void setBytes(std::span<const std::uint8_t> bytes);
    void setBytes(const QByteArray& bytes);

    // Copies the bytes into the start of `buffer`. False, with nothing written, when the control
    // is empty or the buffer is shorter than the bytes.
    bool getBytes(std::span<std::uint8_t> buffer) const;

    QByteArray bytes() const;
    int byteCount() const { return static_cast<int>(m_bytes.size()); }
    bool isEmpty() const { return m_bytes.empty(); }
    // What the field shows: two digits and a blank per byte.
    QString text() const { return m_text; }
    // The caret position in nibbles.
    int caretPosition() const { return m_position; }
    // Where the caret is drawn while the field has the focus; empty while the field is empty.
    QRect caretRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void focusEntered();
    void focusLeft();
    // The user typed a digit into the bytes.
    void bytesEdited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void moveLeft();
    void moveRight();
    void typeCharacter(QChar character);
    int textIndexOf(int position) const;

    std::vector<std::uint8_t> m_bytes;
    QString m_text;
    int m_position = 0;
};

} // namespace hw::gui

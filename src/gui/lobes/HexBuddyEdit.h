#pragma once

#include <QSpinBox>

#include <cstdint>
#include <optional>

// A number field with up and down arrows that shows its byte as two upper-case hex digits
// ("1A"). Nothing can be typed into it: the value changes only through the arrows (or the arrow
// keys), and it wraps around within its range.
//
// A byte outside the range is shown as it is and kept, unchanged, until the user steps the field
// (the first step brings it to the nearest value in range) or a new range takes it in. A page
// that is only looked at thus hands back every byte as it found it.
namespace hw::gui {

class HexBuddyEdit : public QSpinBox {
    Q_OBJECT

public:
    HexBuddyEdit(int minimum, int maximum, QWidget* parent = nullptr);

    void setByte(std::uint8_t byte);
    // The byte to store: the kept byte, or the value.
    std::uint8_t byte() const;
    // Whether the field shows a byte outside its range.
    bool keepsByte() const { return m_kept.has_value(); }

    // A new largest value. A value above it is lowered to it, a kept byte included; a kept byte
    // that the new range holds becomes the value.
    void changeMaximum(int maximum);

    void stepBy(int steps) override;

Q_SIGNALS:
    // The shown byte changed (a step, or a range that moved it).
    void byteChanged(int byte);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;

private:
    void adopt(int value);

    std::optional<std::uint8_t> m_kept;
};

} // namespace hw::gui

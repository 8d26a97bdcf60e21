#include "gui/lobes/HexBuddyEdit.h"

#include "core/catalogue/HexLabel.h"

#include <QLineEdit>

#include <algorithm>

namespace hw::gui {

HexBuddyEdit::HexBuddyEdit(int minimum, int maximum, QWidget* parent) : QSpinBox(parent)
{
    setDisplayIntegerBase(16);
    setRange(minimum, maximum);
    setWrapping(true);
    setAlignment(Qt::AlignRight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lineEdit()->setReadOnly(true);
    connect(this, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_kept)
            Q_EMIT byteChanged(value);
    });
}

void HexBuddyEdit::setByte(std::uint8_t byte)
{
    if (byte >= minimum() && byte <= maximum())
        m_kept.reset();
    else
        m_kept = byte;
    setValue(std::clamp<int>(byte, minimum(), maximum()));
}

std::uint8_t HexBuddyEdit::byte() const
{
    return m_kept ? *m_kept : static_cast<std::uint8_t>(value());
}

void HexBuddyEdit::changeMaximum(int maximum)
{
    // A wrapping spin box would turn a value above the new maximum into the minimum.
    setWrapping(false);
    setMaximum(maximum);
    setWrapping(true);
    if (m_kept && *m_kept >= minimum())
        adopt(std::min<int>(*m_kept, maximum));
}

void HexBuddyEdit::adopt(int value)
{
    m_kept.reset();
    setValue(value); // also shows the value in place of the kept byte
    Q_EMIT byteChanged(value);
}

QString HexBuddyEdit::textFromValue(int value) const
{
    return QString::fromStdString(HexByte(m_kept ? *m_kept : static_cast<std::uint8_t>(value)));
}

int HexBuddyEdit::valueFromText(const QString& text) const
{
    bool ok = false;
    const int parsed = text.toInt(&ok, 16);
    return ok && !m_kept ? parsed : value();
}

QValidator::State HexBuddyEdit::validate(QString& /*text*/, int& /*position*/) const
{
    // The text is never typed: it is always the field's own.
    return QValidator::Acceptable;
}

void HexBuddyEdit::stepBy(int steps)
{
    if (m_kept)
        adopt(value()); // the nearest value in range
    else
        QSpinBox::stepBy(steps);
}

} // namespace hw::gui

#include "controls/ByteSlider.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

namespace hw::gui {

ByteSlider::ByteSlider(QWidget* parent, const QString& lowLabel, const QString& highLabel)
    : QWidget(parent), m_slider(new QSlider(Qt::Horizontal, this)), m_value(new QLabel(this))
{
    m_slider->setRange(0, 255);
    m_slider->setTickPosition(QSlider::NoTicks);
    m_slider->setMinimumWidth(120);
    m_value->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_value->setMinimumWidth(m_value->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    m_value->setText(QStringLiteral("0"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!lowLabel.isEmpty())
        layout->addWidget(new QLabel(lowLabel, this));
    layout->addWidget(m_slider, 1);
    if (!highLabel.isEmpty())
        layout->addWidget(new QLabel(highLabel, this));
    layout->addWidget(m_value);
    // The track bar takes the focus for the whole control, which Tab treats as one stop.
    setFocusProxy(m_slider);
    setFocusPolicy(m_slider->focusPolicy());

    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_value->setText(QString::number(value));
        Q_EMIT valueChanged(value);
    });
}

std::uint8_t ByteSlider::value() const
{
    return static_cast<std::uint8_t>(m_slider->value());
}

void ByteSlider::setValue(std::uint8_t value)
{
    m_slider->setValue(value);
    m_value->setText(QString::number(value));
}

} // namespace hw::gui

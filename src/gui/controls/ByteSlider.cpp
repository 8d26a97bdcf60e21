#include "gui/controls/ByteSlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>

namespace hw::gui {

ByteSlider::ByteSlider(QWidget* parent, const QString& lowLabel, const QString& highLabel)
    : QWidget(parent), m_slider(new QSlider(Qt::Horizontal, this)), m_box(new QSpinBox(this))
{
    m_slider->setRange(0, 255);
    m_slider->setTickPosition(QSlider::NoTicks);
    m_slider->setMinimumWidth(120);
    m_box->setObjectName(QStringLiteral("value"));
    m_box->setRange(0, 255);
    m_box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A typed number takes effect as it is typed, like a step of the slider.
    m_box->setKeyboardTracking(true);
    m_box->setAccelerated(true);
    // The box is no taller than it must be, so that a row with a slider keeps the height it had.
    m_box->setMaximumHeight(
        std::max(m_slider->sizeHint().height(), m_box->fontMetrics().height() + 2));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!lowLabel.isEmpty())
        layout->addWidget(new QLabel(lowLabel, this));
    layout->addWidget(m_slider, 1);
    if (!highLabel.isEmpty())
        layout->addWidget(new QLabel(highLabel, this));
    layout->addWidget(m_box);
    // The track bar takes the focus for the whole control; the box is the next Tab stop.
    setFocusProxy(m_slider);
    setFocusPolicy(m_slider->focusPolicy());

    // The box follows the slider, and moves it: the slider's value is the one that counts.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (m_box->value() != value) {
            const QSignalBlocker blocker(m_box);
            m_box->setValue(value);
        }
        Q_EMIT valueChanged(value);
    });
    connect(m_box, &QSpinBox::valueChanged, m_slider, &QSlider::setValue);
}

std::uint8_t ByteSlider::value() const
{
    return static_cast<std::uint8_t>(m_slider->value());
}

void ByteSlider::setValue(std::uint8_t value)
{
    m_slider->setValue(value);
}

} // namespace hw::gui

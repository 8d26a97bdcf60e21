#pragma once

#include <QWidget>

#include <cstdint>

class QSlider;
class QSpinBox;

// A horizontal slider over one byte (0 to 255) with a spin box beside it that shows the byte and
// takes a typed number, and optional words at the slider's two ends ("low" ... "high"). Slider and
// box always hold the same value; the byte is the slider's.
namespace hw::gui {

class ByteSlider : public QWidget {
    Q_OBJECT

public:
    explicit ByteSlider(QWidget* parent = nullptr, const QString& lowLabel = QString(),
                        const QString& highLabel = QString());

    std::uint8_t value() const;
    void setValue(std::uint8_t value);
    QSlider* slider() const { return m_slider; }
    QSpinBox* spinBox() const { return m_box; }

Q_SIGNALS:
    void valueChanged(int value);

private:
    QSlider* m_slider;
    QSpinBox* m_box;
};

} // namespace hw::gui

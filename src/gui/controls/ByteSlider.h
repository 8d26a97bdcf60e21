#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;
class QSlider;

// A horizontal slider over one byte (0 to 255) that shows the byte itself beside it, with
// optional words at its two ends ("low" ... "high").
namespace hw::gui {

class ByteSlider : public QWidget {
    Q_OBJECT

public:
    explicit ByteSlider(QWidget* parent = nullptr, const QString& lowLabel = QString(),
                        const QString& highLabel = QString());

    std::uint8_t value() const;
    void setValue(std::uint8_t value);
    QSlider* slider() const { return m_slider; }

Q_SIGNALS:
    void valueChanged(int value);

private:
    QSlider* m_slider;
    QLabel* m_value;
};

} // namespace hw::gui

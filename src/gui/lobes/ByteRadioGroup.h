#pragma once

#include <QGroupBox>

#include <cstdint>
#include <optional>

class QButtonGroup;
class QRadioButton;

// A group of radio buttons over one byte: the first button stands for 0, the next for 1, and so
// on. A byte that no button stands for checks none, and is kept until the user picks one. Each
// button shows its caption and is named after its name (the caption in English); the caller
// names the group.
namespace hw::gui {

class ByteRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    ByteRadioGroup(const QString& title, const QStringList& captions, const QStringList& names,
                   QWidget* parent = nullptr);

    void setByte(std::uint8_t byte);
    // The value of the checked button; nothing when none is checked.
    std::optional<std::uint8_t> choice() const;

private:
    QButtonGroup* m_buttons;
};

} // namespace hw::gui

/*
 * A group box with one radio button per caption, where each button's id is its position, so a byte
 * value checks the button at that position and choice() reads it back. Names missing from the list
 * leave buttons with empty object names.
 */
#include "gui/lobes/ByteRadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hw::gui {

ByteRadioGroup::ByteRadioGroup(const QString& title, const QStringList& captions,
                               const QStringList& names, QWidget* parent)
    : QGroupBox(title, parent), m_buttons(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    for (int value = 0; value < captions.size(); ++value) {
        auto* button = new QRadioButton(captions[value], this);
        button->setObjectName(names.value(value));
        m_buttons->addButton(button, value);
        layout->addWidget(button);
    }
}

void ByteRadioGroup::setByte(std::uint8_t byte)
{
    // An exclusive group cannot uncheck its last checked button.
    m_buttons->setExclusive(false);
    // A byte with no matching button leaves every button unchecked, and choice() then returns
    // nullopt.
    for (QAbstractButton* button : m_buttons->buttons())
        button->setChecked(m_buttons->id(button) == byte);
    m_buttons->setExclusive(true);
}

std::optional<std::uint8_t> ByteRadioGroup::choice() const
{
    // checkedId is -1 when no button is checked.
    const int id = m_buttons->checkedId();
    if (id < 0)
        return std::nullopt;
    return static_cast<std::uint8_t>(id);
}

} // namespace hw::gui

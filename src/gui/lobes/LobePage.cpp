#include "lobes/LobePage.h"

#include "controls/ByteSlider.h"
#include "controls/NameCombo.h"
#include "editors/GeneWriting.h"
#include "lobes/ByteRadioGroup.h"
#include "lobes/HexBuddyEdit.h"

#include <QComboBox>

namespace hw::gui {

LobePage::LobePage(const QString& title, EditorContext& context, const LobeLayout& layout)
    : m_context(context), m_layout(layout)
{
    setObjectName(title);
}

bool LobePage::hasBytes(std::size_t offset, std::size_t count) const
{
    return HasDataBytes(gene(), offset, count);
}

std::uint8_t LobePage::byteAt(std::size_t offset) const
{
    return hasBytes(offset) ? gene().data[offset] : 0;
}

std::span<std::uint8_t> LobePage::ruleAt(std::size_t offset) const
{
    if (!hasBytes(offset, m_layout.ruleLength))
        return {};
    return std::span<std::uint8_t>(gene().data).subspan(offset, m_layout.ruleLength);
}

void LobePage::enableFor(QWidget& control, std::size_t offset) const
{
    control.setEnabled(hasBytes(offset));
}

void LobePage::loadByte(ByteSlider& control, std::size_t offset) const
{
    control.setValue(byteAt(offset));
    enableFor(control, offset);
}

void LobePage::loadByte(QComboBox& control, std::size_t offset) const
{
    SelectComboByte(control, byteAt(offset));
    enableFor(control, offset);
}

void LobePage::loadByte(HexBuddyEdit& control, std::size_t offset) const
{
    control.setByte(byteAt(offset));
    enableFor(control, offset);
}

void LobePage::loadByte(ByteRadioGroup& control, std::size_t offset) const
{
    control.setByte(byteAt(offset));
    enableFor(control, offset);
}

void LobePage::storeByte(std::uint8_t value, std::size_t offset)
{
    SetGeneDataByte(gene(), m_context.changed, value, offset);
}

void LobePage::storeByte(const ByteSlider& control, std::size_t offset)
{
    storeByte(control.value(), offset);
}

void LobePage::storeByte(const QComboBox& control, std::size_t offset)
{
    storeByte(ComboByte(control), offset);
}

void LobePage::storeByte(const HexBuddyEdit& control, std::size_t offset)
{
    storeByte(control.byte(), offset);
}

void LobePage::storeByte(const ByteRadioGroup& control, std::size_t offset)
{
    if (const auto choice = control.choice())
        storeByte(*choice, offset);
}

ByteSlider* MakeLobeSlider(const QString& caption, QWidget* parent, const QString& lowLabel,
                           const QString& highLabel)
{
    auto* slider = new ByteSlider(parent, lowLabel, highLabel);
    slider->setObjectName(caption);
    return slider;
}

} // namespace hw::gui

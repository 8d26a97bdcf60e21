/*
 * Provides the machinery every lobe page shares: makeFields turns each schema entry for one page
 * kind into a control paired with its byte offset, the caption and group helpers place those
 * controls, and the load and store functions move bytes between the controls and the sheet's gene
 * copy. A byte beyond the gene's end reads as 0 and disables its control and, once made, its
 * caption. Pages must call makeFields before any field lookup, caption or group.
 */
#include "gui/lobes/LobePage.h"

#include "core/fields/GeneWriting.h"
#include "gui/controls/ByteSlider.h"
#include "gui/controls/NameCombo.h"
#include "gui/lobes/ByteRadioGroup.h"
#include "gui/lobes/HexBuddyEdit.h"
#include "gui/platform/Translations.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

#include <cstring>

namespace hw::gui {

LobePage::LobePage(const QString& name, const QString& title, EditorContext& context,
                   const LobeLayout& layout)
    : m_title(title), m_context(context), m_layout(layout)
{
    // The untranslated name, so tests and lookups by object name work in any language.
    setObjectName(name);
}

void LobePage::makeFields(LobePageKind page, std::size_t dendrite)
{
    for (const LobeFieldSpec& spec : LobeFields()) {
        if (spec.page != page)
            continue;
        // Each control is named after its field, in English, so field() and the name-based load
        // find it.
        const QString name = QString::fromLatin1(spec.controlName());
        QWidget* widget = nullptr;
        switch (spec.kind) {
        case LobeFieldKind::Slider:
            // A schema entry without a low or high label passes an empty string for that end.
            widget =
                MakeLobeSlider(name, this, spec.lowLabel ? FieldText(spec.lowLabel) : QString(),
                               spec.highLabel ? FieldText(spec.highLabel) : QString());
            break;
        case LobeFieldKind::NameList: {
            auto* list = new QComboBox(this);
            list->setMaxVisibleItems(20);
            // FillNameCombo fills the list from the schema's table for this genome version.
            FillNameCombo(*list, version(), spec.table);
            widget = list;
            break;
        }
        case LobeFieldKind::HexCount:
            // The range comes from the schema; a byte outside it is kept by the control rather
            // than clamped.
            widget = new HexBuddyEdit(spec.minimum, spec.maximum, this);
            break;
        case LobeFieldKind::Choice: {
            QStringList captions;
            QStringList names;
            // Button i stands for byte i; captions are translated, names stay in English.
            for (const char* choice : spec.choices) {
                captions << FieldText(choice);
                names << QString::fromLatin1(choice);
            }
            widget = new ByteRadioGroup(FieldText(spec.caption), captions, names, this);
            break;
        }
        }
        widget->setObjectName(name);
        if (spec.help != nullptr) {
            widget->setToolTip(FieldText(spec.help));
            widget->setWhatsThis(widget->toolTip());
        }
        // The offset is worked out once, from the layout and the dendrite type; spec points into
        // the LobeFields table, which must outlive the page.
        m_fields.push_back({&spec, widget, spec.offsetIn(m_layout, dendrite)});
    }
}

// Returns the first control with that name, or null; makeCaption dereferences the result, so the
// name must belong to this page.
LobePage::PlacedField* LobePage::placedField(const char* name)
{
    for (PlacedField& placed : m_fields) {
        if (std::strcmp(placed.spec->controlName(), name) == 0)
            return &placed;
    }
    return nullptr;
}

QWidget* LobePage::fieldWidget(const char* name) const
{
    for (const PlacedField& placed : m_fields) {
        if (std::strcmp(placed.spec->controlName(), name) == 0)
            return placed.widget;
    }
    return nullptr;
}

QLabel* LobePage::makeCaption(const char* name, QWidget* parent)
{
    PlacedField* placed = placedField(name);
    // The caption copies the control's tool tip and enabled state now, and is remembered so that
    // enableFor can keep its state in step later.
    auto* caption = new QLabel(FieldText(placed->spec->caption), parent);
    caption->setBuddy(placed->widget);
    caption->setToolTip(placed->widget->toolTip());
    caption->setEnabled(placed->widget->isEnabled());
    placed->caption = caption;
    return caption;
}

QGroupBox* LobePage::makeFieldGroup(const char* group, bool fieldsStayAtSizeHint)
{
    auto* box = new QGroupBox(FieldText(group), this);
    auto* rows = new QFormLayout(box);
    if (fieldsStayAtSizeHint)
        rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // Rows follow the schema's order; the group text must match the schema string exactly, since
    // it is compared with strcmp.
    for (const PlacedField& placed : m_fields) {
        if (std::strcmp(placed.spec->group, group) == 0)
            rows->addRow(makeCaption(placed.spec->controlName(), box), placed.widget);
    }
    return box;
}

void LobePage::loadField(const PlacedField& placed)
{
    // The casts rely on makeFields having built, for each kind, the widget type used here.
    switch (placed.spec->kind) {
    case LobeFieldKind::Slider:
        loadByte(*static_cast<ByteSlider*>(placed.widget), placed.offset);
        break;
    case LobeFieldKind::NameList:
        loadByte(*static_cast<QComboBox*>(placed.widget), placed.offset);
        break;
    case LobeFieldKind::HexCount:
        loadByte(*static_cast<HexBuddyEdit*>(placed.widget), placed.offset);
        break;
    case LobeFieldKind::Choice:
        loadByte(*static_cast<ByteRadioGroup*>(placed.widget), placed.offset);
        break;
    }
}

void LobePage::loadField(const char* name)
{
    // An unknown name loads nothing.
    for (const PlacedField& placed : m_fields) {
        if (std::strcmp(placed.spec->controlName(), name) == 0)
            loadField(placed);
    }
}

void LobePage::loadFields()
{
    for (const PlacedField& placed : m_fields)
        loadField(placed);
}

void LobePage::storeFields()
{
    for (const PlacedField& placed : m_fields) {
        switch (placed.spec->kind) {
        case LobeFieldKind::Slider:
            storeByte(*static_cast<const ByteSlider*>(placed.widget), placed.offset);
            break;
        case LobeFieldKind::NameList:
            storeByte(*static_cast<const QComboBox*>(placed.widget), placed.offset);
            break;
        case LobeFieldKind::HexCount:
            storeByte(*static_cast<const HexBuddyEdit*>(placed.widget), placed.offset);
            break;
        case LobeFieldKind::Choice:
            storeByte(*static_cast<const ByteRadioGroup*>(placed.widget), placed.offset);
            break;
        }
    }
}

bool LobePage::hasBytes(std::size_t offset, std::size_t count) const
{
    return HasDataBytes(gene(), offset, count);
}

std::uint8_t LobePage::byteAt(std::size_t offset) const
{
    // A byte the gene lacks reads as 0.
    return hasBytes(offset) ? gene().data[offset] : 0;
}

std::span<std::uint8_t> LobePage::ruleAt(std::size_t offset) const
{
    // All or nothing: if the gene ends even one byte before the rule's last byte, the whole span
    // is empty.
    if (!hasBytes(offset, m_layout.ruleLength))
        return {};
    return std::span<std::uint8_t>(gene().data).subspan(offset, m_layout.ruleLength);
}

// A caption looks as enabled as its control.
void LobePage::enableFor(QWidget& control, std::size_t offset) const
{
    // Example: an offset past the gene's end disables the control, and any caption made for it is
    // disabled too.
    control.setEnabled(hasBytes(offset));
    for (const PlacedField& placed : m_fields) {
        if (placed.widget == &control && placed.caption != nullptr)
            placed.caption->setEnabled(control.isEnabled());
    }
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
    // Writes through SetGeneDataByte, passing the context's `changed` member along with the byte
    // and offset.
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
    // With no button checked, the byte in the gene is left as it was.
    if (const auto choice = control.choice())
        storeByte(*choice, offset);
}

ByteSlider* MakeLobeSlider(const QString& caption, QWidget* parent, const QString& lowLabel,
                           const QString& highLabel)
{
    // The slider is named after the caption it is given, which makeFields passes as the field's
    // English name.
    auto* slider = new ByteSlider(parent, lowLabel, highLabel);
    slider->setObjectName(caption);
    return slider;
}

} // namespace hw::gui

/*
 * Provides one control class per field kind, each showing a field's bytes and adding its value to
 * a FieldWrites map keyed by the field's offset; MakeFieldControl picks the class from the spec.
 * Controls over a whole byte or a run of bytes assign their entry. Masked lists, check bits and
 * radio bits instead create their byte's entry as zero if it is absent and OR in their bits, so
 * several controls sharing one offset combine into one byte. Text fields limit characters through
 * an event filter for typing and a validator for pasted or dropped text.
 */
#include "gui/editors/FieldControls.h"

#include "gui/controls/ByteSlider.h"
#include "gui/controls/HexEditControl.h"
#include "gui/controls/NameCombo.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UserDialogs.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <bit>

namespace hw::gui {

class SliderControl final : public FieldControl {
public:
    SliderControl(const FieldSpec& spec, QWidget* parent)
        : FieldControl(spec),
          m_slider(new ByteSlider(parent, spec.lowLabel ? FieldText(spec.lowLabel) : QString(),
                                  spec.highLabel ? FieldText(spec.highLabel) : QString()))
    {}
    QWidget* widget() const override { return m_slider; }
    // Shows the first byte whole; storing writes one byte at the offset, replacing any entry
    // there.
    void show(std::span<const std::uint8_t> bytes) override { m_slider->setValue(bytes[0]); }
    void addTo(FieldWrites& writes) const override { writes[m_spec.offset] = {m_slider->value()}; }

private:
    ByteSlider* m_slider;
};

class ListControl final : public FieldControl {
public:
    ListControl(const FieldSpec& spec, GenomeVersion version, QWidget* parent)
        : FieldControl(spec), m_combo(new QComboBox(parent))
    {
        // Caps the visible rows and keeps a width for 24 characters, while FitPopupToEntries
        // widens only the list. Only name lists are filled here; a dependent list starts empty.
        m_combo->setMaxVisibleItems(20);
        m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_combo->setMinimumContentsLength(24);
        if (spec.kind == FieldKind::NameList) {
            FillNameCombo(*m_combo, version, spec.table);
            FitPopupToEntries(*m_combo);
        }
    }
    QComboBox* combo() const { return m_combo; }
    QWidget* widget() const override { return m_combo; }
    // A list over some bits of its byte shows them as a number; storing ORs that number back
    // into the byte, unmasked, so that a position beyond the bits' range reaches the bits above.
    void show(std::span<const std::uint8_t> bytes) override
    {
        // Example: mask 0x30 gives shift 4, and byte 0x25 selects (0x25 & 0x30) >> 4 = 2.
        SelectComboByte(*m_combo,
                        m_spec.mask != 0 ? (bytes[0] & m_spec.mask) >> shift() : bytes[0]);
    }
    void addTo(FieldWrites& writes) const override
    {
        if (m_spec.mask == 0) {
            writes[m_spec.offset] = {ComboByte(*m_combo)};
            return;
        }
        auto& byte = writes.try_emplace(m_spec.offset, std::vector<std::uint8_t>{0}).first->second;
        // Example: with shift 4, position 5 ORs in 0x50, setting bit 6 outside the 0x30 mask; bits
        // shifted past bit 7 are dropped.
        byte[0] |= static_cast<std::uint8_t>((ComboByte(*m_combo) << shift()) & 0xFF);
    }

private:
    // Number of zero bits below the mask's lowest set bit.
    int shift() const { return std::countr_zero(m_spec.mask); }

    QComboBox* m_combo;
};

class CheckBitControl final : public FieldControl {
public:
    CheckBitControl(const FieldSpec& spec, QWidget* parent)
        : FieldControl(spec), m_box(new QCheckBox(FieldText(spec.caption), parent))
    {}
    QWidget* widget() const override { return m_box; }
    bool captionInside() const override { return true; }
    void show(std::span<const std::uint8_t> bytes) override
    {
        // Checked when any bit of the mask is set.
        m_box->setChecked(bytes[0] & m_spec.mask);
    }
    void addTo(FieldWrites& writes) const override
    {
        // An unchecked box still puts the byte into the writes, as 0 when no other control added
        // it, with this mask left clear.
        auto& byte = writes.try_emplace(m_spec.offset, std::vector<std::uint8_t>{0}).first->second;
        if (m_box->isChecked())
            byte[0] |= m_spec.mask;
    }

private:
    QCheckBox* m_box;
};

class RadioBitControl final : public FieldControl {
public:
    RadioBitControl(const FieldSpec& spec, QWidget* parent)
        : FieldControl(spec), m_widget(new QWidget(parent)),
          m_set(new QRadioButton(FieldText(spec.caption), m_widget)),
          m_clear(new QRadioButton(FieldText(spec.clearCaption), m_widget))
    {
        m_set->setObjectName(QStringLiteral("set"));
        m_clear->setObjectName(QStringLiteral("clear"));
        // The button group makes the two buttons exclusive, so checking one in show() clears the
        // other.
        auto* group = new QButtonGroup(m_widget);
        group->addButton(m_set);
        group->addButton(m_clear);
        auto* layout = new QVBoxLayout(m_widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_set);
        layout->addWidget(m_clear);
    }
    QWidget* widget() const override { return m_widget; }
    bool captionInside() const override { return true; }
    void show(std::span<const std::uint8_t> bytes) override
    {
        (bytes[0] & m_spec.mask ? m_set : m_clear)->setChecked(true);
    }
    void addTo(FieldWrites& writes) const override
    {
        // Combines like the check box: the set button ORs in the mask, and the clear button adds
        // nothing beyond the entry.
        auto& byte = writes.try_emplace(m_spec.offset, std::vector<std::uint8_t>{0}).first->second;
        if (m_set->isChecked())
            byte[0] |= m_spec.mask;
    }

private:
    QWidget* m_widget;
    QRadioButton* m_set;
    QRadioButton* m_clear;
};

// A one-byte hex field. Left without a byte, it leaves its byte alone.
class HexAmountControl final : public FieldControl {
public:
    HexAmountControl(const FieldSpec& spec, QWidget* parent)
        : FieldControl(spec), m_field(new HexEditControl(parent))
    {
        m_field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QWidget* widget() const override { return m_field; }
    void show(std::span<const std::uint8_t> bytes) override { m_field->setBytes(bytes.first(1)); }
    void addTo(FieldWrites& writes) const override
    {
        std::uint8_t amount = 0;
        // Writes one byte, replacing any entry at the offset.
        if (m_field->getBytes(std::span(&amount, 1)))
            writes[m_spec.offset] = {amount};
    }

private:
    HexEditControl* m_field;
};

bool IsRefused(QChar character, const QString& allowed)
{
    // Characters below 32, such as backspace, are never refused, whatever the allowed set.
    return character.unicode() >= 32 && !allowed.contains(character);
}

// Refuses typed characters outside the allowed set with a beep and passes everything else on:
// control characters (backspace), cursor keys and shortcuts such as paste.
class AllowedCharactersFilter final : public QObject {
public:
    AllowedCharactersFilter(const QString& allowed, QObject* parent)
        : QObject(parent), m_allowed(allowed)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers modifiers = key->modifiers();
            // Ctrl or Meta without Alt counts as a shortcut and passes unchecked; with Alt added,
            // the key counts as typing and its text is checked.
            const bool shortcut = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) &&
                                  !(modifiers & Qt::AltModifier);
            if (!shortcut) {
                for (QChar c : key->text()) {
                    // One refused character refuses the whole key press; returning true swallows
                    // the event.
                    if (IsRefused(c, m_allowed)) {
                        Dialogs().beep();
                        return true;
                    }
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_allowed;
};

// Text that arrives other than by typing (pasted, dropped, composed) may bring no refused
// character that the field did not already hold: a stored text is shown as it is and can still
// be shortened, but no new refused character gets in.
class AllowedCharactersValidator final : public QValidator {
public:
    AllowedCharactersValidator(const QString& allowed, QLineEdit* edit)
        : QValidator(edit), m_allowed(allowed)
    {
        // Every change of the text resets the held counts to the new text, so a refused character,
        // once removed, cannot come back.
        connect(edit, &QLineEdit::textChanged, this, &AllowedCharactersValidator::hold);
    }

    // The refused characters of `text` may stay: the field holds them (or is about to).
    void hold(const QString& text) { m_held = refusedCharacters(text); }

    State validate(QString& input, int& /*position*/) const override
    {
        const QMap<QChar, int> refused = refusedCharacters(input);
        for (auto it = refused.cbegin(); it != refused.cend(); ++it) {
            // Counts are kept per character, and a missing key reads as 0. Example: holding "a#b"
            // with '#' refused, a paste giving "a##b" has 2 against 1 held and is Invalid, while
            // deleting down to "ab" is Acceptable.
            if (it.value() > m_held.value(it.key())) {
                Dialogs().beep();
                return Invalid;
            }
        }
        return Acceptable;
    }

private:
    QMap<QChar, int> refusedCharacters(const QString& text) const
    {
        QMap<QChar, int> counts;
        for (QChar c : text) {
            if (IsRefused(c, m_allowed))
                ++counts[c];
        }
        return counts;
    }

    QString m_allowed;
    QMap<QChar, int> m_held;
};

class TextControl final : public FieldControl {
public:
    TextControl(const FieldSpec& spec, QWidget* parent)
        : FieldControl(spec), m_edit(new QLineEdit(parent))
    {
        // The line edit takes no more characters than the field has bytes.
        m_edit->setMaxLength(static_cast<int>(spec.length));
        if (spec.allowed != nullptr) {
            const QString allowed = QString::fromLatin1(spec.allowed);
            m_edit->installEventFilter(new AllowedCharactersFilter(allowed, m_edit));
            m_validator = new AllowedCharactersValidator(allowed, m_edit);
            m_edit->setValidator(m_validator);
        }
    }
    QWidget* widget() const override { return m_edit; }
    // The text ends at the first zero byte.
    void show(std::span<const std::uint8_t> bytes) override
    {
        const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
        // Reads up to the first zero byte, or the whole span when there is none, as Latin-1.
        const QString text = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(bytes.data()), end - bytes.begin()));
        // Holding before setText makes the stored text's refused characters count as present from
        // the start.
        if (m_validator != nullptr)
            m_validator->hold(text);
        m_edit->setText(text);
    }
    // Exactly `length` bytes: the text, then zeros.
    void addTo(FieldWrites& writes) const override
    {
        std::vector<std::uint8_t> bytes(m_spec.length, 0);
        // toLatin1 turns characters outside Latin-1 into '?'. Example: length 4 and text "AB" give
        // 'A', 'B', 0, 0; a longer text is cut at length bytes.
        const QByteArray text = m_edit->text().toLatin1();
        std::copy_n(text.begin(), std::min(bytes.size(), static_cast<std::size_t>(text.size())),
                    bytes.begin());
        writes[m_spec.offset] = std::move(bytes);
    }

private:
    QLineEdit* m_edit;
    AllowedCharactersValidator* m_validator = nullptr;
};

std::unique_ptr<FieldControl> MakeFieldControl(const FieldSpec& spec, GenomeVersion version,
                                               QWidget* parent)
{
    switch (spec.kind) {
    case FieldKind::Slider:
        return std::make_unique<SliderControl>(spec, parent);
    case FieldKind::NameList:
    case FieldKind::DependentList:
        return std::make_unique<ListControl>(spec, version, parent);
    case FieldKind::CheckBit:
        return std::make_unique<CheckBitControl>(spec, parent);
    case FieldKind::RadioBit:
        return std::make_unique<RadioBitControl>(spec, parent);
    case FieldKind::Text:
        return std::make_unique<TextControl>(spec, parent);
    case FieldKind::HexAmount:
        return std::make_unique<HexAmountControl>(spec, parent);
    }
    // Reached only for a kind the switch does not list, and then the caller gets nullptr.
    return nullptr;
}

void FitPopupToEntries(QComboBox& combo)
{
    QAbstractItemView* view = combo.view();
    // Width = widest entry + vertical scroll bar + one frame width on each side.
    view->setMinimumWidth(view->sizeHintForColumn(0) +
                          view->verticalScrollBar()->sizeHint().width() +
                          2 * view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
}

QComboBox* ComboOf(const FieldControl& control)
{
    // Only ListControl exposes a combo; every other control yields nullptr.
    auto* list = dynamic_cast<const ListControl*>(&control);
    return list != nullptr ? list->combo() : nullptr;
}

ByteSlider* SliderOf(const FieldControl& control)
{
    // qobject_cast gives nullptr unless the control's widget is a ByteSlider, which in this file
    // only SliderControl places.
    return qobject_cast<ByteSlider*>(control.widget());
}

} // namespace hw::gui

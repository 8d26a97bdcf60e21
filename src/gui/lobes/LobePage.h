#pragma once

#include "core/lobes/LobeFields.h"
#include "core/lobes/LobeLayout.h"
#include "gui/editors/EditorContext.h"

#include <QWidget>

#include <cstdint>
#include <span>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;

// One page of the lobe sheet. A page shows the sheet's copy of the gene when it is built, and
// writes its controls back into the copy when the sheet leaves it (another tab, or OK while it
// is on show); a page the user never showed writes nothing. Fields at or beyond the end of a
// gene shorter than its layout are shown disabled and never written.
namespace hw::gui {

class ByteRadioGroup;
class ByteSlider;
class HexBuddyEdit;

class LobePage : public QWidget {
    Q_OBJECT

public:
    // `context.gene` is the sheet's copy of the gene. `name`: the page's object name (its title in
    // English); `title`: the title on its tab.
    LobePage(const QString& name, const QString& title, EditorContext& context,
             const LobeLayout& layout);

    QString title() const { return m_title; }
    // Writes the controls into the gene copy.
    virtual void store() = 0;

protected:
    // Builds the controls of the page's fields (LobeFields) for dendrite type `dendrite`; each
    // control is named after its field and shown when loaded.
    void makeFields(LobePageKind page, std::size_t dendrite = 0);
    // The control of a field, by its name.
    template <class Widget> Widget* field(const char* name) const
    {
        return qobject_cast<Widget*>(fieldWidget(name));
    }
    // A group box holding the fields of `group`, a row each: caption, then control.
    QGroupBox* makeFieldGroup(const char* group, bool fieldsStayAtSizeHint = false);
    // The caption of a field, for pages that place it themselves; it looks as enabled as the
    // field's control. The fields' captions, group titles, words and help are texts of the field
    // schema, shown through FieldText().
    QLabel* makeCaption(const char* name, QWidget* parent);
    // Shows the byte of one field, or of every field in their order.
    void loadField(const char* name);
    void loadFields();
    // Writes every field's control into the gene copy.
    void storeFields();

    EditorContext& context() const { return m_context; }
    GeneRecord& gene() const { return *m_context.gene; }
    const LobeLayout& layout() const { return m_layout; }
    GenomeVersion version() const { return m_layout.version; }

    bool hasBytes(std::size_t offset, std::size_t count = 1) const;
    std::uint8_t byteAt(std::size_t offset) const;
    // The bytes of the state rule that starts at `offset`; empty when the gene lacks any of them.
    std::span<std::uint8_t> ruleAt(std::size_t offset) const;

    // Show the byte at `offset` in a control (disabled when the gene lacks it).
    void loadByte(ByteSlider& control, std::size_t offset) const;
    void loadByte(QComboBox& control, std::size_t offset) const;
    void loadByte(HexBuddyEdit& control, std::size_t offset) const;
    void loadByte(ByteRadioGroup& control, std::size_t offset) const;

    // Store a control's value at `offset`. A radio group with no button checked keeps its byte.
    void storeByte(std::uint8_t value, std::size_t offset);
    void storeByte(const ByteSlider& control, std::size_t offset);
    void storeByte(const QComboBox& control, std::size_t offset);
    void storeByte(const HexBuddyEdit& control, std::size_t offset);
    void storeByte(const ByteRadioGroup& control, std::size_t offset);

private:
    struct PlacedField {
        const LobeFieldSpec* spec;
        QWidget* widget;
        std::size_t offset;
        QLabel* caption = nullptr;
    };

    void enableFor(QWidget& control, std::size_t offset) const;
    QWidget* fieldWidget(const char* name) const;
    PlacedField* placedField(const char* name);
    void loadField(const PlacedField& placed);

    std::vector<PlacedField> m_fields;

    QString m_title;
    EditorContext& m_context;
    const LobeLayout& m_layout;
};

// A 0..255 slider named after its caption (in English); the labels are shown at its two ends.
ByteSlider* MakeLobeSlider(const QString& caption, QWidget* parent,
                           const QString& lowLabel = QString(),
                           const QString& highLabel = QString());

} // namespace hw::gui

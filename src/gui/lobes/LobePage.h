#pragma once

#include "editors/EditorContext.h"
#include "lobes/LobeLayout.h"

#include <QWidget>

#include <cstdint>
#include <span>

class QComboBox;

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
    // `context.gene` is the sheet's copy of the gene.
    LobePage(const QString& title, EditorContext& context, const LobeLayout& layout);

    QString title() const { return objectName(); }
    // Writes the controls into the gene copy.
    virtual void store() = 0;

protected:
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
    void enableFor(QWidget& control, std::size_t offset) const;

    EditorContext& m_context;
    const LobeLayout& m_layout;
};

// A 0..255 slider named after its caption.
ByteSlider* MakeLobeSlider(const QString& caption, QWidget* parent,
                           const QString& lowLabel = QString(),
                           const QString& highLabel = QString());

} // namespace hw::gui

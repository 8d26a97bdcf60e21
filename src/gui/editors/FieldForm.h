#pragma once

#include "core/fields/FieldLayout.h"
#include "core/genome/GeneRecord.h"

#include <QObject>

#include <map>
#include <memory>
#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

// The data controls of a typed editor, built from its layout: each field becomes a control in
// the group box its layout names, is loaded from the gene's bytes and stored back on OK. Fields
// at or beyond the end of a shorter gene's data stay disabled and are never read or written;
// fields the genome's version lacks are hidden and left alone as well.
namespace hw::gui {

class ByteSlider;
class FieldControl;

// The bytes an editor is about to store, by data offset.
using FieldWrites = std::map<std::size_t, std::vector<std::uint8_t>>;

class FieldForm : public QObject {
    Q_OBJECT

public:
    FieldForm(const EditorLayout& layout, GenomeVersion version, QWidget* container);
    ~FieldForm() override;

    // Shows the gene's bytes (its data, or its header for a header layout); its bytes as they
    // are now are the "stored" values that dependent lists return to.
    void load(const GeneRecord& gene);
    // Enables the fields that advanced mode unlocks, or disables them.
    void applyAdvancedMode(bool advanced);
    // What the controls hold, ready to store: one entry per byte or run that the gene has.
    FieldWrites collectWrites() const;
    // Stores the writes into the gene in offset order; sets `changed` when a byte differs.
    void applyWrites(GeneRecord& gene, bool& changed, const FieldWrites& writes) const;
    // collectWrites, then applyWrites.
    void store(GeneRecord& gene, bool& changed) const;

    // The control of the field at `offset` (for bit fields, the first), for editors that arrange
    // or adjust their controls themselves, and for tests.
    QWidget* control(std::size_t offset) const;
    QComboBox* list(std::size_t offset) const;
    ByteSlider* slider(std::size_t offset) const;
    // The bytes as they were when the editor opened.
    const std::vector<std::uint8_t>& storedData() const { return m_stored; }
    GenomeVersion version() const { return m_version; }

private:
    std::span<const std::uint8_t> bytesOf(const GeneRecord& gene) const;
    void buildControls(QWidget* container);
    void connectDependentLists();
    // Fields of the other version only are hidden, and never read or written.
    bool existsInVersion(const FieldSpec& spec) const;
    void setEnabled(std::size_t index, bool enabled);

    const EditorLayout& m_layout;
    GenomeVersion m_version;
    std::vector<std::unique_ptr<FieldControl>> m_controls;
    std::vector<QLabel*> m_captions; // of each control, or nullptr
    std::vector<std::uint8_t> m_stored;
};

} // namespace hw::gui

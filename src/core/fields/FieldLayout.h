#pragma once

#include "core/catalogue/GeneCatalogue.h"
#include "core/catalogue/NameTable.h"

#include <cstddef>
#include <cstdint>
#include <span>

// The data fields of the typed gene editors, described as data: which byte each control edits,
// what kind of control it is, its caption, its name table and when it may be changed. The editor
// frame builds, loads and stores the controls from these descriptions; only what is truly special
// to a kind of gene is written as code.
namespace hw {

enum class FieldKind {
    Slider,        // 0..255, shows the byte itself
    NameList,      // 256-entry drop-down of a name table; position = byte, or = the bits of
                   // `mask` when it has one
    DependentList, // like NameList, but the table depends on the values of other fields
    CheckBit,      // a check box for the bits of `mask` in the byte
    RadioBit,  // two radio buttons: `caption` sets the bits of `mask`, `clearCaption` clears them
    HexAmount, // a one-byte hex field; left empty, it leaves its byte alone
    Text,      // `length` bytes of text, zero-padded; optionally limited to `allowed` characters
};

// When a field may be changed.
enum class FieldLock {
    Never,              // always enabled
    AdvancedMode,       // only in advanced mode
    AdvancedModeV2Only, // only in advanced mode, and only where the genes have a mutation rate
                        // (HasMutationRate: V2), the one field that has this lock
};

// In which versions a field exists; a field a version lacks is hidden.
enum class FieldVersions { Both, V2Only };

// Picks a table from the values of the fields a dependent list follows.
using TableChooser = const NameTable* (*)(std::span<const std::uint8_t> selectorValues);

struct FieldSpec {
    FieldKind kind = FieldKind::Slider;
    std::size_t offset = 0;
    // The label before the control, none when empty; the text of a check box or radio button.
    const char* caption = "";
    // The control's object name, for controls known by name; by default "field_<offset>".
    const char* name = nullptr;
    const char* group = "";            // the group box the control belongs to
    const NameTable* table = nullptr;  // NameList
    TableChooser chooser = nullptr;    // DependentList
    std::size_t selectors[2] = {0, 0}; // DependentList: offsets of the fields it follows
    std::size_t selectorCount = 0;
    std::uint8_t mask = 0;          // CheckBit, RadioBit, NameList over bits
    const char* clearCaption = "";  // RadioBit
    std::size_t length = 1;         // Text
    const char* allowed = nullptr;  // Text: the only characters accepted, or any
    const char* lowLabel = nullptr; // Slider: words at its two ends ("low", "high")
    const char* highLabel = nullptr;
    FieldLock lock = FieldLock::Never;
    FieldVersions versions = FieldVersions::Both;
    bool besidePrevious = false; // shares the row of the field before it
    // What the value does in the creature, its scale and its range: the field's tooltip and
    // "What's this?" text.
    const char* help = nullptr;

    // Bytes this field reads and writes.
    std::size_t width() const { return kind == FieldKind::Text ? length : 1; }
};

// Which bytes of a gene a layout's offsets count in.
enum class FieldBytes {
    Data,   // from the first data byte
    Header, // GeneRecord::header, marker included
};

// The fields of one kind of gene, in data-offset order (the order they are stored in).
struct EditorLayout {
    EditorKind kind = EditorKind::None;
    std::span<const FieldSpec> fields;
    FieldBytes bytes = FieldBytes::Data;
};

// The layout of a kind, or nullptr for kinds whose editor is not made of fields (the lobe sheet).
const EditorLayout* FindEditorLayout(EditorKind kind);

// The "Gene header" group every gene editor shows, in the order it shows it: "active since",
// "Sex dependence", the mutation rate (V2 only: a V1 header has no such byte) and the four flag
// boxes. The flags byte is rebuilt whole from its controls, so bits they do not show are
// cleared. Gene type, sub type, sub type number and the spare byte are never edited here.
const EditorLayout& GeneHeaderLayout();

} // namespace hw

#pragma once

#include "core/catalogue/NameTable.h"
#include "core/lobes/LobeLayout.h"

#include <array>
#include <cstddef>
#include <span>

// The one-byte fields of the lobe sheet's pages, described as data: the page and group box each
// control belongs to, what kind of control it is, its caption (which also names the control) and
// where its byte lies in the lobe layout. The pages build, load and store their controls from
// these descriptions; the state rules, "Winner takes all" and the pages' own arrangement are
// written as code.
namespace hw {

enum class LobePageKind { General, CellBody, DendriteGrowth, DendriteDynamics };

enum class LobeFieldKind {
    Slider,   // 0..255 track bar
    NameList, // 256-entry drop-down of a name table; position = byte
    HexCount, // hex number field with arrows over [minimum, maximum]
    Choice,   // a group of radio buttons: the first stands for 0, the next for 1, ...
};

struct LobeFieldSpec {
    LobePageKind page = LobePageKind::General;
    const char* group = ""; // the group box the control goes into, or none
    LobeFieldKind kind = LobeFieldKind::Slider;
    // The label before the control (a Choice's group title); also the control's object name
    // unless `name` gives one.
    const char* caption = "";
    const char* name = nullptr;
    // Where the byte lies: in the lobe layout, or in the dendrite type's growth or dynamics
    // block (exactly one is set).
    std::size_t LobeLayout::*lobe = nullptr;
    std::size_t DendriteGrowthLayout::*growth = nullptr;
    std::size_t DendriteDynamicsLayout::*dynamics = nullptr;
    const NameTable* table = nullptr; // NameList
    const char* lowLabel = nullptr;   // Slider: words at its two ends
    const char* highLabel = nullptr;
    int minimum = 0; // HexCount
    int maximum = 255;
    std::array<const char*, 3> choices{}; // Choice: the buttons' captions
    // What the value does in the brain, its scale and its range: the control's tooltip and
    // "What's this?" text.
    const char* help = nullptr;

    // The object name of the control.
    const char* controlName() const { return name != nullptr ? name : caption; }
    // The data offset of the byte in a lobe of `layout`; `dendrite` 0 for D0, 1 for D1.
    std::size_t offsetIn(const LobeLayout& layout, std::size_t dendrite) const;
};

// Every lobe field, page by page, in the order the pages show them.
std::span<const LobeFieldSpec> LobeFields();

} // namespace hw

#pragma once

#include "core/catalogue/NameTable.h"

#include <cstdint>

class QComboBox;

// Drop-down lists of codes: 256 entries in code order, each the code's label for the genome's
// version, so that an entry's position is its code. The code is also kept as the entry's data.
namespace hw::gui {

// Fills the list from the table (nullptr: every entry reads "%02X unknown"). False, leaving the
// list untouched, for a version other than 1 or 2. The list drops down kDropDownRows at a time,
// and finds entries by any part of their label (FindEntriesByAnyPart).
bool FillNameCombo(QComboBox& combo, GenomeVersion version, const NameTable* table);

// A long list drops down below its field as a scrolled list of this many entries, whatever the
// style would do (some open it in place, as tall as the screen).
inline constexpr int kDropDownRows = 20;
void LimitDropDownRows(QComboBox& combo);

// Letters typed into the list, closed or dropped down, choose the first entry whose label contains
// them (ignoring case), not only one that starts with them: "alc" finds "04 alcohol". Letters
// typed in quick succession add up, as in any list.
void FindEntriesByAnyPart(QComboBox& combo);

// Fillers whose table depends on other bytes.
bool FillLobeCellCombo(QComboBox& combo, GenomeVersion version, std::uint8_t lobeKind);
bool FillEmitterTissueCombo(QComboBox& combo, GenomeVersion version, std::uint8_t organ);
bool FillReceptorTissueCombo(QComboBox& combo, GenomeVersion version, std::uint8_t organ);
bool FillEmitterSiteCombo(QComboBox& combo, GenomeVersion version, std::uint8_t organ,
                          std::uint8_t tissue);
bool FillReceptorSiteCombo(QComboBox& combo, GenomeVersion version, std::uint8_t organ,
                           std::uint8_t tissue);

// Selects the entry at the low 8 bits of `value`.
void SelectComboByte(QComboBox& combo, int value);
// The selected position, or `fallback` when nothing is selected.
std::uint8_t ComboByte(const QComboBox& combo, std::uint8_t fallback = 0);

} // namespace hw::gui

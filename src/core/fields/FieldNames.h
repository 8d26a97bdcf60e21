#pragma once

#include "core/genome/GenomeVersion.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The names of a gene's data bytes, as reports that compare or describe genes give them: the
// caption of the editor control that edits the byte, so that a change reads as the editor shows
// it ("Threshold", "half-life of AA alcohol", "D0 Minimum #").
namespace hw {

// The name of data byte `offset` of a gene of the given type and sub type in a genome of the
// version, or nothing when no editor names it (a kind without an editor of fields, a byte beyond
// its layout). Rules:
//   - a field's caption, or its group's when the control has none; captions that more than one
//     field of the kind shares are numbered in data order ("Amount 2", "lobe 3");
//   - reactions name their reactants and products ("reactant 2 amount", "product 1");
//   - a byte that holds several check boxes names those whose bits differ between `before` and
//     `after` (all of them when none does), joined by "; ";
//   - a byte inside a text or a state rule counts its place: "Mothers moniker, character 2 of 4",
//     "D0 Susceptibility state rule, byte 3 of 12";
//   - half-lives name their chemical ("half-life of AA alcohol"); lobe bytes the lobe sheet's
//     control, prefixed by "D0 " or "D1 " for a dendrite type's.
std::optional<std::string> DataByteName(GenomeVersion version, std::uint8_t type,
                                        std::uint8_t subtype, std::size_t offset,
                                        std::uint8_t before = 0, std::uint8_t after = 0xFF);

} // namespace hw

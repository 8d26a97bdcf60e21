#pragma once

#include "core/genome/GenomeVersion.h"

#include <cstdint>
#include <string>

// Chemicals by code. Every code has a label in both versions, but a version marks the codes it
// has no chemical for as "unused"; those count as unnamed. Code 0 is "none", no chemical.
namespace hw {

inline constexpr std::uint8_t kNoChemical = 0;

// The chemical's label as the chemical lists show it: "3A glucose".
std::string ChemicalLabel(GenomeVersion version, std::uint8_t code);

// True when the version names a chemical with this code.
bool IsChemicalNamed(GenomeVersion version, std::uint8_t code);

} // namespace hw

/*
 * Labels chemicals through the version's chemical name table. A code counts as named when the
 * table knows it and its label does not say unused.
 */
#include "core/chemistry/ChemicalName.h"

#include "core/catalogue/HexLabel.h"
#include "core/catalogue/NameKnown.h"
#include "core/catalogue/NameTable.h"

#include <algorithm>
#include <string_view>

namespace hw {
namespace {

// Labels read "3C unused": the two-digit code, a blank, the name.
constexpr std::string_view kUnusedName = "unused";
constexpr std::size_t kCodePrefix = 3;

} // namespace

std::string ChemicalLabel(GenomeVersion version, std::uint8_t code)
{
    return NameLabel(&ChemicalNames, version, code);
}

bool IsChemicalNamed(GenomeVersion version, std::uint8_t code)
{
    if (!IsNameKnown(&ChemicalNames, version, code))
        return false;
    const std::string label = ChemicalLabel(version, code);
    // Skips the two-digit code and the blank, so "3C unused" is compared as "unused". The min
    // guards against a label shorter than that prefix.
    return std::string_view(label).substr(std::min(kCodePrefix, label.size())) != kUnusedName;
}

} // namespace hw

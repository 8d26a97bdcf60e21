#pragma once

#include "core/catalogue/NameTable.h"

#include <cstdint>

namespace hw {

// True when the table gives the code a label in the version. A code beyond the table, a row
// whose label belongs to the other version only, and any code of a null table are not known.
bool IsNameKnown(const NameTable* table, GenomeVersion version, std::uint8_t code);

} // namespace hw

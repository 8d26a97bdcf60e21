/*
 * Tells whether a code has a real label, using the same lookup as NameLabel but without building
 * the fallback text.
 */
#include "core/catalogue/NameKnown.h"

namespace hw {

bool IsNameKnown(const NameTable* table, GenomeVersion version, std::uint8_t code)
{
    if (table == nullptr || code >= table->rows.size())
        return false;
    const NameRow& row = table->rows[code];
    return (version == kGenomeV2 ? row.v2Label : row.v1Label) != nullptr;
}

} // namespace hw

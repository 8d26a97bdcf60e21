#pragma once

#include "core/catalogue/GeneCatalogue.h"
#include "core/genome/GeneRecord.h"

#include <cstddef>
#include <string>

// Whether a gene fits its kind in the catalogue for a genome's version: the catalogue knows the
// kind, the kind belongs to the version, and the data has the kind's length. The editor asks
// before it edits a gene that does not fit; the command-line check reports it.
namespace hw {

struct GeneFit {
    const GeneSubtypeEntry* kind = nullptr; // nullptr: the catalogue does not know the kind
    bool presentInVersion = false;
    std::size_t expectedLength = 0;
    std::size_t foundLength = 0;

    bool known() const { return kind != nullptr; }
    bool lengthFits() const { return expectedLength == foundLength; }
    bool fits() const { return known() && presentInVersion && lengthFits(); }
};

GeneFit CheckGeneFit(GenomeVersion version, const GeneRecord& gene);

// The findings as the user reads them, without any offer to continue.
// "Gene description not found!"
std::string DescriptionNotFoundText();
// "Genes of this kind should not appear in V2!"
std::string NotInVersionText(GenomeVersion version);
// "Expected 8 bytes gene data; found 5 bytes."
std::string LengthMismatchText(const GeneFit& fit);

} // namespace hw

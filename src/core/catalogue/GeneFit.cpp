/*
 * Fills a GeneFit from the record's data length and its catalogue entry under a version, and words
 * the three findings as users read them.
 */
#include "core/catalogue/GeneFit.h"

namespace hw {

GeneFit CheckGeneFit(GenomeVersion version, const GeneRecord& gene)
{
    GeneFit fit;
    fit.foundLength = gene.dataLength();
    const GeneTypeEntry* type = FindGeneType(gene.type());
    fit.kind = type != nullptr ? FindGeneSubtype(*type, gene.subtype()) : nullptr;
    // For an unknown kind, presentInVersion stays false and expectedLength stays 0. So fits() is
    // false even when lengthFits() holds for empty data.
    if (fit.kind == nullptr)
        return fit;
    fit.presentInVersion = fit.kind->presentIn(version);
    fit.expectedLength = fit.kind->dataLength(version);
    return fit;
}

std::string DescriptionNotFoundText()
{
    return "Gene description not found!";
}

std::string NotInVersionText(GenomeVersion version)
{
    return "Genes of this kind should not appear in V" + std::to_string(version) + "!";
}

std::string LengthMismatchText(const GeneFit& fit)
{
    return "Expected " + std::to_string(fit.expectedLength) + " bytes gene data; found " +
           std::to_string(fit.foundLength) + " bytes.";
}

} // namespace hw

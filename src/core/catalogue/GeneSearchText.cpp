/*
 * Builds one searchable text per gene from its catalogue labels and header, and matches a needle
 * against it, folding only ASCII letters.
 */
#include "core/catalogue/GeneSearchText.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/catalogue/GeneText.h"
#include "core/catalogue/HexLabel.h"

#include <algorithm>

namespace hw {
namespace {

// Only 'A' to 'Z' are folded; every other byte, non-ASCII included, compares as it is.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string GeneSearchText(GenomeVersion version, const GeneRecord& gene)
{
    // The parts are joined by newlines, so a needle holding no newline can only match within one
    // part.
    std::string text =
        LabelOrUnknown(DescribeGeneId(version, gene.type(), gene.subtype(), gene.id()), gene.id());
    text += '\n';
    text += LabelOrUnknown(DescribeGeneType(version, gene.type()), gene.type());
    text += '\n';
    text +=
        LabelOrUnknown(DescribeGeneSubtype(version, gene.type(), gene.subtype()), gene.subtype());
    text += '\n';
    text += GeneHeaderText(version, gene);
    return text;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view needle)
{
    const auto same = [](char a, char b) { return Lower(a) == Lower(b); };
    return std::search(text.begin(), text.end(), needle.begin(), needle.end(), same) != text.end();
}

bool GeneMatchesFind(GenomeVersion version, const GeneRecord& gene, std::string_view needle)
{
    // An empty needle returns before any text is built.
    return needle.empty() || ContainsIgnoringCase(GeneSearchText(version, gene), needle);
}

} // namespace hw

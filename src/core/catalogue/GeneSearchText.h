#pragma once

#include "core/genome/GeneRecord.h"
#include "core/genome/GenomeVersion.h"

#include <string>
#include <string_view>

// What a find over the genes looks at: the words a user knows a gene by, not only its bytes.
namespace hw {

// The gene's searchable text, one part a line: its description (the sub type number's label,
// "08 get sleepy in the dark (sleepiness)"), its type and sub type labels, and its header as
// the gene list shows it ("gene 02 01 08 00 00 03 80"). Anything else a gene comes to be known
// by (a caption of its own) joins here, so that every find sees it.
std::string GeneSearchText(GenomeVersion version, const GeneRecord& gene);

// Whether `needle` occurs in the gene's searchable text, ignoring the case of ASCII letters. An
// empty needle matches every gene.
bool GeneMatchesFind(GenomeVersion version, const GeneRecord& gene, std::string_view needle);

// Whether `needle` occurs in `text`, ignoring the case of ASCII letters.
bool ContainsIgnoringCase(std::string_view text, std::string_view needle);

} // namespace hw

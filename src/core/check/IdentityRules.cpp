/*
 * Reports two kinds of finding per gene, in file order. The first is a type, subtype and id triple
 * already seen. The second is a nonzero spare byte, reported with its value.
 */
#include "core/check/CheckRules.h"
#include "core/check/FindingCodes.h"
#include "core/check/FindingMessages.h"

#include <map>
#include <tuple>

namespace hw::check {

void CheckIdentities(const Genome& genome, GenomeFindings& findings)
{
    using Identity = std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>;
    std::map<Identity, std::size_t> first;
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        const GeneRecord& gene = genome.gene(index);
        // try_emplace keeps the first index for each triple. If genes 3, 7 and 9 share one, genes
        // 7 and 9 each get a finding that points back to gene 3.
        const auto [seen, isNew] =
            first.try_emplace({gene.type(), gene.subtype(), gene.id()}, index);
        if (!isNew) {
            findings.push_back(
                {index, finding::kIdentityRepeated, msg::IdentityRepeatedFinding(seen->second)});
        }
        if (gene.spare() != 0)
            findings.push_back({index, finding::kDuplicate, msg::DuplicateFinding(gene.spare())});
    }
}

} // namespace hw::check

#include "core/check/CheckBaseline.h"

#include "core/comparison/GeneMatching.h"

#include <set>
#include <string>
#include <tuple>

namespace hw {
namespace {

// A finding as the baselines know it: its gene's identity and occurrence, or none for the genome
// as a whole (then its text tells it apart), and its code.
using FindingKey = std::tuple<bool, std::uint8_t, std::uint8_t, std::uint8_t, std::size_t,
                              std::string, std::string>;

FindingKey KeyOf(const GenomeFinding& finding, const std::vector<GeneMatchKey>& keys)
{
    if (!finding.gene)
        return {false, 0, 0, 0, 0, std::string(finding.code), finding.message};
    const GeneMatchKey& gene = keys[*finding.gene];
    return {true, gene.type, gene.subtype, gene.id, gene.occurrence, std::string(finding.code), {}};
}

} // namespace

GenomeFindings FindingsNotInBaselines(const Genome& genome, const GenomeFindings& findings,
                                      std::span<const CheckBaseline> baselines)
{
    std::set<FindingKey> known;
    for (const CheckBaseline& baseline : baselines) {
        const std::vector<GeneMatchKey> keys = GeneMatchKeys(*baseline.genome);
        for (const GenomeFinding& finding : baseline.findings)
            known.insert(KeyOf(finding, keys));
    }
    const std::vector<GeneMatchKey> keys = GeneMatchKeys(genome);
    GenomeFindings added;
    for (const GenomeFinding& finding : findings) {
        if (!known.contains(KeyOf(finding, keys)))
            added.push_back(finding);
    }
    return added;
}

} // namespace hw

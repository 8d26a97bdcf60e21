/*
 * Adds one finding for each gene problem the read-back check reports. It then adds one genome-wide
 * finding if the genome would be written as an empty V1 file that could not be read back.
 */
#include "core/check/CheckRules.h"
#include "core/check/FindingCodes.h"
#include "core/check/FindingMessages.h"
#include "core/genome/ReadBackCheck.h"

namespace hw::check {

void CheckReadBack(const Genome& genome, GenomeFindings& findings)
{
    for (const ReadBackProblem& problem : FindReadBackProblems(genome)) {
        findings.push_back({problem.index, finding::kReadBack,
                            msg::ReadBackFinding(DescribeReadBackProblem(problem))});
    }
    if (WouldWriteUnreadableEmptyV1(genome))
        findings.push_back({std::nullopt, finding::kReadBack, UnreadableEmptyV1Text()});
}

} // namespace hw::check

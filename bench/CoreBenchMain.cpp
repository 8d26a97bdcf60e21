// The core's figures: reading a genome beside a marker scan of its bytes, and saving it beside a
// plain write of them.

#include "BenchmarkFigures.h"
#include "ReadSizes.h"
#include "SyntheticGenome.h"

using namespace hw::bench;

namespace {

std::string SizeText(std::int64_t kib)
{
    return kib < 1024 ? std::to_string(kib) + " KiB" : std::to_string(kib / 1024) + " MiB";
}

std::vector<BenchmarkFigure> CoreFigures()
{
    std::vector<BenchmarkFigure> figures;
    const std::vector<std::int64_t> sizes = ReadSizesInKiB();
    for (const std::int64_t kib : sizes) {
        // Only a large genome is held to the target: a small one is read in less time than
        // opening its file takes.
        const bool large = kib == (64 << 10);
        figures.push_back({"loading, " + SizeText(kib), "LoadGenomeFile",
                           SizedName("BM_LoadGenomeFile", kib), "memmem scan",
                           SizedName("BM_ScanForGeneMarkers", kib), Compare::Speed,
                           large ? Target::AtLeast : Target::None, 0.5});
    }
    figures.push_back({"parsing in memory, " + SizeText(sizes.back()), "ParseGenomeBytes",
                       SizedName("BM_ParseGenomeBytes", sizes.back()), "memmem scan",
                       SizedName("BM_ScanForGeneMarkers", sizes.back()), Compare::Speed});
    figures.push_back({"saving, " + SizeText(static_cast<std::int64_t>(BenchGenomeSize() >> 10)),
                       "SaveGenomeFile", "BM_SaveGenomeFile", "write + fsync", "BM_WriteAndSync",
                       Compare::Speed, Target::AtLeast, 0.5});
    figures.push_back({QuickRun() ? "parents, 2,000 genes each" : "parents, 100,000 genes each",
                       "parents", "BM_ParentsCommand", "loading the three", "BM_LoadThreeGenomes",
                       Compare::Time, Target::AtMost, 3});
    return figures;
}

} // namespace

int main(int argc, char* argv[])
{
    return RunBenchmarks(argc, argv, CoreFigures());
}

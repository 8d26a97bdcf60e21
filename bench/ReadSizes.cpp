/*
 * Turns the size list into benchmark arguments and rebuilds the names those runs are reported
 * under, so both agree on "KiB".
 */
#include "ReadSizes.h"

#include "FigureTable.h"

namespace hw::bench {

std::vector<std::int64_t> ReadSizesInKiB()
{
    if (QuickRun())
        return {64};
    // 1 << 10 KiB is 1 MiB; 64 << 10 KiB (65,536) is 64 MiB.
    return {64, 1 << 10, 64 << 10};
}

void ReadSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("KiB");
    for (const std::int64_t kib : ReadSizesInKiB())
        benchmark->Arg(kib);
}

std::string SizedName(const char* benchmark, std::int64_t kib)
{
    return std::string(benchmark) + "/KiB:" + std::to_string(kib);
}

} // namespace hw::bench

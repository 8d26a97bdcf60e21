#pragma once

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

// The genome sizes the reading benchmarks run at, in KiB: 64 KiB, 1 MiB and 64 MiB, or only
// 64 KiB in a quick run. A benchmark's argument is its size, named "KiB".
namespace hw::bench {

std::vector<std::int64_t> ReadSizesInKiB();

// Gives a benchmark one run per size.
void ReadSizes(benchmark::internal::Benchmark* benchmark);

// "BM_LoadGenomeFile/KiB:65536": the name a benchmark's run at a size is reported under.
std::string SizedName(const char* benchmark, std::int64_t kib);

} // namespace hw::bench

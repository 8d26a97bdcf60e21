// Reading: ParseGenomeBytes beside the fastest thing a reader of this format could do, a
// library substring search for "gene" over the same bytes.

#include "SyntheticGenome.h"
#include "genome/GenomeFormat.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace hw::bench {
namespace {

const std::vector<std::uint8_t>& Bytes()
{
    static const std::vector<std::uint8_t> bytes = SyntheticGenomeBytes(BenchGenomeSize());
    return bytes;
}

void BM_ScanForGeneMarkers(benchmark::State& state)
{
    const auto& bytes = Bytes();
    for (auto _ : state) {
        std::size_t markers = 0;
        const std::uint8_t* at = bytes.data();
        const std::uint8_t* const end = bytes.data() + bytes.size();
        while (const void* hit = memmem(at, static_cast<std::size_t>(end - at), "gene", 4)) {
            ++markers;
            at = static_cast<const std::uint8_t*>(hit) + 4;
        }
        benchmark::DoNotOptimize(markers);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ScanForGeneMarkers)->Unit(benchmark::kMillisecond);

void BM_ParseGenomeBytes(benchmark::State& state)
{
    const auto& bytes = Bytes();
    std::size_t genes = 0;
    for (auto _ : state) {
        auto genome = ParseGenomeBytes(bytes);
        if (!genome) {
            state.SkipWithError(genome.error().c_str());
            break;
        }
        genes = genome.value()->geneCount();
        // Freeing the genome is not part of reading it.
        state.PauseTiming();
        genome.value().reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["genes"] = static_cast<double>(genes);
}
BENCHMARK(BM_ParseGenomeBytes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hw::bench

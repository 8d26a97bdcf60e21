// Reading: LoadGenomeFile (open, map or read, parse) and ParseGenomeBytes (the bytes already in
// memory) beside the fastest thing a reader of this format could do, a library substring search
// for "gene" over the same bytes, for genomes of 64 KiB, 1 MiB and 64 MiB.

#include "FigureTable.h"
#include "ReadSizes.h"
#include "SyntheticGenome.h"
#include "core/genome/GenomeFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstring>
#include <map>
#include <memory>

namespace hw::bench {
namespace {

// A synthetic genome in memory and in a file, made once per size and kept for the whole run;
// the file stays in the page cache, so loading it measures the loader, not the disk.
struct StoredGenome {
    explicit StoredGenome(std::size_t size) : bytes(SyntheticGenomeBytes(size))
    {
        fileName = dir.filePath(QStringLiteral("synthetic.gen"));
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
            fileName.clear();
    }

    std::vector<std::uint8_t> bytes;
    QTemporaryDir dir;
    QString fileName; // empty when the file could not be written
};

const StoredGenome& GenomeOfSize(const benchmark::State& state)
{
    static std::map<std::int64_t, std::unique_ptr<StoredGenome>> genomes;
    auto& genome = genomes[state.range(0)];
    if (!genome)
        genome = std::make_unique<StoredGenome>(static_cast<std::size_t>(state.range(0)) << 10);
    return *genome;
}

void BM_ScanForGeneMarkers(benchmark::State& state)
{
    const auto& bytes = GenomeOfSize(state).bytes;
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
BENCHMARK(BM_ScanForGeneMarkers)->Apply(ReadSizes)->Unit(benchmark::kMillisecond);

void BM_ParseGenomeBytes(benchmark::State& state)
{
    const auto& bytes = GenomeOfSize(state).bytes;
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
BENCHMARK(BM_ParseGenomeBytes)->Apply(ReadSizes)->Unit(benchmark::kMillisecond);

void BM_LoadGenomeFile(benchmark::State& state)
{
    const StoredGenome& stored = GenomeOfSize(state);
    if (stored.fileName.isEmpty()) {
        state.SkipWithError("the genome file could not be written");
        return;
    }
    std::size_t genes = 0;
    for (auto _ : state) {
        auto genome = LoadGenomeFile(stored.fileName);
        if (!genome) {
            // A loader that refuses the file says why; the figure is then missing, not wrong.
            state.SkipWithError(("LoadGenomeFile: " + genome.error()).c_str());
            break;
        }
        genes = genome.value()->geneCount();
        state.PauseTiming();
        genome.value().reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stored.bytes.size()));
    state.counters["genes"] = static_cast<double>(genes);
}
BENCHMARK(BM_LoadGenomeFile)->Apply(ReadSizes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hw::bench

// Writing: SaveGenomeFile (serialise, write a temporary file, flush it to disk, rename it over
// the target) beside one write and fsync of the same bytes to a file in the same folder.

#include "SyntheticGenome.h"
#include "core/genome/GenomeFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace hw::bench {
namespace {

// Member order matters: genome is parsed from bytes, so bytes must be declared first; all three
// benchmarks write into dir.
struct SaveFixture {
    std::vector<std::uint8_t> bytes = SyntheticGenomeBytes(BenchGenomeSize());
    std::unique_ptr<Genome> genome = std::move(ParseGenomeBytes(bytes)).value();
    QTemporaryDir dir;
};

SaveFixture& Fixture()
{
    // Built on the first call, which each benchmark makes before its timed loop, so generating and
    // parsing are never timed.
    static SaveFixture fixture;
    return fixture;
}

void BM_WriteAndSync(benchmark::State& state)
{
    auto& fixture = Fixture();
    const QByteArray fileName = fixture.dir.filePath(QStringLiteral("plain.gen")).toLocal8Bit();
    for (auto _ : state) {
        const int fd = ::open(fileName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const auto written = ::write(fd, fixture.bytes.data(), fixture.bytes.size());
        // fsync is reached only after open and the full write have been checked, by short-circuit
        // evaluation.
        if (fd < 0 || written != static_cast<ssize_t>(fixture.bytes.size()) || ::fsync(fd) != 0) {
            state.SkipWithError("write failed");
            break;
        }
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes.size()));
}
// Real time, since fsync mostly waits on the disk and would barely show as CPU time.
BENCHMARK(BM_WriteAndSync)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SerializeGenome(benchmark::State& state)
{
    auto& fixture = Fixture();
    for (auto _ : state) {
        auto bytes = SerializeGenome(*fixture.genome, GeneSelection::All);
        benchmark::DoNotOptimize(bytes.data());
    }
    // Counted against the synthetic input size rather than the serialised output, so all three
    // rates share one denominator.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes.size()));
}
BENCHMARK(BM_SerializeGenome)->Unit(benchmark::kMillisecond);

void BM_SaveGenomeFile(benchmark::State& state)
{
    auto& fixture = Fixture();
    const QString fileName = fixture.dir.filePath(QStringLiteral("saved.gen"));
    for (auto _ : state) {
        // Each iteration saves over the same saved.gen, so from the second one on the rename
        // replaces an existing file.
        if (Status saved = SaveGenomeFile(fileName, *fixture.genome, GeneSelection::All); !saved) {
            state.SkipWithError(saved.error().c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes.size()));
}
BENCHMARK(BM_SaveGenomeFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace hw::bench

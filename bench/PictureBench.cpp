// The biochemistry graph of the largest real V2 genome: building it, laying it out with Graphviz
// and drawing it, beside loading the same genome from its file. Real genomes are not part of the
// repository: without them the program says so and skips those figures.
//
// Beside it, the curve of hostile genomes: N reaction genes that each join four of 256 chemicals
// at random, a tangle Graphviz's tidy layout needs minutes for. Each is laid out within the
// layout's budgets (GraphLayout.h): the time it took (real time: the layout runs in a child
// process), which layout placed it, and the child's peak memory. A quick run (HW_BENCH_QUICK)
// takes the two smallest.

#include "BenchmarkFigures.h"
#include "core/genome/GenomeFile.h"
#include "drawing/Picture.h"
#include "drawing/PicturePainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <iostream>
#include <random>
#include <sys/resource.h>

using namespace hw;
using namespace hw::bench;

namespace {

// The largest V2 genome file of the folder, or an empty name.
QString LargestRealV2Genome()
{
    QString largest;
    qint64 largestSize = -1;
    const QDir dir(QStringLiteral(HW_REAL_GENOMES_DIR));
    for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("v2-*.gen")}, QDir::Files)) {
        if (file.size() > largestSize) {
            largest = file.filePath();
            largestSize = file.size();
        }
    }
    return largest;
}

void LoadGenome(benchmark::State& state, const QString& fileName)
{
    for (auto _ : state) {
        auto genome = LoadGenomeFile(fileName);
        if (!genome) {
            state.SkipWithError(genome.error().c_str());
            break;
        }
        benchmark::DoNotOptimize(genome.value().get());
    }
}

void LayOutRealGraph(benchmark::State& state, const Genome& genome)
{
    for (auto _ : state) {
        auto picture = drawing::BiochemistryPicture(genome);
        if (!picture) {
            state.SkipWithError(picture.error().c_str());
            break;
        }
        benchmark::DoNotOptimize(picture.value().shapes.data());
    }
}

// Laid out and painted into an image of the picture's size, one pixel a point.
void LayOutAndDrawGraph(benchmark::State& state, const Genome& genome)
{
    for (auto _ : state) {
        auto picture = drawing::BiochemistryPicture(genome);
        if (!picture) {
            state.SkipWithError(picture.error().c_str());
            break;
        }
        QImage image(picture.value().bounds.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&image);
            drawing::PaintPicture(painter, picture.value());
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A V2 genome of `reactions` reaction genes, each taking two of 256 chemicals and making two.
std::unique_ptr<Genome> TangledGenome(int reactions)
{
    auto genome = std::make_unique<Genome>(kGenomeV2);
    std::mt19937 random(11);
    for (int reaction = 0; reaction < reactions; ++reaction) {
        auto gene = GeneRecord::make(1, 2, static_cast<std::uint8_t>(reaction % 256), 0);
        std::vector<std::uint8_t> equation(9, 1);
        for (const int at : {1, 3, 5, 7})
            equation[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(1 + random() % 255);
        gene->data = GeneBytes(equation);
        genome->insert(genome->geneCount(), std::move(gene));
    }
    return genome;
}

void LayOutTangle(benchmark::State& state)
{
    const auto genome = TangledGenome(static_cast<int>(state.range(0)));
    bool scaled = false;
    for (auto _ : state) {
        auto picture = drawing::BiochemistryPicture(*genome);
        if (!picture) {
            state.SkipWithError((picture.error() + " " + picture.detail()).c_str());
            break;
        }
        scaled = !picture->note.isEmpty();
        benchmark::DoNotOptimize(picture.value().shapes.data());
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["scaled_layout"] = scaled ? 1 : 0;
    state.counters["child_peak_MiB"] = static_cast<double>(children.ru_maxrss) / 1024;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    auto* tangles = benchmark::RegisterBenchmark("BM_LayOutTangle", LayOutTangle)
                        ->ArgName("reactions")
                        ->Unit(benchmark::kMillisecond)
                        ->UseRealTime()
                        ->Iterations(1);
    for (const int reactions : {30, 100, 300, 1000, 3000, 8192}) {
        if (!QuickRun() || reactions <= 100)
            tangles->Arg(reactions);
    }
    const QString fileName = LargestRealV2Genome();
    if (fileName.isEmpty()) {
        std::cout << "picture-bench: no real V2 genomes in " << HW_REAL_GENOMES_DIR
                  << "; nothing to measure\n";
        return 0;
    }
    auto loaded = LoadGenomeFile(fileName);
    if (!loaded) {
        std::cerr << fileName.toStdString() << ": " << loaded.error() << '\n';
        return 1;
    }
    const Genome& genome = *loaded.value();
    benchmark::RegisterBenchmark("BM_LoadRealGenome", LoadGenome, fileName)
        ->Unit(benchmark::kMicrosecond);
    // Real time: the layout itself runs in a child process.
    benchmark::RegisterBenchmark("BM_LayOutBiochemistryGraph", LayOutRealGraph, std::cref(genome))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_LayOutAndDrawBiochemistryGraph", LayOutAndDrawGraph,
                                 std::cref(genome))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();

    const std::string name = QFileInfo(fileName).fileName().toStdString();
    return RunBenchmarks(
        argc, argv,
        {{"biochemistry graph laid out, " + name, "BiochemistryPicture",
          "BM_LayOutBiochemistryGraph", "loading", "BM_LoadRealGenome", Compare::Time},
         {"biochemistry graph laid out and drawn, " + name, "laid out and painted",
          "BM_LayOutAndDrawBiochemistryGraph", "loading", "BM_LoadRealGenome", Compare::Time}});
}

// The biochemistry graph of the largest real V2 genome: building it, laying it out with Graphviz
// and drawing it, beside loading the same genome from its file. Real genomes are not part of the
// repository: without them the program says so and skips its figures.

#include "BenchmarkFigures.h"
#include "drawing/Picture.h"
#include "drawing/PicturePainter.h"
#include "genome/GenomeFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <iostream>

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

void LayOutGraph(benchmark::State& state, const Genome& genome)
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

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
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
    benchmark::RegisterBenchmark("BM_LayOutBiochemistryGraph", LayOutGraph, std::cref(genome))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_LayOutAndDrawBiochemistryGraph", LayOutAndDrawGraph,
                                 std::cref(genome))
        ->Unit(benchmark::kMillisecond);

    const std::string name = QFileInfo(fileName).fileName().toStdString();
    return RunBenchmarks(
        argc, argv,
        {{"biochemistry graph laid out, " + name, "BiochemistryPicture",
          "BM_LayOutBiochemistryGraph", "loading", "BM_LoadRealGenome", Compare::Time},
         {"biochemistry graph laid out and drawn, " + name, "laid out and painted",
          "BM_LayOutAndDrawBiochemistryGraph", "loading", "BM_LoadRealGenome", Compare::Time}});
}

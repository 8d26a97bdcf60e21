// Rebuilding the gene browsers' lists for genomes of 10,000 and 100,000 genes: filtering,
// sorting, resetting the model and letting the view lay itself out and paint. A list that stays
// responsive costs about ten times as much for ten times the genes.

#include "app/AppState.h"
#include "browsers/GeneListDialog.h"
#include "browsers/GeneOrderDialog.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <random>

using namespace hw;
using namespace hw::gui;

namespace {

// Genes of every type, sub type and number in random order, with the data lengths of real genes.
std::unique_ptr<Genome> LargeGenome(std::int64_t genes)
{
    auto genome = std::make_unique<Genome>(kGenomeV2);
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::size_t lengths[] = {2, 5, 8, 9, 13, 16, 196};
    for (std::int64_t i = 0; i < genes; ++i) {
        auto gene = GeneRecord::make(static_cast<std::uint8_t>(byte(random) % 4),
                                     static_cast<std::uint8_t>(byte(random) % 8),
                                     static_cast<std::uint8_t>(byte(random)),
                                     lengths[static_cast<std::size_t>(byte(random)) % 7]);
        gene->header[kActiveSinceByte] = static_cast<std::uint8_t>(byte(random) % 8);
        genome->append(std::move(gene));
    }
    return genome;
}

// A browser over a large genome, shown as the main window would show it.
template <class Browser> struct LargeBrowser {
    explicit LargeBrowser(std::int64_t genes) : browser(state, nullptr)
    {
        state.document = std::make_unique<GenomeDocument>(LargeGenome(genes), QString());
        browser.resize(640, 436);
        browser.show();
        browser.shownWithDocument();
        QCoreApplication::processEvents();
    }

    void rebuild()
    {
        browser.refreshGenes();
        QCoreApplication::processEvents();
    }

    AppState state;
    Browser browser;
};

// Every gene listed: any type, sex and active since.
void GeneListAllGenes(benchmark::State& run)
{
    LargeBrowser<GeneListDialog> list(run.range(0));
    list.state.filter = {TypeChoice::All, SubtypeChoice::None, SexChoice::All, StageChoice::All};
    for (auto _ : run)
        list.rebuild();
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

// One kind of gene listed, as after a reset: most genes fail the filter.
void GeneListOneKind(benchmark::State& run)
{
    LargeBrowser<GeneListDialog> list(run.range(0));
    for (auto _ : run)
        list.rebuild();
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

void GeneOrderAllGenes(benchmark::State& run)
{
    LargeBrowser<GeneOrderDialog> order(run.range(0));
    for (auto _ : run)
        order.rebuild();
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

} // namespace

BENCHMARK(GeneListAllGenes)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneListOneKind)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneOrderAllGenes)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

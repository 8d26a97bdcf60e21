// The gene browsers with genomes of 10,000 and 100,000 genes: filling a list anew (filtering,
// sorting, resetting the model and letting the view lay itself out and paint), clicking another
// "Gene type" radio of a real gene list, and deleting a gene and undoing it with both lists
// following the document. A list that stays responsive costs about ten times as much for ten
// times the genes to fill, and about the same to follow one change. A quick run uses 1,000 and
// 10,000 genes.

#include "BenchmarkFigures.h"
#include "gui/browsers/GeneListPanel.h"
#include "gui/browsers/GeneOrderPanel.h"
#include "gui/browsers/GeneRowsModel.h"
#include "gui/browsers/GeneView.h"
#include "gui/state/AppState.h"

#include <QAbstractButton>
#include <QApplication>

#include <benchmark/benchmark.h>
#include <functional>
#include <malloc.h>
#include <random>

using namespace hw;
using namespace hw::gui;
using namespace hw::bench;

namespace {

// The smaller and the larger gene count.
const std::int64_t kSmall = QuickRun() ? 1'000 : 10'000;
const std::int64_t kLarge = QuickRun() ? 10'000 : 100'000;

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

// Bytes the program holds on the heap now, whichever way the allocator got them.
double HeapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// A browser over a large genome, shown as the main window would show it.
template <class Browser> struct LargeBrowser {
    explicit LargeBrowser(std::int64_t genes) : browser(state, rows, nullptr)
    {
        state.document = std::make_unique<GenomeDocument>(LargeGenome(genes), QString());
        rows.setDocument(state.document.get());
        browser.resize(640, 436);
        browser.show();
        browser.shownWithDocument();
        QCoreApplication::processEvents();
    }

    // The rows filled anew, as when a genome is opened.
    void rebuild()
    {
        rows.setDocument(state.document.get());
        QCoreApplication::processEvents();
    }

    void click(const char* radio)
    {
        browser.template findChild<QAbstractButton*>(QString::fromLatin1(radio))->click();
        QCoreApplication::processEvents();
    }

    int rowCount() const { return browser.template findChild<GeneView*>()->model()->rowCount(); }

    AppState state;
    GeneRowsModel rows;
    Browser browser;
};

// Every gene listed: any type, sex and active since. The heap the list holds on to afterwards,
// per row, is what the rows cost: the list's order and each gene's sort key, and the view's own
// item, no copy of any gene's bytes.
void GeneListAllGenes(benchmark::State& run)
{
    LargeBrowser<GeneListPanel> list(run.range(0));
    list.state.filter = {TypeChoice::All, SubtypeChoice::None, SexChoice::All, StageChoice::All};
    const int rowsBefore = list.rowCount();
    const double heapBefore = HeapBytesInUse();
    list.rebuild();
    run.counters["heap_bytes_per_row"] =
        (HeapBytesInUse() - heapBefore) / static_cast<double>(list.rowCount() - rowsBefore);
    for (auto _ : run)
        list.rebuild();
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

// One kind of gene listed, as after a reset: most genes fail the filter.
void GeneListOneKind(benchmark::State& run)
{
    LargeBrowser<GeneListPanel> list(run.range(0));
    for (auto _ : run)
        list.rebuild();
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

// A filter change as the user makes it: a click on the "all" radio of "Gene type", then one back
// on "01 gene type", each rebuilding the list through the filter panel's cascade.
void GeneListTypeClicks(benchmark::State& run)
{
    LargeBrowser<GeneListPanel> list(run.range(0));
    for (auto _ : run) {
        list.click("typeAll");
        list.click("type1");
    }
    if (list.state.filter.type != TypeChoice::Type1)
        run.SkipWithError("the clicks did not change the gene type filter");
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

void GeneOrderAllGenes(benchmark::State& run)
{
    LargeBrowser<GeneOrderPanel> order(run.range(0));
    for (auto _ : run)
        order.rebuild();
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

// The main window's two browsers over one large genome, as the editor has them once the user
// has looked at both views: the gene list by type shown with every gene listed, the gene order
// view made and hidden. Both follow every change of the document.
struct BothViews {
    explicit BothViews(std::int64_t genes) : list(state, rows, nullptr), order(state, rows, nullptr)
    {
        state.document = std::make_unique<GenomeDocument>(LargeGenome(genes), QString());
        rows.setDocument(state.document.get());
        for (GeneBrowser* browser :
             {static_cast<GeneBrowser*>(&order), static_cast<GeneBrowser*>(&list)}) {
            browser->resize(640, 436);
            browser->show();
            browser->shownWithDocument();
            QCoreApplication::processEvents();
        }
        order.hide();
        // Every gene in the gene list, so that its filter and sort have the most to follow.
        list.findChild<QAbstractButton*>(QStringLiteral("typeAll"))->click();
        QCoreApplication::processEvents();
    }

    AppState state;
    GeneRowsModel rows;
    GeneListPanel list;
    GeneOrderPanel order;
};

// "Delete gene" on a gene in the middle of the chain, then "Undo", through the document, each
// followed by the event loop's turn and one paint of the shown browser, as the user sees every
// step painted once. (Without the paint the platform's frame timer would paint only every so
// many steps, more of them the faster the steps are.)
void Step(BothViews& views, const std::function<void()>& change)
{
    change();
    QCoreApplication::processEvents();
    views.list.repaint();
}

void DeleteAndUndo(benchmark::State& run)
{
    BothViews views(run.range(0));
    GenomeDocument& document = *views.state.document;
    const std::size_t middle = document.genome().geneCount() / 2;
    for (auto _ : run) {
        Step(views, [&] { document.deleteGeneAt(middle); });
        Step(views, [&] { document.history().undo(); });
    }
    if (document.genome().geneCount() != static_cast<std::size_t>(run.range(0)))
        run.SkipWithError("the undo did not give the gene back");
    run.SetItemsProcessed(run.iterations());
}

// The same two steps with the rows filled anew after each, as views that rebuild on every
// change would have them.
void DeleteAndUndoRebuilding(benchmark::State& run)
{
    BothViews views(run.range(0));
    GenomeDocument& document = *views.state.document;
    const std::size_t middle = document.genome().geneCount() / 2;
    for (auto _ : run) {
        Step(views, [&] {
            document.deleteGeneAt(middle);
            views.rows.setDocument(&document);
        });
        Step(views, [&] {
            document.history().undo();
            views.rows.setDocument(&document);
        });
    }
    run.SetItemsProcessed(run.iterations());
}

void BothSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
}

BENCHMARK(GeneListAllGenes)->Apply(BothSizes);
BENCHMARK(GeneListOneKind)->Apply(BothSizes);
BENCHMARK(GeneListTypeClicks)->Apply(BothSizes);
BENCHMARK(GeneOrderAllGenes)->Apply(BothSizes);
BENCHMARK(DeleteAndUndo)->Apply(BothSizes);
BENCHMARK(DeleteAndUndoRebuilding)->Apply(BothSizes);

// The larger list beside the smaller one: at most `most` times the time for 10 times the genes
// (12 for filling a list, 2 for following one change).
BenchmarkFigure Growth(const char* name, const std::string& benchmark, double most = 12)
{
    const std::string small = benchmark + "/" + std::to_string(kSmall);
    const std::string large = benchmark + "/" + std::to_string(kLarge);
    return {name,           std::to_string(kLarge) + " genes",
            large,          std::to_string(kSmall) + " genes",
            small,          Compare::Time,
            Target::AtMost, most};
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarks(
        argc, argv,
        {
            Growth("gene list rebuild, all genes", "GeneListAllGenes"),
            Growth("gene list rebuild, one kind", "GeneListOneKind"),
            Growth("gene type clicks", "GeneListTypeClicks"),
            Growth("file order rebuild", "GeneOrderAllGenes"),
            Growth("delete and undo, both views", "DeleteAndUndo", 2),
            Growth("delete and undo, rebuilding the rows", "DeleteAndUndoRebuilding"),
        });
}

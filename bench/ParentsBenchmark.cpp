// Comparing a child with its parents as `helixwright-cli parents CHILD MOTHER FATHER` does (the
// three files read, the genes compared, the report written) beside reading the three files, for
// three genomes of 100,000 genes each.

#include "FigureTable.h"
#include "SyntheticGenome.h"
#include "cli/Cli.h"
#include "core/genome/GenomeFile.h"
#include "core/genome/GenomeFormat.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>
#include <streambuf>

namespace hw::bench {
namespace {

// Every character goes nowhere, after the command has formatted it.
class DiscardingBuffer final : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

std::unique_ptr<GeneRecord> Copy(const GeneRecord& gene)
{
    auto copy = std::make_unique<GeneRecord>();
    copy->header = gene.header;
    copy->data = gene.data;
    return copy;
}

bool Write(const QString& fileName, const Genome& genome)
{
    const auto bytes = SerializeGenome(genome, GeneSelection::All);
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// A mother of synthetic genes, a father that differs from her in one gene of 50, and their child:
// runs of 5,000 genes from each parent in turn, one gene of 1,000 mutated, one of 5,000 new. The
// files stay in the page cache for the whole run, so reading them measures the reader.
struct Trio {
    Trio()
    {
        const std::size_t genes = QuickRun() ? 2'000 : 100'000;
        // The synthetic genes average about 140 bytes; the genome is cut at `genes`.
        auto parsed = ParseGenomeBytes(SyntheticGenomeBytes(genes * 200));
        if (!parsed || parsed.value()->geneCount() < genes)
            return;
        const Genome& source = *parsed.value();
        Genome mother(kGenomeV2);
        Genome father(kGenomeV2);
        Genome child(kGenomeV2);
        for (std::size_t index = 0; index < genes; ++index) {
            const GeneRecord& gene = source.gene(index);
            mother.append(Copy(gene));
            auto fathers = Copy(gene);
            if (index % 50 == 0)
                fathers->data[0] ^= 0x01;
            const bool fromFather = (index / 5'000) % 2 == 1;
            auto childs = Copy(fromFather ? *fathers : gene);
            if (index % 1'000 == 7)
                childs->data[1] ^= 0x02;
            father.append(std::move(fathers));
            child.append(std::move(childs));
            if (index % 5'000 == 11) {
                auto added = Copy(gene);
                added->header[kTypeByte] = 3;
                added->header[kSubtypeByte] = 0xF0;
                added->header[kIdByte] = static_cast<std::uint8_t>(index / 5'000);
                child.append(std::move(added));
            }
        }
        childFile = dir.filePath(QStringLiteral("child.gen"));
        motherFile = dir.filePath(QStringLiteral("mother.gen"));
        fatherFile = dir.filePath(QStringLiteral("father.gen"));
        ready = Write(childFile, child) && Write(motherFile, mother) && Write(fatherFile, father);
    }

    QTemporaryDir dir;
    QString childFile, motherFile, fatherFile;
    bool ready = false;
};

const Trio& TheTrio()
{
    static const Trio trio;
    return trio;
}

// Freeing the genomes is timed in both: the command frees them too.
void BM_LoadThreeGenomes(benchmark::State& state)
{
    const Trio& trio = TheTrio();
    if (!trio.ready) {
        state.SkipWithError("the three genome files could not be written");
        return;
    }
    for (auto _ : state) {
        for (const QString& fileName : {trio.childFile, trio.motherFile, trio.fatherFile}) {
            auto genome = LoadGenomeFile(fileName);
            if (!genome) {
                state.SkipWithError(("LoadGenomeFile: " + genome.error()).c_str());
                return;
            }
            benchmark::DoNotOptimize(genome.value()->geneCount());
        }
    }
}
BENCHMARK(BM_LoadThreeGenomes)->Unit(benchmark::kMillisecond);

void BM_ParentsCommand(benchmark::State& state)
{
    const Trio& trio = TheTrio();
    if (!trio.ready) {
        state.SkipWithError("the three genome files could not be written");
        return;
    }
    DiscardingBuffer nowhere;
    std::ostream out(&nowhere);
    std::ostream err(&nowhere);
    cli::Io io{out, err};
    const QStringList arguments = {QStringLiteral("parents"), trio.childFile, trio.motherFile,
                                   trio.fatherFile};
    for (auto _ : state) {
        if (cli::RunCli(arguments, io) != cli::kExitOk) {
            state.SkipWithError("helixwright-cli parents failed");
            return;
        }
    }
}
BENCHMARK(BM_ParentsCommand)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hw::bench

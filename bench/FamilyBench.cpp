// Families: reading a folder of 2,000 genomes of a real genome's size (about 20 KiB) as a family,
// on every processor core, beside loading the same files one after another on one core. The
// folder is bred the way a breeder's is: 200 founders, then each creature a cross of two earlier
// ones at a few points with a few bytes mutated, its genus gene naming its parents; nearly every
// creature's genome is therefore also compared with its parents'. The family is read once more on
// one thread, so that the speed-up of the cores shows on its own. Medians of five runs, after one
// run of each that warms the page cache. The family's pedigree is then laid out by Graphviz and
// drawn (FamilyPicture, then written as SVG), beside the read. A quick run
// (HW_BENCH_QUICK) breeds 100 genomes.
//
//   family-bench

#include "FigureTable.h"
#include "SyntheticGenome.h"
#include "core/family/Family.h"
#include "core/family/GenusMonikers.h"
#include "core/genome/GenomeFile.h"
#include "core/genome/GenomeFormat.h"
#include "drawing/Picture.h"
#include "drawing/PicturePainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>
#include <string>

using namespace hw;
using namespace hw::bench;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kGenomeBytes = 20 * 1024;

std::unique_ptr<Genome> Copy(const Genome& genome)
{
    auto copy = CreateGenome(genome.version());
    for (const auto& gene : genome.genes())
        AppendGene(*copy, std::make_unique<GeneRecord>(*gene));
    return copy;
}

QString Moniker(std::size_t index)
{
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString moniker(4, QLatin1Char('0'));
    for (int place = 3; place >= 0; --place, index /= 36)
        moniker[place] = QLatin1Char(digits[index % 36]);
    return moniker;
}

void NameParents(Genome& genome, const QString& mother, const QString& father)
{
    GeneRecord& genus = genome.gene(0);
    const QByteArray m = mother.toLatin1();
    const QByteArray f = father.toLatin1();
    for (std::size_t at = 0; at < kGenusMonikerLength; ++at) {
        genus.data[kGenusMotherByte + at] = static_cast<std::uint8_t>(m[static_cast<int>(at)]);
        genus.data[kGenusFatherByte + at] = static_cast<std::uint8_t>(f[static_cast<int>(at)]);
    }
}

// Writes the folder; false when a genome could not be written.
bool Breed(const QString& folder, std::size_t count)
{
    auto parsed = ParseGenomeBytes(SyntheticGenomeBytes(kGenomeBytes));
    if (!parsed)
        return false;
    Genome& base = *parsed.value();
    base.insert(0, GeneRecord::make(2, 1, 0, 9)); // the genus gene
    std::mt19937 random(25);
    const std::size_t founders = std::max<std::size_t>(count / 10, 2);
    std::vector<std::unique_ptr<Genome>> creatures;
    for (std::size_t index = 0; index < count; ++index) {
        std::unique_ptr<Genome> genome;
        if (index < founders) {
            // A founder: the base genome with bytes of its own.
            genome = Copy(base);
            for (int change = 0; change < 40; ++change) {
                GeneRecord& gene = genome->gene(1 + random() % (genome->geneCount() - 1));
                if (!gene.data.empty())
                    gene.data[random() % gene.data.size()] = static_cast<std::uint8_t>(random());
            }
        } else {
            const std::size_t mother = random() % index;
            const std::size_t father = random() % index;
            const Genome* from[2] = {creatures[mother].get(), creatures[father].get()};
            genome = CreateGenome(kGenomeV2);
            int parent = 0;
            const std::size_t genes = std::min(from[0]->geneCount(), from[1]->geneCount());
            for (std::size_t gene = 0; gene < genes; ++gene) {
                if (random() % 40 == 0)
                    parent = 1 - parent; // a crossover
                AppendGene(*genome, std::make_unique<GeneRecord>(from[parent]->gene(gene)));
            }
            for (int change = 0; change < 3; ++change) {
                GeneRecord& gene = genome->gene(1 + random() % (genome->geneCount() - 1));
                if (!gene.data.empty())
                    gene.data[random() % gene.data.size()] ^= 1;
            }
            NameParents(*genome, Moniker(mother), Moniker(father));
        }
        if (!SaveGenomeFile(QDir(folder).filePath(Moniker(index) + QStringLiteral(".gen")), *genome,
                            GeneSelection::All))
            return false;
        creatures.push_back(std::move(genome));
    }
    return true;
}

double Seconds(const std::function<bool()>& run)
{
    const Clock::time_point start = Clock::now();
    if (!run())
        return -1;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double MedianOf(int runs, const std::function<bool()>& run)
{
    std::vector<double> times;
    run(); // warms the page cache
    for (int index = 0; index < runs; ++index)
        times.push_back(Seconds(run));
    return Median(times);
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing needs fonts, which come with a QGuiApplication (the offscreen platform will do).
    QGuiApplication application(argc, argv);
    const std::size_t count = QuickRun() ? 100 : 2000;
    const int runs = QuickRun() ? 1 : 5;
    QTemporaryDir dir;
    if (!dir.isValid() || !Breed(dir.path(), count)) {
        std::fprintf(stderr, "could not write the genomes\n");
        return 1;
    }
    const QStringList files =
        QDir(dir.path()).entryList({QStringLiteral("*.gen")}, QDir::Files, QDir::Name);

    bool failed = false;
    auto loadEach = [&] {
        for (const QString& file : files) {
            if (!LoadGenomeFile(QDir(dir.path()).filePath(file)))
                failed = true;
        }
        return !failed;
    };
    std::size_t compared = 0;
    auto family = [&](int threads) {
        return [&, threads] {
            const auto read = ReadFamily(dir.path(), {.threads = threads});
            if (!read || read->members.size() != count || !read->unreadable.empty()) {
                failed = true;
                return false;
            }
            compared = 0;
            for (const FamilyMember& member : read->members)
                compared += member.counts ? 1 : 0;
            return !failed;
        };
    };
    const double loading = MedianOf(runs, loadEach);
    const std::clock_t cpuBefore = std::clock();
    const Clock::time_point wallBefore = Clock::now();
    const double allCores = MedianOf(runs, family(0));
    // The processor time of the runs on every core over their wall time: how many cores the
    // read really had, which a machine busy with other work keeps below the number it has.
    const double coresUsed = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC /
                             std::chrono::duration<double>(Clock::now() - wallBefore).count();
    const double oneCore = MedianOf(runs, family(1));

    const auto read = ReadFamily(dir.path());
    std::size_t pedigreeShapes = 0;
    auto drawPedigree = [&] {
        const auto picture = drawing::FamilyPicture(read.value());
        if (!picture || !drawing::PictureBytes(picture.value(), drawing::PictureFormat::Svg))
            return false;
        pedigreeShapes = picture->shapes.size();
        return true;
    };
    const double pedigree = read ? MedianOf(runs, drawPedigree) : -1;
    if (failed || loading <= 0 || allCores <= 0 || oneCore <= 0 || pedigree <= 0) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }

    const int cores = QThread::idealThreadCount();
    const std::string genomes = std::to_string(count) + " genomes";
    std::printf("%zu genomes, %zu compared with both parents, %d cores, %.2f of them used on "
                "average while the family was read on every core\n\n",
                count, compared, cores, coresUsed);
    PrintFigures({
        {"family beside loading the files on one core, " + genomes,
         FormatSeconds(allCores) + " family, " + std::to_string(cores) + " cores",
         FormatSeconds(loading) + " loading one after another", loading / allCores, Target::None,
         0},
        {"family on every core beside one, " + genomes,
         FormatSeconds(allCores) + " " + std::to_string(cores) + " cores",
         FormatSeconds(oneCore) + " one core", oneCore / allCores, Target::AtLeast,
         cores > 1 ? 1.5 : 1.0},
        {"pedigree laid out and drawn beside the family read, " + genomes,
         FormatSeconds(pedigree) + " pedigree, " + std::to_string(pedigreeShapes) + " shapes",
         FormatSeconds(allCores) + " family", pedigree / allCores, Target::None, 0},
    });
    return 0;
}

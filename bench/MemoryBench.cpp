// Memory: the resident size of a process that has loaded a synthetic genome of 64 MiB (1 MiB in
// a quick run), beside the size of the file. The loading is done by a fresh child process (this
// program run again with "--load"), so that nothing else the benchmark did is resident in it;
// the child reports its resident size from /proc/self/status before and after loading, and its
// peak.
//
//   genome-memory              writes the genome to a temporary file and measures the child
//   genome-memory --load FILE  the child: loads the file and reports

#include "FigureTable.h"
#include "SyntheticGenome.h"
#include "core/genome/GenomeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

using namespace hw;
using namespace hw::bench;

namespace {

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in bytes.
double StatusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(field.size())) * 1024;
    }
    return -1;
}

int LoadAndReport(const char* fileName)
{
    const double before = StatusBytes("VmRSS:");
    auto genome = LoadGenomeFile(QString::fromLocal8Bit(fileName));
    if (!genome) {
        std::fprintf(stderr, "LoadGenomeFile: %s\n", genome.error().c_str());
        return 1;
    }
    std::printf("%zu %.0f %.0f %.0f\n", genome.value()->geneCount(), before, StatusBytes("VmRSS:"),
                StatusBytes("VmHWM:"));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::string(argv[1]) == "--load")
        return LoadAndReport(argv[2]);

    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("synthetic.gen"));
    double fileSize = 0;
    {
        const std::vector<std::uint8_t> bytes =
            SyntheticGenomeBytes(QuickRun() ? std::size_t{1} << 20 : std::size_t{64} << 20);
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(fileName));
            return 1;
        }
        fileSize = static_cast<double>(bytes.size());
    }

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load"), fileName});
    if (!child.waitForFinished(120'000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        std::fprintf(stderr, "the loading process failed\n");
        return 1;
    }
    std::istringstream report(child.readAllStandardOutput().toStdString());
    double genes = 0, before = 0, after = 0, peak = 0;
    if (!(report >> genes >> before >> after >> peak)) {
        std::fprintf(stderr, "the loading process reported nothing\n");
        return 1;
    }

    std::printf("resident size after loading a genome of %s (%.0f genes)\n",
                FormatBytes(fileSize).c_str(), genes);
    std::printf("  before loading %s, after %s (%s for the genome), peak %s\n",
                FormatBytes(before).c_str(), FormatBytes(after).c_str(),
                FormatBytes(after - before).c_str(), FormatBytes(peak).c_str());
    std::printf("  allowed: 2 x %s + 64 bytes x %.0f genes = %s\n", FormatBytes(fileSize).c_str(),
                genes, FormatBytes(2 * fileSize + 64 * genes).c_str());
    // The whole process counts, libraries and all, so the ratio errs on the side of too much;
    // beside the genome of a quick run the libraries are most of it, so it has no target.
    PrintFigures(
        {{"resident size after loading, " + FormatBytes(fileSize), FormatBytes(after) + " resident",
          FormatBytes(fileSize) + " file", after / fileSize,
          QuickRun() ? Target::None : Target::AtMost, 2 + 64 * genes / fileSize}});
    return 0;
}

// Memory of the command-line tool: the peak resident size of `helixwright-cli copy` and
// `helixwright-cli dump` on a synthetic genome of 64 MiB (1 MiB in a quick run), beside the size
// of the file. Each command runs as a child whose peak (ru_maxrss from wait4) is taken; the
// program's own start-up size is the peak of the same command on an empty genome, and what the
// genome costs is the difference. Medians of three runs of each.
//
// A child's ru_maxrss starts from what its parent had resident when it forked, so this program
// gives its memory back before it starts any (and says how much it keeps), lest the start-up
// size be its own.
//
//   cli-memory

#include "FigureTable.h"
#include "SyntheticGenome.h"
#include "core/genome/GenomeFormat.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace hw;
using namespace hw::bench;

namespace {

constexpr int kRuns = 3;

bool WriteBytes(const QString& fileName, const std::vector<std::uint8_t>& bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// Runs the tool with the arguments, its standard output going to /dev/null; its peak resident
// size in bytes, or -1 when it failed.
double PeakOf(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    std::string tool = HW_CLI_PATH;
    argv.push_back(tool.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "helixwright-cli %s failed\n", arguments.front().c_str());
        return -1;
    }
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

// This process's resident size in bytes, from /proc/self/status.
double OwnResidentSize()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) * 1024;
    }
    return -1;
}

double MedianPeak(const std::vector<std::string>& arguments)
{
    std::vector<double> peaks;
    for (int run = 0; run < kRuns; ++run) {
        const double peak = PeakOf(arguments);
        if (peak < 0)
            return -1;
        peaks.push_back(peak);
    }
    return Median(peaks);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    const QString genomeFile = dir.filePath(QStringLiteral("synthetic.gen"));
    const QString emptyFile = dir.filePath(QStringLiteral("empty.gen"));
    const QString outFile = dir.filePath(QStringLiteral("out.gen"));
    double fileSize = 0;
    double genes = 0;
    {
        const std::vector<std::uint8_t> bytes =
            SyntheticGenomeBytes(QuickRun() ? std::size_t{1} << 20 : std::size_t{64} << 20);
        auto genome = ParseGenomeBytes(bytes);
        if (!genome || !WriteBytes(genomeFile, bytes) ||
            !WriteBytes(emptyFile, {'d', 'n', 'a', '2', 'g', 'e', 'n', 'd'})) {
            std::fprintf(stderr, "could not write the genomes\n");
            return 1;
        }
        fileSize = static_cast<double>(bytes.size());
        genes = static_cast<double>(genome.value()->geneCount());
    }

    ::malloc_trim(0);
    std::printf("this program's resident size when it starts the tool: %s\n",
                FormatBytes(OwnResidentSize()).c_str());

    struct Command {
        const char* name;
        double allowedPerFileByte; // times the file, besides 64 bytes a gene
    };
    std::vector<Figure> figures;
    for (const Command command : {Command{"copy", 1.25}, Command{"dump", 2}}) {
        auto arguments = [&](const QString& file) {
            std::vector<std::string> list{command.name, file.toStdString()};
            if (std::string(command.name) == "copy")
                list.insert(list.end(), {"-o", outFile.toStdString()});
            return list;
        };
        const double startup = MedianPeak(arguments(emptyFile));
        const double peak = MedianPeak(arguments(genomeFile));
        if (startup < 0 || peak < 0)
            return 1;
        const double limit = command.allowedPerFileByte + 64 * genes / fileSize;
        std::printf("peak resident size of helixwright-cli %s on a genome of %s (%.0f genes)\n",
                    command.name, FormatBytes(fileSize).c_str(), genes);
        std::printf("  %s, of which %s at start-up (an empty genome): %s for the genome\n",
                    FormatBytes(peak).c_str(), FormatBytes(startup).c_str(),
                    FormatBytes(peak - startup).c_str());
        std::printf("  allowed: %.2f x %s + 64 bytes x %.0f genes = %s\n",
                    command.allowedPerFileByte, FormatBytes(fileSize).c_str(), genes,
                    FormatBytes(limit * fileSize).c_str());
        figures.push_back(
            {std::string("peak resident size of ") + command.name + ", " + FormatBytes(fileSize),
             FormatBytes(peak - startup) + " beyond start-up (" + FormatBytes(startup) + ")",
             FormatBytes(fileSize) + " file", (peak - startup) / fileSize,
             QuickRun() ? Target::None : Target::AtMost, limit});
    }
    PrintFigures(figures);
    return 0;
}

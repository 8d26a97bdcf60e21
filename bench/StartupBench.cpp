// Start-up: the time from starting a program to its main window being shown, for the editor
// (startup-helixwright) and two baselines found next to this program: a bare QMainWindow
// (startup-bare) and one with a menu bar and a status bar line (startup-menu). They are started
// in turn, each run in a fresh process, and compared by their medians. Without QT_QPA_PLATFORM
// set they run on the offscreen platform; set it (under xvfb-run, say) to time them on a display
// server.
//
//   startup-bench [runs]    runs of each program, 20 by default, 2 in a quick run

#include "FigureTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

using namespace hw::bench;

namespace {

using Clock = std::chrono::steady_clock;

// Seconds from starting the program to its "shown" line, or nothing when it failed. What the
// program writes to its error output (the platform's notices) is shown only when it fails.
std::optional<double> TimeToShown(const QString& program)
{
    QProcess process;
    const Clock::time_point start = Clock::now();
    process.start(program, {});
    std::optional<double> shown;
    while (!shown && process.waitForReadyRead(30'000)) {
        if (process.readAllStandardOutput().contains("shown"))
            shown = std::chrono::duration<double>(Clock::now() - start).count();
    }
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0 || !shown) {
        process.kill();
        process.waitForFinished();
        std::fputs(process.readAllStandardError().constData(), stderr);
        return std::nullopt;
    }
    return shown;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int runs = arguments.size() > 1 ? arguments[1].toInt() : QuickRun() ? 2 : 20;
    if (runs < 1) {
        std::fprintf(stderr, "usage: startup-bench [runs]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const QDir here(QCoreApplication::applicationDirPath());
    enum { Bare, Menu, Editor, ProgramCount };
    const QString programs[ProgramCount] = {here.filePath(QStringLiteral("startup-bare")),
                                            here.filePath(QStringLiteral("startup-menu")),
                                            here.filePath(QStringLiteral("startup-helixwright"))};
    std::vector<double> times[ProgramCount];
    // One start of each first, not counted, so that all find their libraries in memory; then
    // rounds in which each starts once, each round beginning with the next program.
    for (int round = -1; round < runs; ++round) {
        for (int turn = 0; turn < ProgramCount; ++turn) {
            const int which = (round + 1 + turn) % ProgramCount;
            const auto seconds = TimeToShown(programs[which]);
            if (!seconds) {
                std::fprintf(stderr, "%s did not show its window and end\n",
                             qPrintable(programs[which]));
                return 1;
            }
            if (round >= 0)
                times[which].push_back(*seconds);
        }
    }

    std::printf("start-up to the main window shown, %d runs each, platform %s\n", runs,
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")));
    for (int which = 0; which < ProgramCount; ++which) {
        const auto [fastest, slowest] =
            std::minmax_element(times[which].begin(), times[which].end());
        std::printf("  %-20s median %s, fastest %s, slowest %s\n",
                    qPrintable(QFileInfo(programs[which]).fileName()),
                    FormatSeconds(Median(times[which])).c_str(), FormatSeconds(*fastest).c_str(),
                    FormatSeconds(*slowest).c_str());
    }
    const std::string platform = " (" + qEnvironmentVariable("QT_QPA_PLATFORM").toStdString() + ")";
    const double bare = Median(times[Bare]);
    const double menu = Median(times[Menu]);
    const double editor = Median(times[Editor]);
    PrintFigures({
        {"start-up to the main window shown" + platform, FormatSeconds(editor) + " editor",
         FormatSeconds(bare) + " bare QMainWindow", editor / bare, Target::AtMost, 1.5},
        {"start-up beside a window with a menu" + platform, FormatSeconds(editor) + " editor",
         FormatSeconds(menu) + " QMainWindow with a menu", editor / menu},
    });
    return 0;
}

#pragma once

#include <string>
#include <vector>

// The figures of the benchmark suite. Each is a measurement beside a baseline taken in the same
// run on the same machine, so that their ratio holds still while the machine's load moves both.
// Every benchmark program ends by printing its figures as rows of one Markdown table, which
// tools/bench.sh gathers into the summary of a run.
namespace hw::bench {

enum class Target {
    None,    // shown for reference
    AtLeast, // the ratio must reach the limit
    AtMost,  // the ratio must stay within the limit
};

struct Figure {
    std::string name;     // "loading, 64 MiB"
    std::string measured; // "70.1 ms LoadGenomeFile"
    std::string baseline; // "39.4 ms memmem scan"
    double ratio = 0;
    Target target = Target::None;
    double limit = 0;
};

bool Meets(const Figure& figure);

// The table's header and one row per figure, on standard output.
void PrintFigures(const std::vector<Figure>& figures);

// The middle value, or the mean of the two middle ones; at least one value.
double Median(std::vector<double> values);

// "39.4 ms", "812 us", "1.20 s".
std::string FormatSeconds(double seconds);
// "64.0 MiB", "812 KiB".
std::string FormatBytes(double bytes);

// True when the environment variable HW_BENCH_QUICK is set: the small sizes only, for the quick
// pass that keeps the benchmarks building and running.
bool QuickRun();

} // namespace hw::bench

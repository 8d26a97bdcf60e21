#pragma once

#include "FigureTable.h"

#include <string>
#include <vector>

// Runs the Google Benchmark benchmarks of a program and prints its figures, each made from two
// benchmarks of the run: their medians when the run has repetitions, their one result otherwise.
// A benchmark reported in real time (UseRealTime) is compared by real time, any other by
// processor time.
namespace hw::bench {

enum class Compare {
    Speed, // ratio = baseline time / measured time: the fraction of the baseline's speed
    Time,  // ratio = measured time / baseline time
};

struct BenchmarkFigure {
    std::string name;
    std::string measuredLabel;
    std::string measuredBenchmark; // "BM_LoadGenomeFile/KiB:65536", without any "/real_time"
    std::string baselineLabel;
    std::string baselineBenchmark;
    Compare compare = Compare::Speed;
    Target target = Target::None;
    double limit = 0;
};

// Runs the benchmarks the command line chooses, then prints every figure whose two benchmarks
// ran. Returns non-zero when the command line is wrong or a benchmark reported an error.
int RunBenchmarks(int argc, char** argv, const std::vector<BenchmarkFigure>& figures);

} // namespace hw::bench

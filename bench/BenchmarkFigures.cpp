/*
 * Runs the Google Benchmark benchmarks chosen on the command line through a reporter that prints
 * the usual console table and also keeps each run's time in seconds, keyed by benchmark name and
 * arguments. Once every benchmark has run, each figure looks up its measured and baseline
 * benchmarks. It takes the median aggregate when the run had repetitions, and otherwise the median
 * of the single results. A figure is left out when either time is missing or not positive, and the
 * rest print as one table.
 */
#include "BenchmarkFigures.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <optional>
#include <unistd.h>

namespace hw::bench {
namespace {

std::string Key(const benchmark::BenchmarkName& name)
{
    // The key leaves out the time type, so a UseRealTime benchmark is found under the same name
    // the figures give, e.g. "BM_LoadGenomeFile/KiB:65536".
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

// The console output as usual, and the time of every benchmark in seconds kept for the figures.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only, so that saved output reads as plain text.
    FigureReporter() : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_ColorTabular : OO_Tabular)
    {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // An errored run has no usable time, but it still makes the program's exit status
            // non-zero.
            if (run.error_occurred) {
                m_failed = true;
                continue;
            }
            const bool realTime = run.run_name.time_type == "real_time";
            // The adjusted time is per iteration in the run's time unit; dividing by the unit's
            // multiplier gives seconds, e.g. 70.1 in milliseconds / 1e3 = 0.0701.
            const double seconds =
                (realTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) /
                benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate) {
                // Only the median aggregate is kept; mean, standard deviation and any other
                // aggregates are dropped.
                if (run.aggregate_name == "median")
                    m_medians[Key(run.run_name)] = seconds;
            } else {
                m_samples[Key(run.run_name)].push_back(seconds);
            }
        }
    }

    bool failed() const { return m_failed; }

    std::optional<double> seconds(const std::string& benchmark) const
    {
        if (const auto median = m_medians.find(benchmark); median != m_medians.end())
            return median->second;
        if (const auto samples = m_samples.find(benchmark); samples != m_samples.end())
            return Median(samples->second);
        return std::nullopt;
    }

private:
    std::map<std::string, double> m_medians;
    std::map<std::string, std::vector<double>> m_samples;
    bool m_failed = false;
};

} // namespace

int RunBenchmarks(int argc, char** argv, const std::vector<BenchmarkFigure>& figures)
{
    benchmark::Initialize(&argc, argv);
    // Exit status 2 separates a wrong command line from a failed benchmark (1).
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::vector<Figure> table;
    for (const BenchmarkFigure& figure : figures) {
        const auto measured = reporter.seconds(figure.measuredBenchmark);
        const auto baseline = reporter.seconds(figure.baselineBenchmark);
        // A zero time would make one of the two ratios divide by zero.
        if (!measured || !baseline || *measured <= 0 || *baseline <= 0)
            continue;
        table.push_back(
            {figure.name, FormatSeconds(*measured) + " " + figure.measuredLabel,
             FormatSeconds(*baseline) + " " + figure.baselineLabel,
             figure.compare == Compare::Speed ? *baseline / *measured : *measured / *baseline,
             figure.target, figure.limit});
    }
    if (!table.empty())
        PrintFigures(table);
    return reporter.failed() ? 1 : 0;
}

} // namespace hw::bench

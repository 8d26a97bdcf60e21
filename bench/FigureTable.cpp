/*
 * Prints figures as rows of a Markdown table, each row's "met" column judged by Meets from the
 * ratio, target and limit. Times and sizes are shortened to three significant digits, choosing the
 * unit by magnitude.
 */
#include "FigureTable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace hw::bench {
namespace {

// Three significant digits are as many as a shared machine gives.
std::string ThreeDigits(double value, const char* unit)
{
    char text[32];
    // The decimals shrink as the value grows: 812.3 gives "812", 39.43 gives "39.4", 1.2 gives
    // "1.20".
    const char* format = value >= 100 ? "%.0f %s" : value >= 10 ? "%.1f %s" : "%.2f %s";
    std::snprintf(text, sizeof text, format, value, unit);
    return text;
}

std::string TargetText(const Figure& figure)
{
    char text[32];
    switch (figure.target) {
    case Target::None:
        return "-";
    case Target::AtLeast:
        // %.3g drops trailing zeros, so a limit of 0.5 prints as ">= 0.5" and 1.5 as ">= 1.5".
        std::snprintf(text, sizeof text, ">= %.3g", figure.limit);
        return text;
    case Target::AtMost:
        std::snprintf(text, sizeof text, "<= %.3g", figure.limit);
        return text;
    }
    return "-";
}

} // namespace

bool Meets(const Figure& figure)
{
    switch (figure.target) {
    case Target::None:
        return true;
    case Target::AtLeast:
        return figure.ratio >= figure.limit;
    case Target::AtMost:
        return figure.ratio <= figure.limit;
    }
    // Reached only by a Target value outside the enumerators, which then never meets.
    return false;
}

void PrintFigures(const std::vector<Figure>& figures)
{
    std::printf("\n| figure | measured | baseline | ratio | target | met |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Figure& figure : figures) {
        // A figure without a target shows "-" rather than "yes", though Meets would return true
        // for it.
        const char* met = figure.target == Target::None ? "-" : Meets(figure) ? "yes" : "no";
        std::printf("| %s | %s | %s | %.2f | %s | %s |\n", figure.name.c_str(),
                    figure.measured.c_str(), figure.baseline.c_str(), figure.ratio,
                    TargetText(figure).c_str(), met);
    }
    std::fflush(stdout);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // Example: {4, 1, 3, 2} sorts to {1, 2, 3, 4}; middle is 2, giving (2 + 3) / 2 = 2.5. Callers
    // must pass at least one value.
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string FormatSeconds(double seconds)
{
    // 0.000812 s is below 1e-3 and gives "812 us"; 0.0394 s gives "39.4 ms".
    if (seconds < 1e-3)
        return ThreeDigits(seconds * 1e6, "us");
    if (seconds < 1)
        return ThreeDigits(seconds * 1e3, "ms");
    return ThreeDigits(seconds, "s");
}

std::string FormatBytes(double bytes)
{
    // Below 1 MiB the size is in KiB, e.g. 831488 bytes gives "812 KiB".
    if (bytes < 1 << 20)
        return ThreeDigits(bytes / 1024, "KiB");
    return ThreeDigits(bytes / (1 << 20), "MiB");
}

bool QuickRun()
{
    // Only presence counts: the variable set to an empty value still makes a quick run.
    return std::getenv("HW_BENCH_QUICK") != nullptr;
}

} // namespace hw::bench

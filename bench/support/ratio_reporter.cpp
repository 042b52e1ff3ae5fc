/*
 * Collects each benchmark's time while the normal console report is printed, then divides the
 * collected times when the run ends. ReportRuns fills the two maps under the benchmark's name, and
 * Finalize only reads them.
 */
#include "ratio_reporter.h"

#include <optional>
#include <ostream>
#include <utility>

namespace bench {

RatioReporter::RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& reports)
{
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        if (run.error_occurred) continue;
        const std::string name = run.run_name.str();
        if (run.run_type == Run::RT_Aggregate) {
            // Aggregates share the run name of their repetitions, so median and single results
            // need separate maps; other aggregates are ignored.
            if (run.aggregate_name == "median") medians_[name] = run.GetAdjustedRealTime();
        } else {
            singles_[name] = run.GetAdjustedRealTime();
        }
    }
}

void RatioReporter::Finalize()
{
    const auto time_of = [this](const std::string& name) -> std::optional<double> {
        // Medians are looked up first, because with repetitions the other map holds just the last
        // one reported.
        if (auto found = medians_.find(name); found != medians_.end()) return found->second;
        if (auto found = singles_.find(name); found != singles_.end()) return found->second;
        return std::nullopt;
    };
    std::ostream& out = GetOutputStream();
    bool heading = false;
    for (const Ratio& ratio : ratios_) {
        const std::optional<double> numerator = time_of(ratio.numerator);
        const std::optional<double> denominator = time_of(ratio.denominator);
        // Besides missing results, this keeps a zero time from becoming a divisor. Both times must
        // be in the same unit for the quotient to mean anything.
        if (!numerator || !denominator || *denominator <= 0) continue;
        if (!heading) {
            out << "\nRatios (real time, medians when repeated):\n";
            heading = true;
        }
        out << "  " << ratio.label << ": " << *numerator / *denominator << "\n";
    }
    ConsoleReporter::Finalize();
}

void RunWithRatios(std::vector<Ratio> ratios)
{
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

}  // namespace bench

// RatioReporter: the console report, followed by the ratios of benchmarks measured in the same run.
//
// A ratio divides one benchmark's real time by another's: their medians when the run has
// repetitions, else their single runs. A ratio whose benchmarks did not both run (filtered out,
// or skipped with an error) is left out.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

struct Ratio {
    std::string label;
    std::string numerator;    // a benchmark's full name, such as "BM_MonitoringTick/station_type:1"
    std::string denominator;  // the baseline's full name
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Ratio> ratios);

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> medians_;
    std::map<std::string, double> singles_;
};

// Runs the benchmarks that the command line selects with a RatioReporter on the console.
void RunWithRatios(std::vector<Ratio> ratios);

}  // namespace bench

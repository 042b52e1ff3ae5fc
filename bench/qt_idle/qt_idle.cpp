// How much processor time the Network test dialog costs on the Qt driver while it monitors,
// beside a bare Qt program with as many widgets that recolours 66 labels once a second.
//
//     qt_idle [rounds] [seconds]
//
// Our window is nettest-host on its built-in simulated network, run as a person runs it, with
// the Qt driver. Each round runs it and then the bare program in a child process, and reads the
// child's processor time (all its threads, from the scheduler's account) 2 seconds after its
// start, once it is built and shown, and again `seconds` later (default 8); the difference per
// second is its cost of running. Prints each round, the medians of `rounds` rounds (default 3)
// and the ratio of our window's median to the bare program's. Needs a display, or
// QT_QPA_PLATFORM=offscreen.
//
//     qt_idle --bare seconds
//
// runs the bare program alone.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <qtdriver/qt_driver.h>

#include "child_run.h"
#include "windows.h"

namespace {

constexpr int kDefaultRounds = 3;
constexpr int kDefaultSeconds = 8;
constexpr int kSettleSeconds = 2;  // start-up, before the measured part
constexpr int kCloseSeconds = 2;   // after it, before the child closes by itself

// Processor milliseconds per second of the child's running, between its settling and its close;
// negative when it did not run to the end.
double RunningCost(const std::string& program, const std::vector<std::string>& arguments, int seconds)
{
    bench::RunningChild child(program, arguments);
    std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));
    const double start = child.ProcessorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double end = child.ProcessorSeconds();
    if (!child.Wait() || start < 0 || end < start) return -1;
    return (end - start) * 1e3 / seconds;
}

int Usage(const char* self)
{
    std::fprintf(stderr, "usage: %s [rounds] [seconds] | --bare seconds\n", self);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!platform::QtDisplayAvailable()) {
        std::fprintf(stderr, "no display: set DISPLAY or QT_QPA_PLATFORM=offscreen\n");
        return 2;
    }
    if (argc == 3 && std::strcmp(argv[1], "--bare") == 0) {
        const int seconds = std::atoi(argv[2]);
        if (seconds < 1) return Usage(argv[0]);
        int bare_argc = 1;
        return bench::RunBareWindow(bare_argc, argv, seconds);
    }
    const int rounds = argc > 1 ? std::atoi(argv[1]) : kDefaultRounds;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : kDefaultSeconds;
    if (argc > 3 || rounds < 1 || seconds < 1) return Usage(argv[0]);

    const std::string lifetime = std::to_string(kSettleSeconds + seconds + kCloseSeconds);
    std::vector<double> our_costs;
    std::vector<double> bare_costs;
    for (int round = 1; round <= rounds; ++round) {
        our_costs.push_back(
            RunningCost(BENCH_NETTEST_HOST_PATH, {"--driver", "qt", "--time-limit", lifetime}, seconds));
        bare_costs.push_back(RunningCost(argv[0], {"--bare", lifetime}, seconds));
        std::printf("round %d: our window %.3f ms/s, bare Qt %.3f ms/s\n", round, our_costs.back(),
                    bare_costs.back());
        std::fflush(stdout);
        if (our_costs.back() < 0 || bare_costs.back() < 0) {
            std::fprintf(stderr, "a run did not succeed\n");
            return 1;
        }
    }
    const double our_median = bench::Median(our_costs);
    const double bare_median = bench::Median(bare_costs);
    std::printf("median: our window %.3f ms/s, bare Qt %.3f ms/s\nratio our window / bare Qt: %.3f\n",
                our_median, bare_median, bare_median > 0 ? our_median / bare_median : 0.0);
    return 0;
}

// How long a headless nettest-host run that closes at once takes, beside a trivial program.
//
//     host_startup [rounds]
//
// Each round (default 21) runs nettest-host on the headless driver with an operator script that
// closes the dialog at once, then the trivial program, each as a child process, and takes the
// wall time of each from its start to its end. Prints the medians and the ratio of the host's to
// the trivial program's.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "child_run.h"

namespace {

constexpr int kDefaultRounds = 21;

// The operator script of the host's run, in a file of this process, removed at the end.
class CloseScript {
public:
    CloseScript() : path_("/tmp/host_startup_" + std::to_string(getpid()) + ".script")
    {
        std::ofstream(path_) << "close\n";
    }
    ~CloseScript() { std::remove(path_.c_str()); }
    CloseScript(const CloseScript&) = delete;
    CloseScript& operator=(const CloseScript&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : kDefaultRounds;
    if (argc > 2 || rounds < 1) {
        std::fprintf(stderr, "usage: %s [rounds]\n", argv[0]);
        return 2;
    }
    const CloseScript script;
    const std::vector<std::string> host_arguments{"--driver", "headless", "--view",
                                                  "none",     "--script", script.path()};
    std::vector<double> host;
    std::vector<double> trivial;
    for (int round = 0; round < rounds; ++round) {
        const bench::ChildCost host_run = bench::RunChild(BENCH_NETTEST_HOST_PATH, host_arguments);
        const bench::ChildCost trivial_run = bench::RunChild(BENCH_TRIVIAL_PROGRAM_PATH, {});
        if (!host_run.succeeded || !trivial_run.succeeded) {
            std::fprintf(stderr, "a run did not succeed (nettest-host %s)\n",
                         host_run.succeeded ? "ran" : "failed");
            return 1;
        }
        host.push_back(host_run.wall_seconds);
        trivial.push_back(trivial_run.wall_seconds);
    }
    const double host_median = bench::Median(host);
    const double trivial_median = bench::Median(trivial);
    std::printf(
        "%d rounds, medians: nettest-host (headless, closes at once) %.3f ms, trivial program %.3f ms\n",
        rounds, host_median * 1e3, trivial_median * 1e3);
    std::printf("ratio nettest-host / trivial program: %.2f\n", host_median / trivial_median);
    return 0;
}

// Running another program as a child process and measuring what it cost: the wall time from the
// start to its end, and the processor time (user and system) it used, from the kernel's account;
// or, while it runs, the processor time it has used so far.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct ChildCost {
    double wall_seconds = 0;
    double processor_seconds = 0;
    bool succeeded = false;  // it ran and ended with exit status 0
};

// Runs `program` with `arguments` (the environment is this process's), its output discarded
// unless `keep_output`.
ChildCost RunChild(const std::string& program, const std::vector<std::string>& arguments,
                   bool keep_output = false);

// A child that runs while its parent looks on; it is waited for when the object goes.
class RunningChild {
public:
    RunningChild(const std::string& program, const std::vector<std::string>& arguments);
    ~RunningChild();
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    // Seconds of processor time that all threads of the child have used so far (the scheduler's
    // account, in nanoseconds); negative when the child is not running.
    double ProcessorSeconds() const;
    // Waits for the child to end; answers whether it ended with exit status 0.
    bool Wait();

private:
    int pid_ = -1;
};

double Median(std::vector<double> values);

}  // namespace bench

/*
 * Starts programs with fork and execv and reads their processor time in two ways. RunChild blocks
 * until the end and takes the totals that come with the exit status, while RunningChild keeps the
 * process id and samples /proc until Wait collects the child.
 */
#include "child_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace bench {
namespace {

double Seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Runs in the forked process and does not return: execv replaces the process, or it exits with
// 127, which the parent sees as a failure.
[[noreturn]] void BecomeChild(const std::string& program, const std::vector<std::string>& arguments,
                              bool keep_output)
{
    if (!keep_output) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
    }
    std::vector<char*> argv;
    // By convention the first argument is the program itself, and execv needs a null pointer at
    // the end.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Unlike exit, _exit does not flush stream buffers copied from the parent, whose pending
    // output could otherwise appear twice.
    _exit(127);
}

}  // namespace

ChildCost RunChild(const std::string& program, const std::vector<std::string>& arguments, bool keep_output)
{
    ChildCost cost;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return cost;
    if (child == 0) BecomeChild(program, arguments, keep_output);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so earlier children do not add to it.
    if (wait4(child, &status, 0, &usage) != child) return cost;
    cost.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cost.processor_seconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    cost.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return cost;
}

RunningChild::RunningChild(const std::string& program, const std::vector<std::string>& arguments)
{
    // A failed fork leaves -1 here, which the other methods treat as no child.
    pid_ = fork();
    if (pid_ == 0) BecomeChild(program, arguments, false);
}

RunningChild::~RunningChild()
{
    Wait();
}

double RunningChild::ProcessorSeconds() const
{
    if (pid_ <= 0) return -1;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
    double nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double on_cpu = 0;
        // The first number in schedstat is the thread's time on the processor in nanoseconds.
        if (schedstat >> on_cpu) nanoseconds += on_cpu;
    }
    return error ? -1 : nanoseconds / 1e9;
}

bool RunningChild::Wait()
{
    if (pid_ <= 0) return false;
    int status = 0;
    const bool waited = waitpid(pid_, &status, 0) == pid_;
    // Forgetting the id makes a later Wait, such as the destructor's, return at once and not touch
    // an id the system may have reused.
    pid_ = -1;
    return waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Sorted 1, 2, 3, 4 gives middle 2 and the median (2 + 3) / 2 = 2.5; 1, 2, 3 gives middle 1
    // and the median 2.
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace bench

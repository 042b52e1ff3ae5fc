// A program run as a child process for an end-to-end test, with its own environment, its output
// caught, and ended (SIGTERM, then waited for) if the test leaves it running.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct ChildOptions {
    std::map<std::string, std::string> set_environment;
    std::vector<std::string> unset_environment;
    std::optional<std::string> output_file;  // stdout and stderr go here; else to a pipe that Output() reads
    int pass_fd = -1;                        // a descriptor of ours that the child gets as descriptor 3
};

class ChildProcess {
public:
    // Throws std::runtime_error naming the program when it cannot be started.
    ChildProcess(const std::vector<std::string>& arguments, const ChildOptions& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Waits for the end; answers the wait status (see waitpid). Reading Output() first avoids a
    // child blocked on a full pipe.
    int Wait();
    // Everything the child wrote to its pipe until it closed it.
    std::string Output();
    // Records the wait status of the child, which someone else has waited for (FirstToEnd).
    void Ended(int status);
    bool running() const { return !status_; }

private:
    pid_t pid_ = -1;
    int output_fd_ = -1;
    std::optional<int> status_;
};

// The first of the children to end, waiting for it; its status is recorded in it.
ChildProcess& FirstToEnd(const std::vector<ChildProcess*>& children);

// Runs a program to its end and answers its exit code and output.
struct ToolResult {
    int exit_code = -1;
    std::string output;
};
ToolResult RunTool(const std::vector<std::string>& arguments, const ChildOptions& options);

bool OnPath(const std::string& program);

}  // namespace e2e

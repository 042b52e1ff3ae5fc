/*
 * Starts external programs with posix_spawnp, collects what they print and reaps them. The
 * constructor prepares descriptors, arguments and environment; output goes to a file or into a
 * pipe that Output reads. A child's raw wait status is stored by Wait or, through Ended, by
 * FirstToEnd, since the system hands it out only once. With a pipe, read Output to its end before
 * calling Wait, as RunTool does: a child blocked on a full pipe would never end.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace e2e {

namespace {

std::vector<std::string> ChildEnvironment(const ChildOptions& options)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        const bool unset = std::find(options.unset_environment.begin(), options.unset_environment.end(),
                                     name) != options.unset_environment.end();
        // A name that is to be set is left out here and added below, so the child gets a single
        // entry for it. A name in both options ends up set.
        if (!unset && options.set_environment.count(name) == 0) entries.push_back(text);
    }
    for (const auto& [name, value] : options.set_environment) entries.push_back(name + '=' += value);
    return entries;
}

// The pointers lead into texts, which must stay alive and unchanged until the spawn returns. The
// closing null marks the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const ChildOptions& options)
{
    FileActions actions;
    int pipe_fds[2] = {-1, -1};
    if (options.output_file) {
        posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, options.output_file->c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    } else {
        if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_adddup2(actions.get(), pipe_fds[1], STDOUT_FILENO);
    }
    // Must follow the setup of standard output, which it copies. The pipe's own ends close on
    // exec, but copies made by dup2 stay open.
    posix_spawn_file_actions_adddup2(actions.get(), STDOUT_FILENO, STDERR_FILENO);
    if (options.pass_fd >= 0) posix_spawn_file_actions_adddup2(actions.get(), options.pass_fd, 3);

    std::vector<std::string> argument_texts = arguments;
    std::vector<std::string> environment_texts = ChildEnvironment(options);
    const int failed = posix_spawnp(&pid_, argument_texts.front().c_str(), actions.get(), nullptr,
                                    Pointers(argument_texts).data(), Pointers(environment_texts).data());
    // If the parent kept the write end, Output would never see the end of the pipe.
    if (pipe_fds[1] >= 0) close(pipe_fds[1]);
    output_fd_ = pipe_fds[0];
    if (failed != 0) {
        // The destructor does not run when the constructor throws, so the read end is closed here.
        if (output_fd_ >= 0) close(output_fd_);
        throw std::runtime_error("cannot start " + arguments.front() + ": " + std::strerror(failed));
    }
}

ChildProcess::~ChildProcess()
{
    if (running()) {
        kill(pid_, SIGTERM);
        Wait();
    }
    if (output_fd_ >= 0) close(output_fd_);
}

int ChildProcess::Wait()
{
    while (!status_) {
        int status = 0;
        if (waitpid(pid_, &status, 0) == pid_) {
            status_ = status;
        } else if (errno != EINTR) {
            // Any other error, such as no such child, is stored as -1 so that the loop ends.
            status_ = -1;
        }
    }
    return *status_;
}

std::string ChildProcess::Output()
{
    std::string output;
    if (output_fd_ < 0) return output;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(output_fd_, buffer, sizeof buffer);
        if (count > 0) {
            output.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            break;
        }
    }
    return output;
}

void ChildProcess::Ended(int status)
{
    status_ = status;
}

ChildProcess& FirstToEnd(const std::vector<ChildProcess*>& children)
{
    for (;;) {
        for (ChildProcess* child : children) {
            if (!child->running()) return *child;
        }
        int status = 0;
        // Reaps any child of this process, and a status that matches none in the list is dropped,
        // so the list must hold each child whose status is still needed. On an interruption ended
        // is -1, matches nothing, and the loop waits again.
        const pid_t ended = waitpid(-1, &status, 0);
        if (ended < 0 && errno != EINTR) throw std::runtime_error("no child process is left to wait for");
        for (ChildProcess* child : children) {
            if (child->pid() == ended) child->Ended(status);
        }
    }
}

ToolResult RunTool(const std::vector<std::string>& arguments, const ChildOptions& options)
{
    ChildProcess tool(arguments, options);
    ToolResult result;
    result.output = tool.Output();
    const int status = tool.Wait();
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool OnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    const std::string folders = path;
    for (std::size_t start = 0; start <= folders.size();) {
        // With /bin:/usr/bin the folders span 0 to 4 and 5 to 13; start then becomes 14, past the
        // size of 13, and the loop ends.
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace e2e

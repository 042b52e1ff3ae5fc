/*
 * Checks the files that the options and the script name, and throws OptionsError at the first
 * output that is also an input or cannot be written. Each path travels with the option or script
 * line that named it, so that the message can point there. No file is opened or created: the
 * checks look at paths, file status and permissions.
 */
#include "hostapp/run_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "sim/input_file.h"
#include "sim/printable.h"

namespace hostapp {
namespace {

namespace fs = std::filesystem;

struct NamedFile {
    std::string what;  // the option or the script line that names it
    std::string path;
};

std::vector<NamedFile> Inputs(const HostOptions& options)
{
    std::vector<NamedFile> inputs;
    // Standard input has no path to compare with an output, so it is left out.
    if (!options.scenario_path.empty() && options.scenario_path != sim::kStandardInputName)
        inputs.push_back({"--scenario", options.scenario_path});
    if (!options.script_path.empty() && options.script_path != sim::kStandardInputName)
        inputs.push_back({"--script", options.script_path});
    return inputs;
}

std::vector<NamedFile> Outputs(const HostOptions& options, const std::vector<ScriptCommand>& script)
{
    std::vector<NamedFile> outputs;
    // The trace must go in first: CheckRunFiles looks for it at outputs[0].
    if (!options.trace_path.empty()) outputs.push_back({"--trace", options.trace_path});
    // With a script, the --screenshot file counts only through the screenshot commands that carry
    // it in their text.
    if (!options.screenshot_path.empty() && options.script_path.empty())
        outputs.push_back({"--screenshot", options.screenshot_path});
    for (const ScriptCommand& command : script) {
        if (command.kind == ScriptCommand::Kind::Screenshot) {
            outputs.push_back(
                {sim::InputName(options.script_path) + ":" + std::to_string(command.line) + ": screenshot",
                 command.text});
        }
    }
    return outputs;
}

[[noreturn]] void Refuse(const NamedFile& file, const std::string& problem)
{
    throw OptionsError(file.what + ": " + sim::Printable(file.path) + " " + problem);
}

bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    // This matches two links to one file, but needs the file to exist. Otherwise the resolved
    // paths decide: /tmp/x/../a.png and /tmp/a.png are the same. A path that cannot be resolved
    // counts as different.
    if (fs::equivalent(a, b, error)) return true;
    const fs::path first = fs::weakly_canonical(a, error);
    if (error) return false;
    const fs::path second = fs::weakly_canonical(b, error);
    return !error && first == second;
}

void CheckWritable(const NamedFile& output)
{
    struct stat status {};
    if (::stat(output.path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) Refuse(output, "is a folder");
        // Opening a FIFO to write waits for a reader that may never come.
        if (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)) Refuse(output, "is a FIFO or a socket");
        if (::access(output.path.c_str(), W_OK) != 0) Refuse(output, "cannot be written");
        return;
    }
    // A file that is not there yet has to be created, so its folder must exist and be writable.
    fs::path folder = fs::path(output.path).parent_path();
    // A bare name such as run.txt has an empty parent path and goes into the current folder.
    if (folder.empty()) folder = ".";
    std::error_code error;
    if (!fs::is_directory(folder, error)) Refuse(output, "is in a folder that does not exist");
    if (::access(folder.c_str(), W_OK) != 0) Refuse(output, "is in a folder that cannot be written");
}

}  // namespace

void CheckRunFiles(const HostOptions& options, const std::vector<ScriptCommand>& script)
{
    const std::vector<NamedFile> inputs = Inputs(options);
    const std::vector<NamedFile> outputs = Outputs(options, script);
    for (const NamedFile& output : outputs) {
        for (const NamedFile& input : inputs) {
            if (SameFile(output.path, input.path))
                Refuse(output, "is the file of " + input.what + ", an input");
        }
        CheckWritable(output);
    }
    // The trace is written all through the run; a picture into the same file would break it.
    for (std::size_t index = 1; index < outputs.size(); ++index) {
        if (outputs[0].what == "--trace" && SameFile(outputs[0].path, outputs[index].path))
            Refuse(outputs[index], "is the file of --trace");
    }
}

}  // namespace hostapp

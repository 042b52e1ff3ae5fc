// nettest-host end to end: the built program, run as a host developer runs it, with an operator
// script on virtual time, checked against what it prints and against its call trace.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int exit_status = -1;
    std::string output;  // stdout and stderr
};

// `standard_output`: a file to send standard output to instead; the outcome then holds stderr only.
Outcome RunHost(const std::string& arguments, const std::string& standard_output = "")
{
    // The shell applies redirections from left to right: standard error joins the pipe first, and
    // only then does standard output move to the file. The other order would send both to the
    // file. As a shell parses the line, the arguments may hold quotes and an input redirection,
    // which some tests use.
    const std::string command = std::string(NETTEST_HOST) + " --driver headless " + arguments + " 2>&1" +
                                (standard_output.empty() ? "" : " >" + standard_output);
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    char buffer[4096];
    // Reads to the end of the pipe before pclose closes it; a host still writing would otherwise
    // lose output and meet a broken pipe.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        outcome.output.append(buffer, read);
    const int status = pclose(pipe);
    outcome.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string File(const char* name)
{
    return std::string(E2E_FILES) + "/" + name;
}

// Scripts, folders and traces all take their paths here. The process id keeps test programs
// running side by side apart, but within one process two files in use at once need different
// names. Process 1234 and "barred" give nettest-e2e-1234-barred.jsonl.
std::string TracePath(const char* name)
{
    return (std::filesystem::temp_directory_path() /
            ("nettest-e2e-" + std::to_string(::getpid()) + "-" + name + ".jsonl"))
        .string();
}

// Parses one JSON value per line, in file order. A file that cannot be opened gives an empty list,
// so the callers check for that before they use back(); a line that is not JSON throws and fails
// the test.
std::vector<nlohmann::json> ReadTrace(const std::string& path)
{
    std::vector<nlohmann::json> calls;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) calls.push_back(nlohmann::json::parse(line));
    return calls;
}

TEST(NettestHost, OperatorStopsAStationAndSeesItsIndicatorTurnRed)
{
    const std::string trace_path = TracePath("stop-station");
    const Outcome outcome = RunHost("--script " + File("stop_station.txt") + " --trace " + trace_path);
    ASSERT_EQ(outcome.exit_status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("Station 5: red"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("End code: 2 (IDCANCEL)"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("Current module: index 0 (Module 1)"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("refused to start"), std::string::npos) << outcome.output;

    // The trace: the link stop went to the host for station 5, and the snapshots show station 5
    // linking before it took effect and stopped after.
    const std::vector<nlohmann::json> calls = ReadTrace(trace_path);
    ASSERT_FALSE(calls.empty());
    // Ends at the first link test request, or at calls.size() if there is none, which the
    // assertion catches before exec serves as an index.
    std::size_t exec = 0;
    while (exec < calls.size() && calls[exec]["op"] != "ExecNetTest") ++exec;
    ASSERT_LT(exec, calls.size()) << "no ExecNetTest in the trace";
    EXPECT_EQ(calls[exec]["args"], nlohmann::json::parse(R"({"targetKind":1,"targetNo":5,"operation":1})"));
    EXPECT_EQ(calls[exec]["answer"], 0);
    EXPECT_EQ(calls[exec]["answerText"], "success");
    EXPECT_EQ(calls[exec]["unit"], 0) << "the module the test acts on";
    const int requested_at = calls[exec]["t"];

    bool linking_before = false;
    // Empty until a snapshot after the request shows the station stopped, so snapshots taken while
    // the stop is under way may still show the old state.
    std::optional<int> stopped_at;
    for (std::size_t index = 0; index < calls.size(); ++index) {
        // Failed reads are passed over before "stations" is looked up: calls is const, and a const
        // lookup in a JSON object needs the key to be there.
        if (calls[index]["op"] != "ReadMonitorData" || calls[index]["answer"] != 0) continue;
        // Stations count from 1 and the array from 0, so index 4 is station 5. A state of 0 is
        // linking, 1 is stopped.
        const int state = calls[index]["stations"][4];
        if (index < exec) linking_before |= state == 0;
        if (index > exec && state == 1 && !stopped_at) stopped_at = calls[index]["t"].get<int>();
        // From the first stopped snapshot on, each later successful read must show 1 as well, so a
        // station that falls back to linking fails the test.
        if (index > exec && stopped_at) {
            EXPECT_EQ(state, 1) << "station 5 at " << calls[index]["t"];
        }
    }
    EXPECT_TRUE(linking_before);
    ASSERT_TRUE(stopped_at) << "no snapshot shows station 5 stopped";
    // A stop requested at 2000 must not show before 3500. This is a lower bound only, since the
    // next snapshot may come some time after the change.
    EXPECT_GE(*stopped_at, requested_at + 1500) << "the link delay";
    EXPECT_EQ(calls.back()["op"], "MonitorStop") << "closing while monitoring stops it through the host";
    std::filesystem::remove(trace_path);
}

// The operator script that host/README.md shows, as the build extracted it from there.
TEST(NettestHost, TheReadmesOperatorScriptRunsAsWritten)
{
    const Outcome outcome = RunHost("--script " + std::string(README_SCRIPT));
    ASSERT_EQ(outcome.exit_status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("Station 5: red"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("End code: 2 (IDCANCEL)"), std::string::npos) << outcome.output;
}

TEST(NettestHost, FailedExpectationFailsTheRunWithItsLine)
{
    const Outcome outcome = RunHost("--variant --script " + File("variant.txt"));
    EXPECT_EQ(outcome.exit_status, 1) << outcome.output;
    EXPECT_EQ(outcome.output.find("variant.txt line 2"), std::string::npos) << "the first expectation holds";
    EXPECT_NE(
        outcome.output.find("script line 3 (expect text 1291 No such station type): expected, but it shows "
                            "\"Control station\""),
        std::string::npos)
        << outcome.output;
}

TEST(NettestHost, BarredNetworkRefusesTheDialogBeforeItOpens)
{
    const std::string trace_path = TracePath("barred");
    const Outcome outcome = RunHost("--scenario " + std::string(PROJECT_SCENARIOS) +
                                    "/barred.json --view none --trace " + trace_path);
    EXPECT_EQ(outcome.exit_status, 3) << outcome.output;
    EXPECT_NE(outcome.output.find("End code: 2 (IDCANCEL)"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("The dialog refused to start: it ended before its window was shown (the "
                                  "scenario bars the test)."),
              std::string::npos)
        << outcome.output;
    EXPECT_EQ(outcome.output.find("Current module"), std::string::npos) << "no module was worked on";
    const std::vector<nlohmann::json> calls = ReadTrace(trace_path);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back()["op"], "IsNetTestBarred");
    EXPECT_EQ(calls.back()["answer"], 1);
    // Only these two questions may reach the host before the refusal; a call that starts
    // monitoring, for instance, would mean the dialog went on past the bar.
    for (const nlohmann::json& call : calls) {
        EXPECT_TRUE(call["op"] == "IsWideGroupRange" || call["op"] == "IsNetTestBarred")
            << "asked " << call["op"];
    }
    std::filesystem::remove(trace_path);
}

TEST(NettestHost, RefusesBadInputBeforeAnythingRuns)
{
    const std::string scenario = File("bad_scenario.json");
    // Each case pairs arguments with a piece of the message they must bring. The scenario given as
    // a script is refused at its first line, where the opening brace is read as a command.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--scenario " + scenario,
         scenario +
             ": at /modules/0/stations/0/number: station 20 is beyond the module's station total (16)"},
        {"--scenario /nonexistent.json", "/nonexistent.json: at the file: cannot be opened"},
        {"--script " + scenario, scenario + ":1: unknown command \"{\""},
        {"--unit 9", "--unit needs a module index from 0 to 3, not \"9\""},
        {"--scenario " + std::string(E2E_FILES), std::string(E2E_FILES) + ": at the file: is a folder"},
        {"--script " + std::string(E2E_FILES), std::string(E2E_FILES) + ": is a folder"},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome = RunHost(arguments);
        // Status 2 is for input refused before the run. The other tests expect 1 for a script that
        // failed, and 3 for a dialog that refused to start or output that could not be written.
        EXPECT_EQ(outcome.exit_status, 2) << arguments;
        EXPECT_NE(outcome.output.find(message), std::string::npos) << outcome.output;
        EXPECT_EQ(outcome.output.find("End code"), std::string::npos) << "the dialog never ran";
    }
}

// A script written to a temporary file of this process, removed when the test ends.
class TemporaryScript {
public:
    TemporaryScript(const char* name, const std::string& text) : path_(TracePath(name))
    {
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before a host reads it.
        std::ofstream(path_) << text;
    }
    ~TemporaryScript() { std::filesystem::remove(path_); }
    // A copy would remove the file on its own end, while the original still needs it.
    TemporaryScript(const TemporaryScript&) = delete;
    TemporaryScript& operator=(const TemporaryScript&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A start module the dialog cannot work on refuses it, with the reason the scenario shows and
// no module line; the information's message is answered first.
TEST(NettestHost, UnusableStartModuleRefusesTheDialogWithTheReason)
{
    const TemporaryScript answer("answer-module-error", "answer ok\n");
    // A fault that an event switches on at once is there at start-up too.
    const TemporaryScript at_once("fault-at-once", R"({"modules": [{"station_total": 4}],
        "events": [{"at_ms": 0, "fault": "monitor_start_fails"}]})");
    const std::string faults = "--scenario " + std::string(PROJECT_SCENARIOS) + "/faults.json ";
    // Each case reaches a different reason: a module that is not usable, one with unusable
    // information, and one whose monitoring cannot start because an event at 0 ms sets the fault.
    // The strings hold only paths, so the two temporary files must outlive the loop.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {faults + "--unit 3", "(the start module, index 3, is not usable)."},
        {faults + "--unit 2 --script " + answer.path(),
         "(the start module, index 2, has unusable information)."},
        {"--scenario " + at_once.path(), "(the start module, index 0, cannot start monitoring)."},
    };
    for (const auto& [arguments, reason] : cases) {
        const Outcome outcome = RunHost("--view none " + arguments);
        EXPECT_EQ(outcome.exit_status, 3) << outcome.output;
        EXPECT_NE(outcome.output.find("The dialog refused to start: it ended before its window was shown " +
                                      reason),
                  std::string::npos)
            << outcome.output;
        EXPECT_EQ(outcome.output.find("Current module"), std::string::npos) << outcome.output;
    }
}

// The sample scenarios show what their descriptions promise, as a script touring each finds.
TEST(NettestHost, SampleScenariosShowWhatTheyPromise)
{
    // std::pair turns the literals into character pointers, so both pairs have one type although
    // the names differ in length; the braced list needs that.
    for (const auto& [scenario, tour] : {std::pair{"faults.json", "faults_tour.txt"},
                                         std::pair{"wide-groups.json", "wide_groups_tour.txt"}}) {
        const Outcome outcome = RunHost("--view none --scenario " + std::string(PROJECT_SCENARIOS) + "/" +
                                        scenario + " --script " + File(tour));
        // The scripts do the checking: an expectation that does not hold ends the run with 1, so 0
        // means the tour found what it expected.
        EXPECT_EQ(outcome.exit_status, 0) << scenario << "\n" << outcome.output;
    }
}

TEST(NettestHost, OperatorCorrectsAndEmptiesAField)
{
    const Outcome outcome = RunHost("--view none --script " + File("edit_field.txt"));
    EXPECT_EQ(outcome.exit_status, 0) << outcome.output;
}

// A temporary folder of this process, removed with what it holds when the test ends.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const char* name) : path_(TracePath(name))
    {
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Only builds the path and creates nothing. The division operator binds tighter than +, so the
    // cases below can join an option and a path without brackets.
    std::string operator/(const char* name) const { return (std::filesystem::path(path_) / name).string(); }

private:
    std::string path_;
};

// Inputs that would hang, never end, or are not what they seem are refused before the run,
// as is an output that would overwrite an input or cannot be written where it is named.
TEST(NettestHost, RefusesFilesThatCannotServeBeforeTheRun)
{
    const TemporaryFolder folder("files");
    const std::string fifo = folder / "fifo";
    // Nothing opens this FIFO for writing, so a host that opened it for an ordinary read would
    // wait for ever.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string script = folder / "s.txt";
    std::ofstream(script) << "wait 1000\nclose\n";
    const std::string scenario = folder / "net.json";
    std::filesystem::copy_file(std::string(PROJECT_SCENARIOS) + "/faults.json", scenario);
    const std::string not_regular = "is not a regular file (a device, a FIFO or a socket is not read)";
    // The shell turns the empty quotes into an empty argument. /dev/zero would supply bytes
    // without end, while /dev/null as standard input is an empty text, refused at its first
    // position. A trace that names an input would wipe that file when opened for writing.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--scenario " + fifo, fifo + ": at the file: " + not_regular},
        {"--script " + fifo, fifo + ": " + not_regular},
        {"--scenario /dev/zero", "/dev/zero: at the file: " + not_regular},
        {"--script ''", "--script needs a value, not an empty text"},
        {"--trace ''", "--trace needs a value, not an empty text"},
        {"--scenario ''", "--scenario needs a value, not an empty text"},
        {"--script " + script + " --trace " + script,
         "--trace: " + script + " is the file of --script, an input"},
        {"--scenario " + scenario + " --script " + script + " --trace " + scenario,
         "--trace: " + scenario + " is the file of --scenario, an input"},
        {"--script " + script + " --trace " + folder / "missing/t.jsonl",
         "is in a folder that does not exist"},
        {"--script " + script + " --trace " + fifo, "is a FIFO or a socket"},
        {"--scenario - < /dev/null", "standard input: at line 1, column 1: not valid JSON"},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome = RunHost("--view none " + arguments);
        EXPECT_EQ(outcome.exit_status, 2) << arguments;
        EXPECT_NE(outcome.output.find(message), std::string::npos) << arguments << "\n" << outcome.output;
        EXPECT_EQ(outcome.output.find("End code"), std::string::npos) << "the dialog never ran";
    }
    // The script has 16 bytes: 10 for the wait line and 6 for the close line, line ends included.
    // The exit status would not reveal a file truncated before the refusal, so the sizes are
    // checked as well.
    EXPECT_EQ(std::filesystem::file_size(script), 16u) << "an input is never overwritten";
    EXPECT_EQ(std::filesystem::file_size(scenario),
              std::filesystem::file_size(std::string(PROJECT_SCENARIOS) + "/faults.json"));
}

TEST(NettestHost, ReadsTheScenarioFromStandardInput)
{
    // The shell opens the file, so the host sees only its standard input and must give that name
    // in the message instead of a path.
    const Outcome outcome =
        RunHost("--view none --scenario - --script " + File("stop_station.txt") + " < " +
                std::string(PROJECT_SCENARIOS) + "/../../tests/e2e/host/bad_scenario.json");
    EXPECT_EQ(outcome.exit_status, 2) << outcome.output;
    EXPECT_NE(outcome.output.find("standard input: at /modules/0/stations/0/number"), std::string::npos)
        << outcome.output;
    const Outcome good = RunHost("--view none --scenario=- --script=" + File("stop_station.txt") + " < " +
                                 std::string(PROJECT_SCENARIOS) + "/faults.json");
    EXPECT_EQ(good.exit_status, 0) << good.output;
}

TEST(NettestHost, TraceThatCannotBeWrittenFailsTheRun)
{
    // /dev/full opens without error but fails each write for lack of space. The trouble therefore
    // shows only once the trace is written, which gives status 3 and not the 2 of a path refused
    // beforehand.
    const Outcome outcome =
        RunHost("--view none --script " + File("stop_station.txt") + " --trace /dev/full");
    EXPECT_EQ(outcome.exit_status, 3) << outcome.output;
    EXPECT_NE(outcome.output.find("--trace: writing /dev/full failed; the trace is incomplete"),
              std::string::npos)
        << outcome.output;
}

TEST(NettestHost, StandardOutputThatCannotBeWrittenFailsTheRun)
{
    const std::vector<std::string> runs = {"--help", "--print-scenario",
                                           "--view lines --script " + File("stop_station.txt")};
    for (const std::string& arguments : runs) {
        // With standard output sent to /dev/full, the outcome holds standard error only, the one
        // place where the message can still arrive.
        const Outcome outcome = RunHost(arguments, "/dev/full");
        EXPECT_EQ(outcome.exit_status, 3) << arguments << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find("nettest-host: writing standard output failed"), std::string::npos)
            << arguments << "\n"
            << outcome.output;
    }
}

// Text from a file reaches the terminal escaped: no escape sequence of a scenario acts on it.
TEST(NettestHost, EscapesControlCharactersFromFiles)
{
    const TemporaryFolder folder("escapes");
    const std::string scenario = folder / "title.json";
    std::ofstream(scenario) << R"({"name": "\u001b]0;owned\u0007", "modules": [{"station_total": 4}]})";
    const std::string script = folder / "s.txt";
    // Here the script file itself holds the escape byte, in a sequence that clears a screen. The
    // 900 letters make the expected text long, for the size check at the end.
    std::ofstream(script) << "wait 1000\nexpect text 1297 \x1b[2J" << std::string(900, 'x') << "\nclose\n";
    // The picture view draws with escape sequences of its own, but none that sets a title.
    const Outcome picture = RunHost("--view picture --scenario " + scenario + " --script " + script);
    EXPECT_NE(picture.output.find("Simulated network: \\x1B]0;owned\\x07"), std::string::npos)
        << picture.output;
    // Looks only for the escape byte followed by the bracket that opens a title sequence, since
    // this view writes other sequences itself.
    EXPECT_EQ(picture.output.find("\x1b]"), std::string::npos) << picture.output;

    // In this view not one escape byte may appear. The run ends with 1 because the dialog does not
    // show the expected text.
    const Outcome outcome = RunHost("--view lines --scenario " + scenario + " --script " + script);
    EXPECT_EQ(outcome.exit_status, 1) << outcome.output;
    EXPECT_EQ(outcome.output.find('\x1b'), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("\\x1B[2J"), std::string::npos) << outcome.output;
    EXPECT_LT(outcome.output.size(), 3000u) << "the long line is cut";
}

TEST(NettestHost, CommandsLeftWhenTheDialogHasClosedFailTheRun)
{
    const TemporaryScript script("closed-early", "close\nwait 100\nclick 1\npress enter\n");
    const Outcome outcome = RunHost("--view none --script " + script.path());
    EXPECT_EQ(outcome.exit_status, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("script line 2 (wait 100) was never run"), std::string::npos)
        << outcome.output;
    EXPECT_NE(outcome.output.find("2 further script commands were never run: the dialog had closed"),
              std::string::npos)
        << outcome.output;
}

TEST(NettestHost, ScriptCutShortByTheTimeLimitHasNotFailed)
{
    const TemporaryScript script("time-limit",
                                 "wait 1500\nclick Force link start\nclick Execute test\n"
                                 "wait 5000\nanswer yes\nclose\n");
    const Outcome outcome = RunHost("--view none --time-limit 3 --script " + script.path());
    // Unlike commands left over after the script's own close, those cut off by the limit do not
    // count as a failure.
    EXPECT_EQ(outcome.exit_status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("The time limit stopped the script before line 5 (answer yes)."),
              std::string::npos)
        << outcome.output;
    EXPECT_NE(outcome.output.find("Time limit reached: the dialog was closed."), std::string::npos)
        << outcome.output;
    EXPECT_NE(outcome.output.find("End code: 2 (IDCANCEL)"), std::string::npos) << outcome.output;
}

TEST(NettestHost, RefusesScreenshotsBeforeTheRunWhereTheBuildCannotDrawThem)
{
    if (NETTEST_HOST_HAS_QT) GTEST_SKIP() << "this build has the Qt driver, which draws the pictures";
    const TemporaryScript script("screenshot-script", "wait 1000\nscreenshot shot.png\nclose\n");
    // A script command is refused with its file and line, the option by its name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--script " + script.path(),
         script.path() + ":2: screenshot needs the Qt driver to draw the picture, and this build has none"},
        {"--script " + File("stop_station.txt") + " --screenshot shot.png",
         "--screenshot: this build has no Qt driver to draw the picture"},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome = RunHost(arguments);
        EXPECT_EQ(outcome.exit_status, 2) << arguments;
        EXPECT_NE(outcome.output.find(message), std::string::npos) << outcome.output;
        EXPECT_EQ(outcome.output.find("End code"), std::string::npos) << "the dialog never ran";
    }
}

}  // namespace

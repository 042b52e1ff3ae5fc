// nettest-host in a real window on a private X display, driven by a person's clicks and keys
// (xdotool): choose "Specified station", type 5, execute the test, close the completion message,
// then close the dialog with Esc. The host's call trace shows what reached the network.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "child_process.h"
#include "x_session.h"

namespace {

using e2e::ChildProcess;
using e2e::XSession;

// The dialog's template size in dialog units: its window size in pixels gives the base units.
constexpr double kDialogWidthUnits = 315;
constexpr double kDialogHeightUnits = 241;

struct DialogUnits {
    int x, y, width, height;
};

// Template places of the controls the operator uses.
constexpr DialogUnits kSpecifiedStation{104, 171, 66, 12};
constexpr DialogUnits kStationNumber{171, 171, 15, 13};
constexpr DialogUnits kExecuteTest{19, 201, 45, 15};

class PixelMapping {
public:
    explicit PixelMapping(e2e::WindowGeometry dialog)
        : cx_(std::lround(dialog.width * 4 / kDialogWidthUnits)),
          cy_(std::lround(dialog.height * 8 / kDialogHeightUnits))
    {
    }
    int X(const DialogUnits& control) const
    {
        return static_cast<int>((2 * control.x + control.width) * cx_ / 8);
    }
    int Y(const DialogUnits& control) const
    {
        return static_cast<int>((2 * control.y + control.height) * cy_ / 16);
    }

private:
    long cx_;
    long cy_;
};

// A sanitized build checks the host for leaks; those of the system's libraries are not ours.
void SuppressSystemLeaks(e2e::ChildOptions& options)
{
    const char* inherited = std::getenv("LSAN_OPTIONS");
    const std::string own = std::string("suppressions=") + SYSTEM_LEAKS_SUPPRESSIONS;
    options.set_environment["LSAN_OPTIONS"] =
        inherited != nullptr && *inherited != '\0' ? std::string(inherited) + ":" + own : own;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(QtHostEndToEnd, AnOperatorTestsOneStationInARealWindow)
{
    for (const char* tool : {"Xvfb", "xdotool"}) {
        if (!e2e::OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    XSession x;
    const std::string trace = testing::TempDir() + std::to_string(::getpid()) + "_qt_e2e_trace.jsonl";
    const std::string output = testing::TempDir() + std::to_string(::getpid()) + "_qt_e2e_host.log";
    e2e::ChildOptions options = x.Environment();
    options.output_file = output;
    // As under a plain SSH login: the host makes a run-time folder of its own, and Qt says nothing.
    options.unset_environment.push_back("XDG_RUNTIME_DIR");
    SuppressSystemLeaks(options);
    // The time limit ends a run that went astray, so that the test fails instead of hanging.
    ChildProcess host({NETTEST_HOST_PATH, "--driver", "qt", "--trace", trace, "--time-limit", "60"}, options);

    const std::string dialog = x.WaitForWindow("^Network test$", host);
    const PixelMapping pixels(x.GeometryOf(dialog));
    x.ClickAt(dialog, pixels.X(kSpecifiedStation), pixels.Y(kSpecifiedStation));
    // The click puts the caret where it lands; the keys select the whole text, which "5" replaces.
    x.ClickAt(dialog, pixels.X(kStationNumber), pixels.Y(kStationNumber));
    x.PressKeyIn(dialog, "End");
    x.PressKeyIn(dialog, "shift+Home");
    x.TypeInto(dialog, "5");
    x.ClickAt(dialog, pixels.X(kExecuteTest), pixels.Y(kExecuteTest));

    const std::string completion =
        x.WaitForWindow("^nettest-host$", host);  // a message box bears the program's name
    x.PressKeyIn(completion, "Return");
    x.PressKeyIn(dialog, "Escape");

    const int status = host.Wait();
    const std::string log = ReadFile(output);
    ASSERT_TRUE(WIFEXITED(status)) << log;
    EXPECT_EQ(WEXITSTATUS(status), 0) << log;
    EXPECT_NE(log.find("End code: 2 (IDCANCEL)"), std::string::npos) << log;
    EXPECT_EQ(log.find("Time limit reached"), std::string::npos) << log;
    EXPECT_EQ(log.find("XDG_RUNTIME_DIR"), std::string::npos) << log;

    const std::string calls = ReadFile(trace);
    EXPECT_EQ(Count(calls, "\"op\":\"ExecNetTest\""), 1) << calls;
    EXPECT_EQ(
        Count(calls,
              "\"op\":\"ExecNetTest\",\"unit\":0,\"args\":{\"targetKind\":1,\"targetNo\":5,\"operation\":0},"
              "\"answer\":0"),
        1);
}

}  // namespace

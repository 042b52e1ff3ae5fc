// Whether Qt could open windows: asked before Qt starts, since a Qt application without a display
// ends the process. Each case sets the environment a program might meet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <qtdriver/qt_driver.h>

namespace {

// Sets (or, with nullopt, removes) an environment variable for a scope.
class ScopedVariable {
public:
    // The old value is copied before Apply runs, as the pointer from getenv may no longer hold
    // once setenv has changed the variable. The name is kept as a pointer and must outlive the
    // object, which string literals do.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* old = std::getenv(name)) previous_ = old;
        Apply(value);
    }
    // A variable that was not set before left previous_ empty, so it is removed again and not set
    // to an empty string.
    ~ScopedVariable() { Apply(previous_); }
    // A copy would restore the variable a second time, at the wrong moment.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Apply(const std::optional<std::string>& value)
    {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    const char* name_;
    std::optional<std::string> previous_;
};

// In platform and display, nullopt means that the variable is removed for the case.
struct Environment {
    friend void PrintTo(const Environment& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::optional<std::string> platform;
    std::optional<std::string> display;
    bool available;
};

class DisplayProbeTest : public testing::TestWithParam<Environment> {};

TEST_P(DisplayProbeTest, AnswersWhetherQtCouldStart)
{
    const Environment& environment = GetParam();
    const ScopedVariable platform("QT_QPA_PLATFORM", environment.platform);
    const ScopedVariable display("DISPLAY", environment.display);
    // Removed in every case, so that the answer does not depend on the desktop the tests run
    // under.
    const ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    EXPECT_EQ(platform::QtDisplayAvailable(), environment.available);
}

// A platform name may carry options after a colon, and only the part before it names the plugin.
// An unknown plugin gives false even with a display set. ":65001.0" is display 65001, screen 0.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayProbeTest,
    testing::Values(Environment{"OffscreenPlatform", "offscreen", std::nullopt, true},
                    Environment{"PlatformWithOptions", "offscreen:fontengine=freetype", std::nullopt, true},
                    Environment{"PlatformWithoutPlugin", "no-such-platform", ":0", false},
                    Environment{"NoDisplayAtAll", std::nullopt, std::nullopt, false},
                    Environment{"XDisplayWithoutServer", std::nullopt, ":65001", false},
                    Environment{"XcbWithoutServer", "xcb", ":65001.0", false},
                    Environment{"MalformedDisplay", std::nullopt, "no-colon", false},
                    Environment{"DisplayNumberNotANumber", std::nullopt, ":x1", false}),
    [](const testing::TestParamInfo<Environment>& info) { return info.param.name; });

}  // namespace

// The driver that lets a second driver follow the windows: the second one hears of every window
// and draws them, but never waits for input; it measures fonts and texts where it can.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hostapp/mirroring_driver.h"

namespace {

// Two recording drivers stand behind one MirroringDriver, and the tests look at what each of them
// received and whose answers came back. Window events, paints and wait-cursor changes go to both,
// while a wait for input goes to the first alone. Fonts, texts and the screen area are asked of
// the second, and the first one's answer counts when the second has none. The handles made here
// are plain numbers, so no real window is needed.
HWND Handle(int value)
{
    // A made-up handle: only its value is ever compared.
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(value));  // NOLINT(performance-no-int-to-ptr)
}

// Writes down every call, and answers the measures it was given.
class RecordingDriver final : public platform::Driver {
public:
    // The two measures are fixed for the driver's life and returned whatever font, size or text is
    // asked about. A test can therefore tell from the value alone which driver answered.
    RecordingDriver(std::optional<SIZE> font, std::optional<SIZE> text) : font_(font), text_(text) {}

    void WaitForInput(std::optional<platform::Milliseconds>) override { calls.push_back("wait"); }
    void WindowCreated(HWND) override { calls.push_back("created"); }
    void WindowDestroyed(HWND) override { calls.push_back("destroyed"); }
    void WindowChanged(HWND, platform::WindowChange) override { calls.push_back("changed"); }
    void Paint(HWND) override { calls.push_back("paint"); }
    // The flag goes into the entry, so switching the cursor on and off leaves two different
    // entries whose order can be compared.
    void WaitCursorChanged(bool shown) override { calls.push_back(shown ? "cursor on" : "cursor off"); }
    std::optional<SIZE> FontBaseUnits(const std::string&, int) override { return font_; }
    std::optional<SIZE> TextExtent(const std::string&, int, const std::string&) override { return text_; }
    std::optional<RECT> ScreenArea() override { return screen; }

    std::vector<std::string> calls;
    std::optional<RECT> screen;

private:
    std::optional<SIZE> font_;
    std::optional<SIZE> text_;
};

TEST(MirroringDriver, TellsTheMirrorOfEveryWindowButLetsOnlyTheShownDriverWait)
{
    RecordingDriver shown(std::nullopt, std::nullopt);
    RecordingDriver mirror(std::nullopt, std::nullopt);
    hostapp::MirroringDriver driver(shown, mirror);
    driver.WindowCreated(Handle(1));
    driver.WindowChanged(Handle(1), platform::WindowChange::Text);
    driver.Paint(Handle(1));
    driver.WaitCursorChanged(true);
    driver.WaitForInput(std::nullopt);
    driver.WaitCursorChanged(false);
    driver.WindowDestroyed(Handle(1));
    EXPECT_EQ(shown.calls, (std::vector<std::string>{"created", "changed", "paint", "cursor on", "wait",
                                                     "cursor off", "destroyed"}));
    // Seven calls went in and six arrive here: the list is the shown driver's without "wait".
    // Since whole lists are compared, a changed order or a doubled call would fail too.
    EXPECT_EQ(mirror.calls, (std::vector<std::string>{"created", "changed", "paint", "cursor on",
                                                      "cursor off", "destroyed"}));
}

TEST(MirroringDriver, MeasuresAndPlacesWithTheMirrorWhereItCan)
{
    // Each measure differs between the two drivers, for example 6 by 13 against 7 by 15, so a
    // result cannot match by accident.
    RecordingDriver shown(SIZE{6, 13}, SIZE{40, 13});
    shown.screen = RECT{0, 0, 800, 600};
    RecordingDriver measuring(SIZE{7, 15}, SIZE{52, 15});
    measuring.screen = RECT{0, 0, 1920, 1080};
    EXPECT_EQ(hostapp::MirroringDriver(shown, measuring).FontBaseUnits("Arial", 9), (SIZE{7, 15}));
    EXPECT_EQ(hostapp::MirroringDriver(shown, measuring).TextExtent("Arial", 9, "OK"), (SIZE{52, 15}));
    EXPECT_EQ(hostapp::MirroringDriver(shown, measuring).ScreenArea(), (RECT{0, 0, 1920, 1080}));

    // Its screen is left unset as well, so all three questions get nullopt from it and must be
    // answered by the shown driver.
    RecordingDriver not_measuring(std::nullopt, std::nullopt);
    EXPECT_EQ(hostapp::MirroringDriver(shown, not_measuring).FontBaseUnits("Arial", 9), (SIZE{6, 13}));
    EXPECT_EQ(hostapp::MirroringDriver(shown, not_measuring).TextExtent("Arial", 9, "OK"), (SIZE{40, 13}));
    EXPECT_EQ(hostapp::MirroringDriver(shown, not_measuring).ScreenArea(), (RECT{0, 0, 800, 600}));
}

}  // namespace

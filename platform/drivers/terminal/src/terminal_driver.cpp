#include "terminaldriver/terminal_driver.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <vector>

#include <platform/input.h>
#include <platform/styles.h>
#include <platform/window_view.h>

#include "canvas.h"
#include "cells.h"
#include "ending_signals.h"
#include "key_input.h"
#include "line_view.h"
#include "palette.h"
#include "scene.h"
#include "screen_session.h"
#include "window_drawer.h"

namespace platform {

namespace {

using terminal::CellRect;

std::vector<WindowInfo> VisibleTopLevels()
{
    std::vector<WindowInfo> shown;
    for (HWND handle : TopLevelWindows()) {
        std::optional<WindowInfo> info = DescribeWindow(handle);
        if (info && info->visible) shown.push_back(std::move(*info));
    }
    return shown;
}

// The window the others are placed from: the first one without an owner (the dialog).
const WindowInfo& RootOf(const std::vector<WindowInfo>& windows)
{
    const auto root = std::find_if(windows.begin(), windows.end(),
                                   [](const WindowInfo& window) { return window.owner == nullptr; });
    return root != windows.end() ? *root : windows.front();
}

// The root's client area centred in the terminal with its frame; the other windows keep their
// place relative to it as the layer gives it, moved into the terminal where they would leave it.
CellRect PlaceOf(const WindowInfo& window, const WindowInfo& root, const CellRect& screen)
{
    const CellRect root_cells = terminal::CellsOf(root.pixels);
    const int root_x = screen.x + 1 + std::max(0, (screen.width - root_cells.width - 2) / 2);
    const int root_y = screen.y + 1 + std::max(0, (screen.height - root_cells.height - 2) / 2);
    CellRect cells = terminal::CellsOf(window.pixels);
    cells.x += root_x - root_cells.x;
    cells.y += root_y - root_cells.y;
    cells.x = std::clamp(cells.x, screen.x + 1, std::max(screen.x + 1, screen.right() - cells.width - 1));
    cells.y = std::clamp(cells.y, screen.y + 1, std::max(screen.y + 1, screen.bottom() - cells.height - 1));
    return cells;
}

int TimeoutOf(std::optional<Milliseconds> deadline)
{
    if (!deadline) return -1;
    const Milliseconds left = *deadline - CurrentClock().Now();
    return static_cast<int>(std::clamp<Milliseconds::rep>(left.count(), 0, INT_MAX));
}

}  // namespace

struct TerminalDriver::Impl {
    // Reads input until one reaches the layer or none is left; answers whether one reached it
    // or the screen is to be drawn afresh.
    bool TakeInput()
    {
        for (;;) {
            const terminal::KeyRead read = keys.Next();
            if (read.status == ERR) return false;
            switch (terminal::DeliverKey(read, keys)) {
                case terminal::KeyAction::Delivered:
                    return true;
                case terminal::KeyAction::Close:
                    closing = true;
                    CloseFront();
                    return true;
                case terminal::KeyAction::Resize:
                    dirty = true;
                    return true;
                case terminal::KeyAction::Mouse:
                    if (TakeMouse()) return true;
                    break;
                case terminal::KeyAction::None:
                    break;
            }
        }
    }

    // A click is a press and a release on the same control, as a button takes it.
    bool TakeMouse()
    {
        MEVENT event{};
        if (getmouse(&event) != OK) return false;
        const terminal::Hit* hit = scene.HitAt(event.x, event.y);
        if ((event.bstate & BUTTON1_PRESSED) != 0) {
            pressed = hit != nullptr ? std::optional<terminal::Hit>(*hit) : std::nullopt;
            return false;
        }
        const bool released_on_pressed = (event.bstate & BUTTON1_RELEASED) != 0 && pressed &&
                                         hit != nullptr && hit->window == pressed->window &&
                                         hit->close_box == pressed->close_box;
        pressed.reset();
        if (!released_on_pressed && !((event.bstate & BUTTON1_CLICKED) != 0 && hit != nullptr)) return false;
        if (hit->close_box) {
            input::CloseBox(hit->window);
        } else if (hit->text) {
            input::ClickAt(hit->window, hit->text->CaretAt(event.x));
        } else {
            input::Click(hit->window);
        }
        return true;
    }

    void CloseFront()
    {
        // A window that refuses every way of closing ends the attempt rather than asking forever.
        if (!input::CloseFrontWindow()) {
            closing = false;
            beep();
        }
    }

    void Wait(std::optional<Milliseconds> deadline)
    {
        pollfd watched[2] = {{session.input_fd(), POLLIN, 0}, {signals.fd(), POLLIN, 0}};
        // A resize interrupts the wait (EINTR); the next read reports it.
        if (poll(watched, 2, TimeoutOf(deadline)) <= 0) return;
        if ((watched[1].revents & POLLIN) != 0 && signals.Take()) closing = true;
        // A terminal that has gone (the remote shell dropped) gives no more input: the run ends as
        // for Ctrl+C, instead of waking at once again and again.
        if ((watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) closing = true;
    }

    void Draw()
    {
        dirty = false;
        scene = terminal::Scene{};
        erase();
        const CellRect screen{0, 0, COLS, LINES};
        const std::vector<WindowInfo> windows = VisibleTopLevels();
        if (!windows.empty()) DrawWindows(windows, screen);
        if (scene.caret) {
            curs_set(1);
            move(scene.caret->row, scene.caret->column);
        } else {
            curs_set(0);
        }
        refresh();
    }

    void DrawWindows(const std::vector<WindowInfo>& windows, const CellRect& screen)
    {
        const WindowInfo& root = RootOf(windows);
        const CellRect root_cells = terminal::CellsOf(root.pixels);
        const SIZE needed{root_cells.width + 2, root_cells.height + 2};
        const HWND front = ActiveModalWindow() != nullptr ? ActiveModalWindow() : windows.back().handle;
        const HWND focus = FocusWindow();
        if (needed.cx > screen.width || needed.cy > screen.height) {
            const terminal::DrawContext context{
                terminal::Canvas(screen, A_NORMAL), &palette, focus, nullptr, true, WaitCursorShown()};
            terminal::DrawLineView(front, screen, needed, context, scene);
            return;
        }
        for (const WindowInfo& window : windows) {
            const bool takes_input = window.handle == front;
            const terminal::DrawContext context{terminal::Canvas(screen, takes_input ? A_NORMAL : A_DIM),
                                                &palette,
                                                focus,
                                                platform::EnterButton(window, focus),
                                                takes_input,
                                                WaitCursorShown()};
            terminal::DrawTopLevel(window, PlaceOf(window, root, screen), context, scene);
        }
    }

    // The signals are blocked before ncurses starts, so that it leaves them to the driver.
    terminal::EndingSignals signals;
    terminal::ScreenSession session;
    terminal::Palette palette;
    terminal::KeyReader keys;
    terminal::Scene scene;
    std::optional<terminal::Hit> pressed;
    bool dirty = true;
    bool closing = false;
};

TerminalDriver::TerminalDriver() : impl_(std::make_unique<Impl>()) {}

TerminalDriver::~TerminalDriver() = default;

void TerminalDriver::WaitForInput(std::optional<Milliseconds> deadline)
{
    if (impl_->dirty) impl_->Draw();
    if (impl_->closing) {
        impl_->CloseFront();
        return;
    }
    // Keys read ahead, or already in the terminal's buffer, come first.
    if (impl_->TakeInput()) return;
    impl_->Wait(deadline);
    if (impl_->closing) {
        impl_->CloseFront();
        return;
    }
    impl_->TakeInput();
}

void TerminalDriver::WindowCreated(HWND /*window*/)
{
    impl_->dirty = true;
}

void TerminalDriver::WindowDestroyed(HWND /*window*/)
{
    impl_->dirty = true;
}

void TerminalDriver::WindowChanged(HWND /*window*/, WindowChange /*change*/)
{
    impl_->dirty = true;
}

void TerminalDriver::Paint(HWND /*window*/)
{
    impl_->dirty = true;
}

void TerminalDriver::WaitCursorChanged(bool shown)
{
    // A long call follows, during which the loop does not run: show the windows as they are now.
    if (shown) {
        impl_->Draw();
    } else {
        impl_->dirty = true;
    }
}

std::optional<SIZE> TerminalDriver::FontBaseUnits(const std::string& /*face*/, int /*points*/)
{
    return SIZE{terminal::kBaseUnitWidth, terminal::kBaseUnitHeight};
}

std::optional<SIZE> TerminalDriver::TextExtent(const std::string& /*face*/, int /*points*/,
                                               const std::string& text)
{
    const auto cells = static_cast<LONG>(terminal::CodePoints(text).size());
    return SIZE{cells * terminal::kCellWidth, terminal::kCellHeight};
}

std::optional<RECT> TerminalDriver::ScreenArea()
{
    return RECT{0, 0, COLS * terminal::kCellWidth, LINES * terminal::kCellHeight};
}

}  // namespace platform

/*
 * Turns two snapshots of the screen into lines of text that say what differs. DescribeChanges
 * pairs windows by handle and passes each pair to DescribeWindow, which pairs controls by id,
 * writes separate lines for ordinary controls and gathers the station indicators into shared
 * lines. A dialog seen for the first time takes the same path, compared with a blanked copy of
 * itself. Nothing is kept between calls, so the caller supplies both snapshots.
 */
#include "hostapp/change_lines.h"

#include <cstdio>
#include <map>
#include <utility>

#include <platform/styles.h>

#include "hostapp/control_names.h"

namespace hostapp {
namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
// COLORREF keeps red in the lowest byte and blue in the highest, so 0xFFFF00 is blue plus green,
// and 0x0000FF below is red.
constexpr COLORREF kCyan = 0xFFFF00;
constexpr COLORREF kRed = 0x0000FF;

const WindowLook* Find(const ScreenSnapshot& snapshot, HWND handle)
{
    for (const WindowLook& window : snapshot) {
        if (window.handle == handle) return &window;
    }
    return nullptr;
}

const ControlLook* Find(const WindowLook& window, int id)
{
    for (const ControlLook& control : window.controls) {
        if (control.id == id) return &control;
    }
    return nullptr;
}

std::string ButtonsOf(const WindowLook& window)
{
    std::string buttons;
    for (const ControlLook& control : window.controls) {
        // Each button brings its own leading space, so the list can follow the message directly:
        // Yes and No give " [Yes] [No]".
        if (control.kind == platform::WindowKind::PushButton) buttons += " [" + control.text + "]";
    }
    return buttons;
}

std::string Opened(const WindowLook& window)
{
    if (window.kind == platform::WindowKind::MessageBox)
        return "message box: " + window.message + ButtonsOf(window);
    return "window \"" + window.caption + "\" opened";
}

std::string Closed(const WindowLook& window)
{
    if (window.kind == platform::WindowKind::MessageBox) return "message box closed";
    return "window \"" + window.caption + "\" closed";
}

// "1-4 7 9-10"
std::string Ranges(const std::vector<int>& numbers)
{
    std::string text;
    for (std::size_t index = 0; index < numbers.size();) {
        // The run grows while the next number is exactly one higher, so numbers join only in
        // ascending order: 1, 2, 3, 4, 7 stops at end 3, gives "1-4", and goes on at index 4 with
        // 7 alone.
        std::size_t end = index;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1) ++end;
        if (!text.empty()) text += ' ';
        text += std::to_string(numbers[index]);
        if (end > index) {
            text += '-';
            text += std::to_string(numbers[end]);
        }
        index = end + 1;
    }
    return text;
}

void DescribeControl(const ControlLook& before, const ControlLook& after, std::vector<std::string>& lines)
{
    // The name comes from the later caption, so a control without a fixed name is reported under
    // its new text.
    const std::string name = ControlName(after.id, after.text);
    if (before.text != after.text && after.kind != platform::WindowKind::Edit) {
        lines.push_back(name + ": \"" + after.text + "\"");
    } else if (before.text != after.text) {
        lines.push_back(name + " holds \"" + after.text + "\"");
    }
    if (before.enabled != after.enabled) lines.push_back(name + (after.enabled ? ": enabled" : ": disabled"));
    if (before.visible != after.visible) lines.push_back(name + (after.visible ? ": shown" : ": hidden"));
    // Losing the selection adds no line; only the newly selected button is reported.
    if (before.checked != after.checked && after.checked) lines.push_back(name + ": selected");
}

void DescribeWindow(const WindowLook& before, const WindowLook& after, std::vector<std::string>& lines)
{
    // Indicators that take on the same look share one line, and the map puts those lines in the
    // order of the look's text.
    std::map<std::string, std::vector<int>> stations_by_look;
    for (const ControlLook& control : after.controls) {
        const ControlLook* earlier = Find(before, control.id);
        if (earlier == nullptr) continue;
        const std::optional<int> station = StationOfIndicator(control.id);
        if (station && control.appearance && earlier->appearance) {
            const std::string look = IndicatorLook(*control.appearance);
            if (look != IndicatorLook(*earlier->appearance)) stations_by_look[look].push_back(*station);
            // An indicator with colours on both sides is judged by them alone; its text and state
            // are not compared.
            continue;
        }
        DescribeControl(*earlier, control, lines);
    }
    for (const auto& [look, stations] : stations_by_look) {
        std::string line = stations.size() == 1 ? "Station " : "Stations ";
        line += Ranges(stations);
        line += ": ";
        line += look;
        lines.push_back(std::move(line));
    }
}

// A dialog that opens: what it shows, as changes from a dialog that shows nothing yet (no value
// label written, no indicator coloured, no button selected).
void DescribeOpenedDialog(const WindowLook& window, std::vector<std::string>& lines)
{
    // The copy keeps the ids, so DescribeWindow finds a counterpart for each control and skips
    // none as new.
    WindowLook blank = window;
    for (ControlLook& control : blank.controls) {
        if (IsValueLabel(control.id) && control.visible) control.text.clear();
        if (StationOfIndicator(control.id) && control.appearance) {
            // White on white reads as "cleared", so indicators that open cleared add no line.
            control.appearance->fore_colour = kWhite;
            control.appearance->back_colour = kWhite;
        }
        control.checked = false;
    }
    DescribeWindow(blank, window, lines);
}

}  // namespace

std::string IndicatorLook(const platform::ControlAppearance& appearance)
{
    if (appearance.fore_colour == kWhite && appearance.back_colour == kWhite) return "cleared";
    if (appearance.fore_colour == kBlack && appearance.back_colour == kCyan) return "cyan";
    if (appearance.fore_colour == kBlack && appearance.back_colour == kRed) return "red";
    if (appearance.fore_colour == kBlack && appearance.back_colour == kWhite) return "white";
    // Two COLORREF values take at most eight digits each, so 48 bytes are enough; the digits run
    // blue, green, red.
    char text[48];
    std::snprintf(text, sizeof text, "%06X on %06X", static_cast<unsigned>(appearance.fore_colour),
                  static_cast<unsigned>(appearance.back_colour));
    return text;
}

std::vector<std::string> DescribeChanges(const ScreenSnapshot& before, const ScreenSnapshot& after)
{
    std::vector<std::string> lines;
    for (const WindowLook& window : before) {
        if (Find(after, window.handle) == nullptr) lines.push_back(Closed(window));
    }
    for (const WindowLook& window : after) {
        const WindowLook* earlier = Find(before, window.handle);
        if (earlier == nullptr) {
            lines.push_back(Opened(window));
            if (window.kind != platform::WindowKind::MessageBox) DescribeOpenedDialog(window, lines);
        } else if (window.kind != platform::WindowKind::MessageBox) {
            // A message box that stays open is left out, as its text and buttons were given when
            // it opened.
            DescribeWindow(*earlier, window, lines);
        }
    }
    return lines;
}

}  // namespace hostapp

/*
 * Settles which pictures a script takes and into which files, and puts the shown windows into
 * words. PlaceScriptScreenshots fills in missing file names from --screenshot, or adds a command
 * for that file when no command needed it. DescribeScreenshot gives each visible window's place
 * within the rectangle round them all.
 */
#include "hostapp/script_screenshots.h"

#include <algorithm>
#include <optional>

#include <platform/window_view.h>

namespace hostapp {
namespace {

using Kind = ScriptCommand::Kind;

std::string PlaceOf(const ScriptCommand& command, const HostOptions& options)
{
    return options.script_path + ":" + std::to_string(command.line);
}

std::string Size(const RECT& rect)
{
    return std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top);
}

}  // namespace

// Changes the script in place and throws at the first command that cannot be met, so the commands
// before it may already have their file names.
void PlaceScriptScreenshots(std::vector<ScriptCommand>& script, const HostOptions& options, bool qt_built)
{
    const std::string& file = options.screenshot_path;
    // Set only when a command without a name takes the --screenshot file; a command that spells
    // out the same path does not count.
    bool takes_file = false;
    for (ScriptCommand& command : script) {
        if (command.kind != Kind::Screenshot) continue;
        if (!qt_built) {
            throw ScriptError(
                PlaceOf(command, options) +
                ": screenshot needs the Qt driver to draw the picture, and this build has none");
        }
        if (command.text.empty()) {
            if (file.empty()) {
                throw ScriptError(PlaceOf(command, options) +
                                  ": screenshot needs a file name, or --screenshot FILE on the command line");
            }
            command.text = file;
            takes_file = true;
        }
    }
    if (file.empty() || takes_file) return;
    if (!qt_built) throw OptionsError("--screenshot: this build has no Qt driver to draw the picture");
    // The insertion below needs a last command to go in front of; end() - 1 is not valid on an
    // empty script.
    if (script.empty())
        throw OptionsError("--screenshot: the script has no command to take the picture before");
    ScriptCommand picture;
    // The added command has no line of its own, so it borrows that of the last command for
    // messages.
    picture.line = script.back().line;
    picture.written = "--screenshot " + file + ", before the last command";
    picture.kind = Kind::Screenshot;
    picture.text = file;
    // Click, expect, close becomes click, expect, screenshot, close: a last command that closes
    // the dialog would leave nothing to draw.
    script.insert(script.end() - 1, picture);
}

bool TakesScreenshots(const std::vector<ScriptCommand>& script)
{
    return std::any_of(script.begin(), script.end(),
                       [](const ScriptCommand& command) { return command.kind == Kind::Screenshot; });
}

std::string DescribeScreenshot(const std::string& path)
{
    std::vector<platform::WindowInfo> shown;
    for (HWND window : platform::TopLevelWindows()) {
        std::optional<platform::WindowInfo> info = platform::DescribeWindow(window);
        if (info && info->visible) shown.push_back(std::move(*info));
    }
    if (shown.empty()) return path + ": no window is shown";
    // Grows from the first window to enclose them all. Windows from 100,100 to 500,400 and from
    // 450,350 to 650,450 give 550x350, and the second is then listed at 350,250 with size 200x100.
    RECT bounds = shown.front().pixels;
    for (const platform::WindowInfo& info : shown) {
        bounds.left = std::min(bounds.left, info.pixels.left);
        bounds.top = std::min(bounds.top, info.pixels.top);
        bounds.right = std::max(bounds.right, info.pixels.right);
        bounds.bottom = std::max(bounds.bottom, info.pixels.bottom);
    }
    std::string text = path + " (" + Size(bounds) + "):";
    const char* separator = " ";
    for (const platform::WindowInfo& info : shown) {
        const bool message_box = info.kind == platform::WindowKind::MessageBox;
        text += separator;
        text += message_box ? "message box \"" : "dialog \"";
        // For a message box this is the message, not its title.
        text += info.text + "\" at " + std::to_string(info.pixels.left - bounds.left) + "," +
                std::to_string(info.pixels.top - bounds.top) + " " + Size(info.pixels);
        separator = "; ";
    }
    return text;
}

}  // namespace hostapp

// A private X display for an end-to-end test (Xvfb on a display number it picks itself) and the
// xdotool commands a test gives a person's hands with: find a window, read its size, click at a
// point of it, type, press keys.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"

namespace e2e {

struct WindowGeometry {
    int width = 0;
    int height = 0;
};

class XSession {
public:
    // Starts the server; throws std::runtime_error when it does not come up.
    XSession();

    // The environment of a program that runs on this display (and not on Qt's offscreen platform).
    ChildOptions Environment() const;

    // Waits until a visible window whose name matches `name_pattern` shows, while `program` runs.
    // Throws when the program ends first.
    std::string WaitForWindow(const std::string& name_pattern, ChildProcess& program);
    WindowGeometry GeometryOf(const std::string& window);
    void ClickAt(const std::string& window, int x, int y);
    // Focuses the window, then types the text / presses the key there.
    void TypeInto(const std::string& window, const std::string& text);
    void PressKeyIn(const std::string& window, const std::string& key);

private:
    std::string Xdotool(std::vector<std::string> arguments);

    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};

}  // namespace e2e

/*
 * Starts an Xvfb server as a child, learns its display number over a pipe, and then drives windows
 * on that display with one xdotool run for each action. The constructor has to finish first, since
 * every xdotool run takes its DISPLAY from the number read there. Windows are passed around as the
 * identifier text that the search printed. The search is run as a child of its own rather than
 * through Xdotool, so that the end of the program or server can cut the wait short.
 */
#include "x_session.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace e2e {

namespace {

// Owns one descriptor, so that both pipe ends are closed even when the XSession constructor
// throws.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }
    void Close()
    {
        if (fd_ >= 0) close(fd_);
        // Makes a second Close harmless: the destructor still runs after an early Close, when the
        // number may already belong to another file.
        fd_ = -1;
    }

private:
    int fd_;
};

// Xvfb writes the display number it took, then a newline, once it accepts connections.
std::string ReadDisplayNumber(int fd)
{
    std::string number;
    // Reads a byte at a time up to the newline. End of file before any digit leaves the text
    // empty, which the constructor takes as a failed start.
    char character = 0;
    while (read(fd, &character, 1) == 1 && character != '\n') number += character;
    return number;
}

int ValueAfter(const std::string& text, const std::string& key)
{
    // The newline in front ties the key to a line start. In "\nWINDOW=7\nWIDTH=640\n" the match
    // for WIDTH is at 9, and 9 + 5 + 2 skips newline, key and "=" to reach 640.
    const std::size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) throw std::runtime_error("xdotool did not report " + key + ": " + text);
    return std::stoi(text.substr(at + key.size() + 2));
}

}  // namespace

XSession::XSession()
{
    int fds[2] = {-1, -1};
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    Descriptor read_end(fds[0]);
    Descriptor write_end(fds[1]);
    ChildOptions options;
    options.pass_fd = write_end.fd();
    options.output_file = testing::TempDir() + std::to_string(::getpid()) + "_qt_e2e_xvfb.log";
    server_ = std::make_unique<ChildProcess>(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen",
                                                                      "0", "1024x768x24", "-nolisten", "tcp"},
                                             options);
    // Our copy of the write end must go before the read: while it is open, a server that dies
    // early would never give end of file, and the read would block.
    write_end.Close();
    const std::string number = ReadDisplayNumber(read_end.fd());
    if (number.empty()) throw std::runtime_error("Xvfb did not start; see " + *options.output_file);
    display_ = ":" + number;
}

ChildOptions XSession::Environment() const
{
    ChildOptions options;
    options.set_environment["DISPLAY"] = display_;
    options.unset_environment = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"};
    return options;
}

std::string XSession::Xdotool(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "xdotool");
    const ToolResult result = RunTool(arguments, Environment());
    if (result.exit_code != 0)
        throw std::runtime_error("xdotool " + arguments.at(1) + " failed: " + result.output);
    return result.output;
}

std::string XSession::WaitForWindow(const std::string& name_pattern, ChildProcess& program)
{
    ChildProcess search({"xdotool", "search", "--sync", "--onlyvisible", "--name", name_pattern},
                        Environment());
    ChildProcess& ended = FirstToEnd({&search, &program, server_.get()});
    if (&ended != &search)
        throw std::runtime_error("the program or the X server ended before \"" + name_pattern + "\" showed");
    // The search may print several windows, one to a line; the first is taken.
    const std::string output = search.Output();
    return output.substr(0, output.find('\n'));
}

WindowGeometry XSession::GeometryOf(const std::string& window)
{
    // Lets ValueAfter find a key on the very first line too.
    std::string shell = "\n";
    shell += Xdotool({"getwindowgeometry", "--shell", window});
    return WindowGeometry{ValueAfter(shell, "WIDTH"), ValueAfter(shell, "HEIGHT")};
}

void XSession::ClickAt(const std::string& window, int x, int y)
{
    Xdotool({"mousemove", "--sync", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
}

void XSession::TypeInto(const std::string& window, const std::string& text)
{
    Xdotool({"windowfocus", "--sync", window, "type", text});
}

void XSession::PressKeyIn(const std::string& window, const std::string& key)
{
    Xdotool({"windowfocus", "--sync", window, "key", key});
}

}  // namespace e2e

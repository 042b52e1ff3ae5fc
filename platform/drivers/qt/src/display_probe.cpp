// Whether Qt could open windows, found out without starting Qt: a Qt application that finds no
// display ends the process, so a program asks this first and falls back to another driver.

#include <QDir>
#include <QLibraryInfo>

#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "qtdriver/qt_driver.h"

namespace platform {

namespace {

// An unset variable reads as empty text, so callers treat unset and empty alike.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Owns one descriptor and closes it on every way out of a probe. A negative value, from a failed
// socket call, is held but not closed; copying is barred because two owners would close the same
// descriptor.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

bool ConnectsToLocalDisplay(const std::string& number)
{
    const std::string path = "/tmp/.X11-unix/X" + number;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that exactly fills sun_path is refused too, since the copy below also writes the
    // terminating zero.
    if (path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0) return false;
    return ::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

// Owns the result of a name lookup. A failed lookup leaves the list null, so a loop over it simply
// runs no turns.
class AddressList {
public:
    AddressList(const std::string& host, const std::string& port)
    {
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &list_) != 0) list_ = nullptr;
    }
    ~AddressList()
    {
        if (list_ != nullptr) ::freeaddrinfo(list_);
    }
    AddressList(const AddressList&) = delete;
    AddressList& operator=(const AddressList&) = delete;
    const addrinfo* first() const { return list_; }

private:
    addrinfo* list_ = nullptr;
};

bool ConnectsToRemoteDisplay(const std::string& host, int number)
{
    constexpr int kFirstDisplayPort = 6000;
    // Each display has its own TCP port counted up from the base: display 10 is tried at 6010.
    const AddressList addresses(host, std::to_string(kFirstDisplayPort + number));
    for (const addrinfo* address = addresses.first(); address != nullptr; address = address->ai_next) {
        const Socket socket(
            ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol));
        if (socket.fd() >= 0 && ::connect(socket.fd(), address->ai_addr, address->ai_addrlen) == 0)
            return true;
    }
    return false;
}

// DISPLAY is "[host]:number[.screen]"; an empty host or "unix" is this machine's socket.
bool XDisplayAccepts(const std::string& display)
{
    // The last colon is taken because the host may contain colons itself. In "localhost:10.0" it
    // is at 9 and the dot at 12, so the number is the 2 characters "10"; without a dot the count
    // is huge and substr stops at the end.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) return false;
    const std::string host = display.substr(0, colon);
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    // Six digits at most keep std::stoi from throwing and the port sum within an int.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 6)
        return false;
    if (host.empty() || host == "unix") return ConnectsToLocalDisplay(number);
    return ConnectsToRemoteDisplay(host, std::stoi(number));
}

bool HasPlatformPlugin(std::string_view name)
{
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    // The star admits plugins with a suffix: "wayland" also matches libqwayland-egl.so.
    const QString pattern = QStringLiteral("libq") +
                            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                            QStringLiteral("*.so");
    return !plugins.entryList({pattern}, QDir::Files).isEmpty();
}

}  // namespace

bool QtDisplayAvailable()
{
    // A platform named explicitly ("offscreen", "vnc:size=800x600", ...) needs only its plugin.
    const std::string platform = Environment("QT_QPA_PLATFORM");
    const std::string platform_name = platform.substr(0, platform.find(':'));
    // For xcb the plugin alone is not enough, so it goes on to the connection test.
    if (!platform_name.empty() && platform_name != "xcb") return HasPlatformPlugin(platform_name);
    if (XDisplayAccepts(Environment("DISPLAY"))) return true;
    // Wayland counts only when no platform is named: a request for xcb must not be answered by a
    // Wayland display.
    return platform.empty() && !Environment("WAYLAND_DISPLAY").empty() && HasPlatformPlugin("wayland");
}

}  // namespace platform

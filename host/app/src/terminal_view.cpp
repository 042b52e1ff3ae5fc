#include "hostapp/terminal_view.h"

#include <cstdio>

#include "hostapp/change_lines.h"
#include "hostapp/dialog_picture.h"

namespace hostapp {

TerminalView::TerminalView(std::ostream& out, Style style, std::string status)
    : out_(out), style_(style), status_(std::move(status)), start_(platform::CurrentClock().Now())
{
}

void TerminalView::Refresh()
{
    ScreenSnapshot now = TakeSnapshot();
    if (style_ == Style::Picture) {
        RefreshPicture(now);
    } else {
        RefreshLines(now);
    }
    shown_ = std::move(now);
}

std::string TerminalView::Timestamp() const
{
    const long long elapsed = (platform::CurrentClock().Now() - start_).count();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%7lld.%03lld s] ", elapsed / 1000, elapsed % 1000);
    return stamp;
}

void TerminalView::RefreshPicture(const ScreenSnapshot& now)
{
    if (now.empty()) return;  // the run is over: leave its last picture on the screen
    std::string picture = DrawPicture(now);
    if (picture == shown_picture_) return;
    // Home and redraw over the last picture, clearing what it leaves, so the screen does not flicker.
    out_ << (first_picture_ ? "\x1b[2J\x1b[H" : "\x1b[H") << picture << Timestamp() << status_
         << "\x1b[K\n\x1b[J";
    out_.flush();
    first_picture_ = false;
    shown_picture_ = std::move(picture);
}

void TerminalView::RefreshLines(const ScreenSnapshot& now)
{
    const std::vector<std::string> lines = DescribeChanges(shown_, now);
    if (lines.empty()) return;
    const std::string stamp = Timestamp();
    for (const std::string& line : lines) out_ << stamp << line << '\n';
    out_.flush();
}

}  // namespace hostapp

// Shows a run on a stream as it changes: a picture of the screen redrawn in place (for a
// terminal), or one line for each change with the time since the start (for a file or a pipe).
// Refresh() looks at the screen and writes only when something changed since it last wrote.
#pragma once

#include <ostream>
#include <string>

#include <platform/clock.h>

#include "hostapp/screen_snapshot.h"

namespace hostapp {

class TerminalView {
public:
    enum class Style { Picture, Lines };

    // `status` is shown under the picture.
    TerminalView(std::ostream& out, Style style, std::string status);

    void Refresh();

private:
    void RefreshPicture(const ScreenSnapshot& now);
    void RefreshLines(const ScreenSnapshot& now);
    std::string Timestamp() const;

    std::ostream& out_;
    Style style_;
    std::string status_;
    platform::Milliseconds start_;
    ScreenSnapshot shown_;
    std::string shown_picture_;
    bool first_picture_ = true;
};

}  // namespace hostapp

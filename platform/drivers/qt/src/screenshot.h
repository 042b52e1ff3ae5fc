// A picture of the layer's visible top-level windows: each view drawn at the place its record
// gives, the later windows on top (a message box over its dialog) and each edged by a thin line,
// into one image that covers them all.
#pragma once

#include <QImage>

#include <functional>
#include <string>

#include <platform/types.h>

namespace platform::qt {

class TopLevelView;

using ViewOfWindow = std::function<TopLevelView*(HWND)>;

// A null image when no top-level window shows.
QImage ComposeScreenshot(const ViewOfWindow& view_of);

// Writes the picture as PNG; answers the empty text on success, else what went wrong.
std::string WriteScreenshot(const ViewOfWindow& view_of, const std::string& path);

}  // namespace platform::qt

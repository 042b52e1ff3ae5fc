// A painter's state (pen, brush, font, clip, transform) saved for a scope and restored on every
// way out of it.
#pragma once

#include <QPainter>

namespace platform::qt {

class PainterState {
public:
    explicit PainterState(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~PainterState() { painter_.restore(); }
    PainterState(const PainterState&) = delete;
    PainterState& operator=(const PainterState&) = delete;

private:
    QPainter& painter_;
};

}  // namespace platform::qt

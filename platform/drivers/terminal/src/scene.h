// What one drawing of the screen leaves behind for input: where each control that takes clicks
// was drawn, and where the caret of the focused edit is.
#pragma once

#include <optional>
#include <vector>

#include <platform/types.h>

#include "cells.h"

namespace platform::terminal {

// Where an edit's text was drawn: the column of its first shown character, which is character
// `scroll` of the text.
struct TextPlace {
    int column = 0;
    int scroll = 0;

    // The caret a click at `clicked` puts: before the character drawn in that cell.
    int CaretAt(int clicked) const { return scroll + (clicked > column ? clicked - column : 0); }
};

struct Hit {
    CellRect area;
    HWND window = nullptr;
    bool close_box = false;         // the caption's close box of `window`, a top-level window
    std::optional<TextPlace> text;  // for an edit
};

struct Caret {
    int row = 0;
    int column = 0;
};

struct Scene {
    std::vector<Hit> hits;  // in drawing order: a later one lies on top
    std::optional<Caret> caret;

    // The topmost hit at a cell, or nullptr.
    const Hit* HitAt(int column, int row) const
    {
        for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
            if (it->area.Contains(column, row)) return &*it;
        }
        return nullptr;
    }
};

}  // namespace platform::terminal

// How the layer's pixels map to character cells.
//
// The driver reports the same base units for every font ({8, 16}: 2 pixels a dialog unit each
// way), so a window's pixels are its template's dialog units doubled, whatever its font. A cell
// is 3 horizontal and 8 vertical dialog units: a row is the template font's line, and a column is
// narrower than the font's average character (4 units), because a cell holds any character whole
// and the template sized its captions for a proportional font, whose narrow letters take about 2.
#pragma once

#include <algorithm>

#include <platform/geometry.h>

namespace platform::terminal {

inline constexpr LONG kBaseUnitWidth = 8;
inline constexpr LONG kBaseUnitHeight = 16;
inline constexpr LONG kCellWidth = 6;  // pixels
inline constexpr LONG kCellHeight = 16;

// A rectangle of cells: column, row, width and height.
struct CellRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }  // the first column after it
    int bottom() const { return y + height; }
    bool Contains(int column, int row) const
    {
        return column >= x && column < right() && row >= y && row < bottom();
    }
    CellRect Moved(int columns, int rows) const { return {x + columns, y + rows, width, height}; }
    CellRect Intersection(const CellRect& other) const
    {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const int new_right = std::min(right(), other.right());
        const int new_bottom = std::min(bottom(), other.bottom());
        return {left, top, std::max(0, new_right - left), std::max(0, new_bottom - top)};
    }
};

inline LONG FloorDivide(LONG value, LONG divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// The nearest cell edge to a pixel coordinate.
inline int ColumnOf(LONG x)
{
    return static_cast<int>(FloorDivide(x + kCellWidth / 2, kCellWidth));
}

// The cells a control's pixel rectangle covers: its columns from the nearest cell edge, as many as
// its width holds to the nearest (so that controls of one width look alike), and as many
// rows as its height holds whole lines (at least one), around the row its middle falls in. A text
// sits in the middle of its control, and a control a little taller than a line, as a button or a
// field is, stays on one row instead of growing into the next control's.
inline CellRect CellsOf(const RECT& pixels)
{
    CellRect cells{ColumnOf(pixels.left), 0, 0, 0};
    const LONG width = pixels.right - pixels.left;
    if (width > 0) cells.width = std::max(1, static_cast<int>((width + kCellWidth / 2) / kCellWidth));
    const LONG height = pixels.bottom - pixels.top;
    cells.height = height > 0 ? static_cast<int>(std::max<LONG>(1, height / kCellHeight)) : 0;
    // The rows' middle as near to the control's middle as the grid allows.
    const LONG middle = pixels.top + height / 2;
    cells.y =
        static_cast<int>(FloorDivide(middle - cells.height * kCellHeight / 2 + kCellHeight / 2, kCellHeight));
    return cells;
}

// The cells of a frame whose top edge runs through the middle of its title's line (a group box):
// from the row of that middle to the row of its last pixel.
inline CellRect FrameCellsOf(const RECT& pixels)
{
    CellRect cells = CellsOf(pixels);
    cells.y = static_cast<int>(FloorDivide(pixels.top + kCellHeight / 2, kCellHeight));
    const auto last_row = static_cast<int>(FloorDivide(pixels.bottom - 1, kCellHeight));
    cells.height = std::max(1, last_row - cells.y + 1);
    return cells;
}

}  // namespace platform::terminal

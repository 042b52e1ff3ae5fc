/*
 * Draws a screen snapshot as text with terminal escape codes. DrawPicture sizes a Canvas to the
 * dialog, converts dialog units to cells and paints in layers: the outer frame, the group boxes,
 * the other controls, then the message boxes on top. The order matters because drawing replaces
 * what a cell held, except that lines join lines. The Canvas holds the cells until Render turns
 * them into one string, with one line of output for each row.
 */
#include "hostapp/dialog_picture.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <platform/styles.h>

namespace hostapp {
namespace {

constexpr int kUnitsPerColumn = 3;
constexpr int kUnitsPerRow = 8;

const char* const kDim = "\x1b[2m";
const char* const kUnderline = "\x1b[4m";
const char* const kBold = "\x1b[1m";

// The lines of a box-drawing glyph, so that frames that meet join instead of overwriting each other.
enum Lines : unsigned { kLineUp = 1, kLineDown = 2, kLineLeft = 4, kLineRight = 8 };

const char* LineGlyph(unsigned lines)
{
    // The index is the sum of the line bits: up (1) and left (4) make 5, the glyph ┘. A single up
    // or down bit still draws the full │.
    static const char* const kGlyphs[16] = {" ", "│", "│", "│", "─", "┘", "┐", "┤",
                                            "─", "└", "┌", "├", "─", "┴", "┬", "┼"};
    return kGlyphs[lines & 15u];
}

struct Cell {
    std::string glyph = " ";
    std::string style;
    unsigned lines = 0;  // of a box-drawing glyph; 0 for text
};

// A grid of cells, with the drawing operations the controls need. Positions outside are ignored.
class Canvas {
public:
    Canvas(int columns, int rows)
        : columns_(columns),
          rows_(rows),
          cells_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
    {
    }

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    void Put(int column, int row, const std::string& glyph, const std::string& style = {})
    {
        if (!Inside(column, row)) return;
        Cell& cell = cells_[IndexOf(column, row)];
        cell.glyph = glyph;
        cell.style = style;
        cell.lines = 0;
    }

    // Adds lines to a cell; where a frame meets another, the glyph shows both (├, ┴, ┼, ...).
    void Line(int column, int row, unsigned lines, const std::string& style = {})
    {
        if (!Inside(column, row)) return;
        Cell& cell = cells_[IndexOf(column, row)];
        // Bits accumulate: a ─ (left and right, 12) that gets a corner with down and right (10)
        // becomes 14, the glyph ┬. A text cell has no bits, so its text is simply replaced.
        cell.lines |= lines;
        cell.glyph = LineGlyph(cell.lines);
        cell.style = style;
    }

    // Writes `text` from `column`, at most `width` cells; UTF-8 sequences stay whole.
    void Write(int column, int row, const std::string& text, int width, const std::string& style = {})
    {
        int written = 0;
        for (std::size_t index = 0; index < text.size() && written < width;) {
            std::size_t length = 1;
            // The lead byte gives the length of the sequence, so "é" (C3 A9) is taken as two bytes
            // but fills one cell.
            const auto lead = static_cast<unsigned char>(text[index]);
            if (lead >= 0xF0) {
                length = 4;
            } else if (lead >= 0xE0) {
                length = 3;
            } else if (lead >= 0xC0) {
                length = 2;
            }
            Put(column + written, row, text.substr(index, length), style);
            index += length;
            ++written;
        }
    }

    void Frame(int left, int top, int right, int bottom, const std::string& title,
               const std::string& style = {})
    {
        for (int column = left + 1; column < right; ++column) {
            Line(column, top, kLineLeft | kLineRight, style);
            Line(column, bottom, kLineLeft | kLineRight, style);
        }
        for (int row = top + 1; row < bottom; ++row) {
            Line(left, row, kLineUp | kLineDown, style);
            Line(right, row, kLineUp | kLineDown, style);
        }
        Line(left, top, kLineDown | kLineRight, style);
        Line(right, top, kLineDown | kLineLeft, style);
        Line(left, bottom, kLineUp | kLineRight, style);
        Line(right, bottom, kLineUp | kLineLeft, style);
        // The title goes last because it must replace part of the top line. Its width leaves one
        // line cell before the corner: in a frame from column 0 to 20 it may fill columns 2 to 18.
        if (!title.empty()) Write(left + 2, top, " " + title + " ", right - left - 3, style);
    }

    void Clear(int left, int top, int right, int bottom)
    {
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) Put(column, row, " ");
        }
    }

    std::string Render() const
    {
        std::string out;
        for (int row = 0; row < rows_; ++row) {
            std::string style;
            for (int column = 0; column < columns_; ++column) {
                const Cell& cell = cells_[IndexOf(column, row)];
                if (cell.style != style) {
                    // The reset comes first because the styles only add attributes: going from dim
                    // to bold without it would leave the text dim as well.
                    out += "\x1b[0m" + cell.style;
                    style = cell.style;
                }
                out += cell.glyph;
            }
            // Each row ends in the terminal's default style, which is why `style` starts empty for
            // the next one.
            out += "\x1b[0m\n";
        }
        return out;
    }

private:
    bool Inside(int column, int row) const
    {
        return column >= 0 && row >= 0 && column < columns_ && row < rows_;
    }

    std::size_t IndexOf(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    int columns_;
    int rows_;
    std::vector<Cell> cells_;
};

std::string Colours(COLORREF fore, COLORREF back)
{
    char style[64];
    std::snprintf(style, sizeof style, "\x1b[38;2;%u;%u;%u;48;2;%u;%u;%um", GetRValue(fore), GetGValue(fore),
                  GetBValue(fore), GetRValue(back), GetGValue(back), GetBValue(back));
    return style;
}

// Edges are rounded down one by one and widths are taken between rounded edges, so controls that
// share an edge in units also meet on the canvas: 20 units is column 6, both as one control's
// right and as the next one's left.
int Column(LONG units)
{
    return static_cast<int>(units) / kUnitsPerColumn;
}
int Row(LONG units)
{
    return static_cast<int>(units) / kUnitsPerRow;
}

// Where a window's client area starts on the canvas: inside its frame and caption line.
constexpr int kLeft = 1;
constexpr int kTop = 1;

std::string StyleOf(const ControlLook& control)
{
    std::string style;
    if (!control.enabled) style += kDim;
    if (control.focused) style += kUnderline;
    return style;
}

void DrawControl(Canvas& canvas, const ControlLook& control)
{
    using platform::WindowKind;
    const int left = kLeft + Column(control.units.left);
    const int top = kTop + Row(control.units.top);
    const int width = std::max(1, Column(control.units.right) - Column(control.units.left));
    const std::string style = StyleOf(control);
    switch (control.kind) {
        case WindowKind::GroupBox:
            canvas.Frame(left, top, kLeft + Column(control.units.right), kTop + Row(control.units.bottom),
                         control.text, style);
            break;
        case WindowKind::Static: {
            const int length = static_cast<int>(control.text.size());
            int column = left;
            if (control.alignment == platform::TextAlignment::Right)
                column = left + std::max(0, width - length);
            if (control.alignment == platform::TextAlignment::Centre)
                column = left + std::max(0, (width - length) / 2);
            // Text longer than its label starts at the left edge and is written in full. A text of
            // 4 in a width of 10 starts 6 cells in when aligned right and 3 when centred.
            canvas.Write(column, top, control.text, std::max(width, length), style);
            break;
        }
        case WindowKind::RadioButton:
        case WindowKind::CheckBox:
            // The mark takes four of the eight extra cells, so a caption may run four cells past
            // the control's width.
            canvas.Write(left, top, (control.checked ? "(o) " : "( ) ") + control.text, width + 8, style);
            break;
        case WindowKind::Edit: {
            std::string shown = control.text;
            // The text is padded or cut to leave room for the brackets: a width of 10 shows 8
            // characters.
            shown.resize(static_cast<std::size_t>(std::max(width - 2, 1)), ' ');
            canvas.Write(left, top, "[" + shown + "]", width + 1, style);
            break;
        }
        case WindowKind::PushButton:
            canvas.Write(
                left, top,
                (control.is_default ? "< " : "[ ") + control.text + (control.is_default ? " >" : " ]"),
                width + 4, control.is_default ? style + kBold : style);
            break;
        case WindowKind::ContainedControl:
            if (control.appearance) {
                const std::string cell_style =
                    Colours(control.appearance->fore_colour, control.appearance->back_colour);
                std::string caption = control.appearance->caption;
                // Spaces in front align the caption to the right and carry the colours across the
                // whole width.
                if (static_cast<int>(caption.size()) < width)
                    caption.insert(0, static_cast<std::size_t>(width) - caption.size(), ' ');
                canvas.Write(left, top, caption, width, cell_style);
            }
            break;
        default:
            break;
    }
}

void DrawMessageBox(Canvas& canvas, const WindowLook& window)
{
    const std::string text = window.message;
    std::string buttons;
    for (const ControlLook& control : window.controls) {
        if (control.kind != platform::WindowKind::PushButton) continue;
        if (!buttons.empty()) buttons += "  ";
        // Here the angle brackets mark the button with the focus, whereas in the dialog they mark
        // the default button.
        buttons += (control.focused ? "< " : "[ ") + control.text + (control.focused ? " >" : " ]");
    }
    // The inside is at least 20 cells wide unless the canvas is too narrow, and longer text is
    // cut. On 83 columns a text of 30 with shorter buttons gives inner 30, left 24 and right 57,
    // with the text in columns 26 to 55.
    const int inner = std::min(canvas.columns() - 6,
                               std::max<int>(static_cast<int>(std::max(text.size(), buttons.size())), 20));
    const int left = (canvas.columns() - inner - 4) / 2;
    const int top = canvas.rows() / 2 - 3;
    const int right = left + inner + 3;
    const int bottom = top + 5;
    // Without clearing, the lines of this frame would join those of the dialog beneath.
    canvas.Clear(left, top, right, bottom);
    canvas.Frame(left, top, right, bottom, window.caption.empty() ? "Message" : window.caption, kBold);
    canvas.Write(left + 2, top + 2, text, inner);
    canvas.Write(left + 2 + (inner - static_cast<int>(buttons.size())) / 2, top + 4, buttons, inner);
}

// Controls may reach past the window's own units, so the right and bottom edges are widened to
// give them room.
RECT Extent(const WindowLook& window)
{
    RECT extent = window.units;
    for (const ControlLook& control : window.controls) {
        extent.right = std::max(extent.right, control.units.right);
        extent.bottom = std::max(extent.bottom, control.units.bottom);
    }
    return extent;
}

}  // namespace

std::string DrawPicture(const ScreenSnapshot& snapshot)
{
    const WindowLook* dialog = nullptr;
    for (const WindowLook& window : snapshot) {
        // The last window that is not a message box wins; earlier ones are not drawn.
        if (window.kind != platform::WindowKind::MessageBox) dialog = &window;
    }
    // The size when there is no dialog: 240 by 80 units make a canvas of 83 columns by 13 rows.
    RECT extent{0, 0, 240, 80};
    if (dialog != nullptr) extent = Extent(*dialog);
    // The extra cells hold the frame and keep the contents off it: with the left edge at 0, a
    // group box ending at unit 240 has its side in column 81, and the dialog's frame stands in
    // column 82.
    Canvas canvas(Column(extent.right - extent.left) + 3, Row(extent.bottom - extent.top) + 3);
    if (dialog != nullptr) {
        canvas.Frame(0, 0, canvas.columns() - 1, canvas.rows() - 1, dialog->caption, kBold);
        canvas.Write(canvas.columns() - 5, 0, "[x]", 3, kBold);
        // Group boxes go first, since a frame drawn later would replace any text it crosses.
        for (const ControlLook& control : dialog->controls) {
            if (control.visible && control.kind == platform::WindowKind::GroupBox)
                DrawControl(canvas, control);
        }
        for (const ControlLook& control : dialog->controls) {
            if (control.visible && control.kind != platform::WindowKind::GroupBox)
                DrawControl(canvas, control);
        }
    }
    for (const WindowLook& window : snapshot) {
        if (window.kind == platform::WindowKind::MessageBox) DrawMessageBox(canvas, window);
    }
    return canvas.Render();
}

}  // namespace hostapp

/*
 * Draws a single control into the cells it is given and records in the scene what later input
 * needs. DrawControl picks a drawing function by the control's kind; each works out its row and
 * column, combines attributes for the disabled, focused or default state, and writes through the
 * context's canvas. Operable controls also add an entry to the scene's hits. An edit adds its own,
 * because only DrawEdit knows how far the text is scrolled, and it sets the scene's caret when
 * focused. No state is kept between calls: scrolling and marks are worked out anew from the
 * record.
 */
#include "control_drawer.h"

#include <algorithm>

namespace platform::terminal {

namespace {

constexpr attr_t kDisabled = A_DIM;

// Dimming and reversing are independent bits, so both can apply at once. The focused control is
// reversed only while the context takes input.
attr_t StateAttribute(const WindowInfo& control, const DrawContext& context)
{
    attr_t attribute = control.enabled ? A_NORMAL : kDisabled;
    if (control.handle == context.focus && context.takes_input) attribute |= A_REVERSE;
    return attribute;
}

Align AlignOf(TextAlignment alignment)
{
    switch (alignment) {
        case TextAlignment::Centre:
            return Align::Centre;
        case TextAlignment::Right:
            return Align::Right;
        case TextAlignment::Left:
            break;
    }
    return Align::Left;
}

Align AlignOf(ControlAppearance::Alignment alignment)
{
    switch (alignment) {
        case ControlAppearance::Alignment::Left:
            return Align::Left;
        case ControlAppearance::Alignment::Right:
            return Align::Right;
        case ControlAppearance::Alignment::Centre:
            break;
    }
    return Align::Centre;
}

// A label wraps its text over its rows, each line aligned; the mnemonic shows on a one-line label.
void DrawLabel(const WindowInfo& label, const CellRect& cells, const DrawContext& context)
{
    const Caption caption = CaptionOf(label.text);
    const attr_t attribute = label.enabled ? A_NORMAL : kDisabled;
    const Align align = AlignOf(label.alignment);
    std::u32string_view rest = caption.text;
    for (int row = cells.y; row < cells.bottom() && !rest.empty(); ++row) {
        // This has to be read before NextLine shortens `rest`. If the first line then uses up the
        // text, the caption's mnemonic index is also a column offset in this row; on a wrapped
        // label it might belong to another line, so those rows are drawn plain. Text left over
        // after the last row is not drawn.
        const bool first = rest.size() == caption.text.size();
        const std::u32string_view line = NextLine(rest, cells.width);
        const int column = cells.x + AlignedStart(cells.width, static_cast<int>(line.size()), align);
        if (first && rest.empty()) {
            context.canvas.PutCaption(row, column, caption, attribute);
        } else {
            context.canvas.Put(row, column, line, attribute);
        }
    }
}

void DrawGroupBox(const WindowInfo& box, const CellRect& cells, const DrawContext& context)
{
    const attr_t attribute = box.enabled ? A_NORMAL : kDisabled;
    // The frame comes first because the title is written over its top edge. With cells.x 0 and the
    // title "Sort", blanks go in columns 1 and 6 and the text in 2 to 5, and the line resumes at
    // 7.
    context.canvas.Frame(cells, attribute);
    const Caption caption = CaptionOf(box.text);
    if (caption.text.empty()) return;
    // Leaving out the first and last columns keeps a long title from overwriting the frame's
    // corners.
    const Canvas inside = context.canvas.Clipped({cells.x + 1, cells.y, std::max(0, cells.width - 2), 1});
    inside.Put(cells.y, cells.x + 1, U" ", attribute);
    inside.PutCaption(cells.y, cells.x + 2, caption, attribute);
    inside.Put(cells.y, cells.x + 2 + static_cast<int>(caption.text.size()), U" ", attribute);
}

// A push button in brackets, the default one (Enter's) in angle brackets and bold.
void DrawPushButton(const WindowInfo& button, const CellRect& cells, const DrawContext& context)
{
    const bool marked = button.handle == context.enter_button;
    const std::u32string shown = MarkOf(button, marked);
    const attr_t attribute = StateAttribute(button, context) | (marked ? A_BOLD : A_NORMAL);
    // The middle row, or the upper of the two middle ones when the height is even: a height of 3
    // gives row offset 1, a height of 2 gives 0.
    const int row = cells.y + (cells.height - 1) / 2;
    const int column = cells.x + AlignedStart(cells.width, static_cast<int>(shown.size()), Align::Centre);
    // CaptionOf is needed here only for the mnemonic, as the text is replaced by the bracketed
    // one. "OK" with its mnemonic at 0 becomes "[OK]" with it at 1.
    Caption caption = CaptionOf(button.text);
    caption.text = shown;
    if (caption.mnemonic >= 0) ++caption.mnemonic;  // after the opening bracket
    context.canvas.PutCaption(row, column, caption, attribute);
}

// A radio button or check box: its mark, then its caption; the focus shows on the caption.
void DrawCheckable(const WindowInfo& button, const CellRect& cells, const DrawContext& context)
{
    const int row = cells.y + (cells.height - 1) / 2;
    const std::u32string mark = button.kind == WindowKind::RadioButton ? (button.checked ? U"(*)" : U"( )")
                                                                       : (button.checked ? U"[x]" : U"[ ]");
    const attr_t plain = button.enabled ? A_NORMAL : kDisabled;
    context.canvas.Put(row, cells.x, mark, plain);
    // Three cells of mark and one blank put the caption at offset 4, the same spacing as in
    // MarkOf's text; the two should change together.
    context.canvas.PutCaption(row, cells.x + 4, CaptionOf(button.text), StateAttribute(button, context));
}

// A field between brackets, underlined; its text scrolled so that the caret stays in view.
void DrawEdit(const WindowInfo& edit, const CellRect& cells, const DrawContext& context, Scene& scene)
{
    const int row = cells.y + (cells.height - 1) / 2;
    // Brackets need two cells and the text at least one, so a narrower field gives all its cells
    // to the text.
    const bool framed = cells.width >= 3;
    const int inner_left = framed ? cells.x + 1 : cells.x;
    const int inner_width = framed ? cells.width - 2 : cells.width;
    const attr_t plain = edit.enabled ? A_NORMAL : kDisabled;
    if (framed) {
        context.canvas.Put(row, cells.x, U"[", plain);
        context.canvas.Put(row, cells.right() - 1, U"]", plain);
    }
    const std::u32string text = CodePoints(edit.text);
    const int length = static_cast<int>(text.size());
    // The caret is the selection's end, an index in characters, held between 0 and the length so
    // that it may stand just after the last character.
    const int caret = std::clamp(edit.selection_end, 0, length);
    // Scrolls just far enough to put the caret in the last inner cell: with 8 cells and the caret
    // at 10 the scroll is 3, and the caret shows at offset 7. A caret at 5 needs no scroll.
    const int scroll = std::max(0, caret - inner_width + 1);
    const bool focused = edit.handle == context.focus && context.takes_input;
    // The selection may run backwards, so its ends are put in order. The last index is excluded:
    // start 5 and end 2 select characters 2, 3 and 4.
    const int first = std::min(edit.selection_start, edit.selection_end);
    const int last = std::max(edit.selection_start, edit.selection_end);
    const Canvas field = context.canvas.Clipped({inner_left, row, std::max(0, inner_width), 1});
    // Every inner cell is written, including those past the text, so that the underline shows the
    // field's full width.
    for (int i = 0; i < inner_width; ++i) {
        const int index = scroll + i;
        const char32_t character = index < length ? text[static_cast<std::size_t>(index)] : U' ';
        const bool selected = focused && index >= first && index < last;
        field.Put(row, inner_left + i, std::u32string_view(&character, 1),
                  plain | A_UNDERLINE | (selected ? A_REVERSE : A_NORMAL));
    }
    if (focused) scene.caret = Caret{row, inner_left + caret - scroll};
    // Passes on the left edge and scroll used for drawing: the cell in column c shows the
    // character at index scroll + c - inner_left.
    scene.hits.push_back({cells, edit.handle, false, TextPlace{inner_left, scroll}});
}

void DrawContained(const WindowInfo& control, const CellRect& cells, const DrawContext& context)
{
    if (!control.control) return;
    const ControlAppearance& look = *control.control;
    const attr_t face = context.palette->Indicator(look.fore_colour, look.back_colour);
    // The face is filled before the caption is considered, so a control with an empty or invisible
    // caption still shows its colours. The caption goes on top and must come after.
    context.canvas.Fill(cells, face);
    if (look.caption.empty() || !Palette::CaptionVisible(look.fore_colour, look.back_colour)) return;
    // Decoded directly instead of through CaptionOf, so no mnemonic is looked for or underlined.
    const std::u32string caption = CodePoints(look.caption);
    const int row = cells.y + (cells.height - 1) / 2;
    const int column =
        cells.x + AlignedStart(cells.width, static_cast<int>(caption.size()), AlignOf(look.alignment));
    context.canvas.Clipped(cells).Put(row, column, caption, face);
}

}  // namespace

std::u32string MarkOf(const WindowInfo& control, bool enter_button)
{
    std::u32string caption = CaptionOf(control.text).text;
    switch (control.kind) {
        case WindowKind::PushButton:
            return Joined({enter_button ? U"<" : U"[", caption, enter_button ? U">" : U"]"});
        case WindowKind::RadioButton:
            return Joined({control.checked ? U"(*) " : U"( ) ", caption});
        case WindowKind::CheckBox:
            return Joined({control.checked ? U"[x] " : U"[ ] ", caption});
        case WindowKind::Edit:
            // An edit's text is what the field contains, not a caption, so it is taken from the
            // record without the mnemonic rule.
            return Joined({U"[", CodePoints(control.text), U"]"});
        default:
            return caption;
    }
}

void DrawControl(const WindowInfo& control, const CellRect& cells, const DrawContext& context, Scene& scene)
{
    const DrawContext inside = context.Within(cells);
    switch (control.kind) {
        case WindowKind::Static:
            DrawLabel(control, cells, inside);
            break;
        case WindowKind::GroupBox:
            DrawGroupBox(control, cells, inside);
            break;
        case WindowKind::PushButton:
            DrawPushButton(control, cells, inside);
            break;
        case WindowKind::RadioButton:
        case WindowKind::CheckBox:
            DrawCheckable(control, cells, inside);
            break;
        case WindowKind::Edit:
            DrawEdit(control, cells, inside, scene);
            break;
        case WindowKind::ContainedControl:
            DrawContained(control, cells, inside);
            break;
        case WindowKind::Dialog:
        case WindowKind::MessageBox:
        case WindowKind::Other:
            break;
    }
    // DrawEdit has already added the edit's entry along with its text place; adding one here as
    // well would list it twice.
    if (IsOperable(control.kind) && control.kind != WindowKind::Edit) {
        scene.hits.push_back({cells, control.handle, false, std::nullopt});
    }
}

}  // namespace platform::terminal

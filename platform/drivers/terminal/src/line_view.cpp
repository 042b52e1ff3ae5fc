/*
 * Draws the size notice, then flattens the front window's control tree into lines and shows the
 * stretch of them that holds the focused one. ListControls() walks the children depth first and
 * fills a LineList; nothing of it is drawn until it is complete, because the scroll start depends
 * on the total and on the focused line's index. Segments drawn for operable controls also leave
 * hits in the scene, which is how clicks find them.
 */
#include "line_view.h"

#include <algorithm>
#include <string>

namespace platform::terminal {

namespace {

// One leading blank and three caption characters; the blank that separates indicators is counted
// apart.
constexpr int kIndicatorWidth = 4;

struct Segment {
    std::u32string text;
    attr_t attribute = A_NORMAL;
    HWND hit = nullptr;  // the control a click on the segment clicks
};

struct Line {
    std::vector<Segment> segments;
    bool focused = false;
};

// Add() does not end an indicator run, so EndIndicatorRun() has to come before it; otherwise the
// next indicator would join that control's line. The context is held by reference and must outlive
// the list.
class LineList {
public:
    LineList(const DrawContext& context, int width) : context_(context), width_(width) {}

    void Add(Segment segment, bool focused = false) { lines_.push_back({{std::move(segment)}, focused}); }

    // Indicators go side by side, as many as fit on a line.
    void AddIndicator(const WindowInfo& indicator)
    {
        const ControlAppearance look = indicator.control.value_or(ControlAppearance{});
        std::u32string caption = CodePoints(look.caption);
        // The caption is blanked in the text itself, because without colour the face depends on
        // the back colour alone and would let it show.
        if (!Palette::CaptionVisible(look.fore_colour, look.back_colour))
            caption.assign(caption.size(), U' ');
        // Pads or cuts to three characters: "A" gets two blanks, "ABCD" becomes "ABC".
        caption.resize(kIndicatorWidth - 1, U' ');
        Segment face{Joined({U" ", caption}), context_.palette->Indicator(look.fore_colour, look.back_colour),
                     nullptr};
        // Each indicator takes five cells with its separator. At width 20, three fill 15 and a
        // fourth just fits; a fifth would need 25 and starts a new line. The run flag is tested
        // first, which also keeps back() off an empty list.
        if (!in_indicator_run_ || Width(lines_.back()) + kIndicatorWidth + 1 > width_) lines_.push_back({});
        lines_.back().segments.push_back(std::move(face));
        lines_.back().segments.push_back({U" ", A_NORMAL, nullptr});
        in_indicator_run_ = true;
    }

    void EndIndicatorRun() { in_indicator_run_ = false; }

    const std::vector<Line>& lines() const { return lines_; }

private:
    static int Width(const Line& line)
    {
        int width = 0;
        for (const Segment& segment : line.segments) width += static_cast<int>(segment.text.size());
        return width;
    }

    const DrawContext& context_;
    int width_;
    std::vector<Line> lines_;
    bool in_indicator_run_ = false;
};

void ListControls(const WindowInfo& parent, const DrawContext& context, LineList& list)
{
    const HWND enter = EnterButton(parent, context.focus);
    for (HWND handle : parent.children) {
        const std::optional<WindowInfo> child = DescribeWindow(handle);
        // Skipping an invisible child leaves out its whole subtree.
        if (!child || !child->visible) continue;
        if (child->kind == WindowKind::ContainedControl) {
            list.AddIndicator(*child);
            continue;
        }
        // Reached by a static with empty text too, so even a control that adds no line splits a
        // row of indicators.
        list.EndIndicatorRun();
        const bool focused = handle == context.focus;
        const attr_t state = (child->enabled ? A_NORMAL : A_DIM) | (focused ? A_REVERSE : A_NORMAL);
        const bool marked = handle == enter;
        switch (child->kind) {
            case WindowKind::GroupBox:
                list.Add({Joined({U"-- ", CaptionOf(child->text).text, U" --"}), A_BOLD, nullptr});
                break;
            case WindowKind::Static:
                if (!child->text.empty())
                    list.Add({Joined({U"  ", CaptionOf(child->text).text}), state, nullptr});
                break;
            default:
                list.Add({Joined({U"  ", MarkOf(*child, marked)}), state | (marked ? A_BOLD : A_NORMAL),
                          IsOperable(child->kind) ? handle : nullptr},
                         focused);
                break;
        }
        // Called after the control's own line was added, so a group's contents follow its heading.
        if (!child->children.empty()) ListControls(*child, context, list);
    }
    list.EndIndicatorRun();
}

std::u32string Notice(const CellRect& screen, SIZE needed)
{
    const std::string text = "The terminal is " + std::to_string(screen.width) + "x" +
                             std::to_string(screen.height) + "; the dialog needs " +
                             std::to_string(needed.cx) + "x" + std::to_string(needed.cy) +
                             ". Enlarge the terminal to see it; until then its controls are listed "
                             "here, and every key works as in the dialog.";
    return CodePoints(text);
}

}  // namespace

void DrawLineView(HWND front, const CellRect& screen, SIZE needed, const DrawContext& context, Scene& scene)
{
    const Canvas& canvas = context.canvas;
    canvas.Fill(screen, A_NORMAL);
    int row = screen.y;
    // Kept in a named variable because the loop's view points into it.
    const std::u32string notice = Notice(screen, needed);
    for (std::u32string_view rest = notice; !rest.empty() && row < screen.bottom();)
        canvas.Put(row++, screen.x, NextLine(rest, screen.width), A_BOLD | A_REVERSE);

    const std::optional<WindowInfo> window = DescribeWindow(front);
    if (!window) return;
    LineList list(context, screen.width);
    // A message box has its title in caption and its message in text; for other windows text is
    // the title.
    const bool box = window->kind == WindowKind::MessageBox;
    list.Add({Joined({U"== ", CodePoints(box ? window->caption : window->text), U" ==",
                      context.busy ? U" Please wait..." : U""}),
              A_BOLD, nullptr});
    if (box) list.Add({Joined({U"  ", CodePoints(window->text)}), A_NORMAL, nullptr});
    ListControls(*window, context, list);

    const auto& lines = list.lines();
    // Zero when the notice fills the screen, and then no control line is drawn.
    const int room = std::max(0, screen.bottom() - row);
    const auto focused =
        std::find_if(lines.begin(), lines.end(), [](const Line& line) { return line.focused; });
    const int focus_line = focused == lines.end() ? 0 : static_cast<int>(focused - lines.begin());
    // The lower limit of 0 also keeps the bounds of the clamp in order when the lines are fewer
    // than the rows.
    const int last_start = std::max(0, static_cast<int>(lines.size()) - room);
    const int first = std::clamp(focus_line - room / 2, 0, last_start);
    for (int i = first; i < static_cast<int>(lines.size()) && row < screen.bottom(); ++i, ++row) {
        int column = screen.x;
        for (const Segment& segment : lines[static_cast<std::size_t>(i)].segments) {
            canvas.Put(row, column, segment.text, segment.attribute);
            const int width = static_cast<int>(segment.text.size());
            // The hit carries no text place, so a click on an edit's line is a plain click and
            // sets no caret.
            if (segment.hit != nullptr)
                scene.hits.push_back({{column, row, width, 1}, segment.hit, false, std::nullopt});
            column += width;
        }
    }
}

}  // namespace platform::terminal

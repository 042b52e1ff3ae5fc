/*
 * Draws a window from the outside in: frame, then message text, then controls, each container
 * before its contents. On the way down, positions relative to a parent become canvas cells and the
 * clip narrows to the container. The same pass records the close box in the scene's hits, so
 * drawing and hit areas come from one calculation.
 */
#include "window_drawer.h"

#include <platform/styles.h>

#include "control_drawer.h"

namespace platform::terminal {

namespace {

constexpr std::u32string_view kCloseBox = U"[x]";
constexpr std::u32string_view kBusy = U" Please wait... ";

// The icon of a message box, in the cells where the layer left room for it.
std::u32string_view IconMark(MessageBoxIcon icon)
{
    switch (icon) {
        case MessageBoxIcon::Stop:
            return U"(X)";
        case MessageBoxIcon::Question:
            return U"(?)";
        case MessageBoxIcon::Exclamation:
            return U"/!\\";
        case MessageBoxIcon::Information:
            return U"(i)";
        case MessageBoxIcon::None:
            break;
    }
    return U"";
}

// The icon at the top left of the margin, the message wrapped in the layer's text area and
// centred in its height.
void DrawMessageBody(const WindowInfo& box, const CellRect& client, const DrawContext& context)
{
    const CellRect text_area = CellsOf(box.text_area).Moved(client.x, client.y);
    context.canvas.Put(text_area.y, client.x + 2, IconMark(box.icon), A_BOLD);
    const std::u32string text = CodePoints(box.text);
    std::vector<std::u32string_view> lines;
    // NextLine has to shorten `rest` on every call, or this loop would not end.
    for (std::u32string_view rest = text; !rest.empty();) lines.push_back(NextLine(rest, text_area.width));
    const int count = static_cast<int>(lines.size());
    // Two lines in a height of 5 start (5 - 2) / 2 = 1 row down; a text as tall as the area or
    // taller starts at its top.
    int row = text_area.y + (count < text_area.height ? (text_area.height - count) / 2 : 0);
    for (const std::u32string_view line : lines) context.canvas.Put(row++, text_area.x, line, A_NORMAL);
}

void DrawChildren(const WindowInfo& parent, const CellRect& area, const DrawContext& context, Scene& scene)
{
    for (HWND handle : parent.children) {
        const std::optional<WindowInfo> child = DescribeWindow(handle);
        // Skipping a hidden child skips everything inside it too.
        if (!child || !child->visible) continue;
        const CellRect own =
            child->kind == WindowKind::GroupBox ? FrameCellsOf(child->pixels) : CellsOf(child->pixels);
        // Offsets add up through the recursion: a child at column 3 of an area starting at column
        // 10 lands at 13, which becomes the origin for its own children.
        const CellRect cells = own.Moved(area.x, area.y);
        DrawControl(*child, cells, context, scene);
        if (child->children.empty()) continue;
        DrawChildren(*child, cells, context.Within(cells), scene);
    }
}

void DrawFrame(const WindowInfo& window, const CellRect& frame, const DrawContext& context, Scene& scene)
{
    context.canvas.Fill(frame, A_NORMAL);
    context.canvas.Frame(frame, context.takes_input ? A_BOLD : A_NORMAL);
    // A message box keeps its message in `text`, so its title comes from `caption`.
    const std::u32string caption = Joined(
        {U" ", CodePoints(window.kind == WindowKind::MessageBox ? window.caption : window.text), U" "});
    // Leaves out both corner cells, so a long caption cannot overwrite them.
    const Canvas title_bar = context.canvas.Clipped({frame.x + 1, frame.y, frame.width - 2, 1});
    title_bar.Put(frame.y, frame.x + 2, caption, context.takes_input ? A_BOLD | A_REVERSE : A_BOLD);
    const bool close_box = (window.style & WS_SYSMENU) != 0 || window.kind == WindowKind::MessageBox;
    // A five-letter caption takes 7 cells with its spaces; 7 + 3 + 4 = 14, so the close box needs
    // a frame at least 15 wide. Without that room neither the mark nor its hit area exists.
    if (close_box && frame.width > static_cast<int>(caption.size() + kCloseBox.size()) + 4) {
        const CellRect box{frame.right() - 1 - static_cast<int>(kCloseBox.size()), frame.y,
                           static_cast<int>(kCloseBox.size()), 1};
        title_bar.Put(box.y, box.x, kCloseBox, A_NORMAL);
        scene.hits.push_back({box, window.handle, true, std::nullopt});
    }
    if (context.busy && context.takes_input) {
        const int column = frame.x + AlignedStart(frame.width, static_cast<int>(kBusy.size()), Align::Centre);
        context.canvas.Put(frame.bottom() - 1, column, kBusy, A_BOLD | A_REVERSE);
    }
}

}  // namespace

void DrawTopLevel(const WindowInfo& window, const CellRect& client, const DrawContext& context, Scene& scene)
{
    // The frame comes first because its fill would wipe the contents, and it uses the outer
    // context because it lies one cell outside the client area.
    DrawFrame(window, {client.x - 1, client.y - 1, client.width + 2, client.height + 2}, context, scene);
    const DrawContext inside = context.Within(client);
    if (window.kind == WindowKind::MessageBox) DrawMessageBody(window, client, inside);
    DrawChildren(window, client, inside, scene);
}

}  // namespace platform::terminal

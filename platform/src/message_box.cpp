// A message box is a top-level window of kind MessageBox: its text is the message, its caption
// the application's name, its answers push buttons. It runs a modal loop of its own, owned by
// the window that takes input now, which stays disabled while the box is open.
#include "platform/message_box.h"

#include <algorithm>
#include <optional>
#include <string>

#include "dialog_navigation.h"
#include "message_box_style.h"
#include "modal_loop.h"
#include "modal_scopes.h"
#include "platform/module.h"
#include "platform/resource_search.h"
#include "platform/styles.h"
#include "utf8.h"
#include "window_manager.h"

namespace platform::detail {
namespace {

constexpr LONG kButtonWidth = 75;
constexpr LONG kButtonHeight = 23;
constexpr LONG kMargin = 12;
constexpr LONG kIconSpace = 44;
constexpr LONG kCharacterWidth = 7;
constexpr LONG kLineHeight = 16;
constexpr SIZE kScreen{1024, 768};

// The file name of the executable's path: "/opt/app/tool" gives "tool". A path without a slash is
// used whole, since npos + 1 wraps to 0; no module or an empty name gives "Message".
std::string ApplicationCaption()
{
    const HINSTANCE executable = ExecutableModule();
    if (executable != nullptr) {
        const std::string& path = executable->path();
        std::string name = path.substr(path.find_last_of('/') + 1);
        if (!name.empty()) return name;
    }
    return "Message";
}

struct TextExtent {
    LONG width;
    LONG height;
};

// Estimates the size from the longest line and the line count, without wrapping. "Disk
// full\nRetry?" has 9 characters at most and 2 lines, so it measures 63 x 32. An empty text still
// counts as one line, and a trailing line break adds one.
TextExtent MeasureText(const std::string& text)
{
    LONG longest = 0;
    LONG lines = 1;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n');; end = text.find('\n', start)) {
        const std::string_view line =
            std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
        longest = std::max<LONG>(longest, CharacterCount(line));
        if (end == std::string::npos) break;
        ++lines;
        start = end + 1;
    }
    return {longest * kCharacterWidth, lines * kLineHeight};
}

// Centres on the owner's rectangle, or on the assumed screen when the owner has no record. A 180 x
// 103 box over an owner from (100, 100) to (500, 400) starts at (210, 198). Only the left and top
// are held at 0, so a large box may reach past the other edges.
RECT CentredOn(HWND owner, SIZE size)
{
    RECT area{0, 0, kScreen.cx, kScreen.cy};
    if (const WindowRecord* record = FindRecord(owner)) area = record->pixels;
    const LONG left = std::max<LONG>(0, area.left + (area.right - area.left - size.cx) / 2);
    const LONG top = std::max<LONG>(0, area.top + (area.bottom - area.top - size.cy) / 2);
    return {left, top, left + size.cx, top + size.cy};
}

WindowRecord Child(WindowKind kind, HWND parent, int id, std::string text, DWORD style, RECT pixels)
{
    WindowRecord child;
    child.kind = kind;
    child.parent = parent;
    child.id = id;
    child.text = std::move(text);
    child.style = WS_CHILD | WS_VISIBLE | style;
    child.visible = true;
    child.tab_stop = (style & WS_TABSTOP) != 0;
    child.pixels = pixels;
    return child;
}

// The box's window with its text and buttons; destroyed again when this goes.
class MessageBoxWindow {
public:
    MessageBoxWindow(const std::string& text, UINT type, HWND owner, ModalLoop& loop)
    {
        const std::span<const MessageBoxButton> buttons = ButtonsOf(type);
        const TextExtent extent = MeasureText(text);
        const auto button_count = static_cast<LONG>(buttons.size());
        // Gaps lie between buttons only, half a margin each: two buttons take 2 * 75 + 6 = 156.
        const LONG buttons_width = button_count * kButtonWidth + (button_count - 1) * kMargin / 2;
        // The button row sets the lower bound, so it fits even under a short text: a text 63 wide
        // asks for 63 + 44 + 24 = 131, but two buttons raise the box to 156 + 24 = 180.
        const LONG width =
            std::clamp<LONG>(extent.width + kIconSpace + 2 * kMargin, buttons_width + 2 * kMargin, 640);
        const LONG height = extent.height + kButtonHeight + 4 * kMargin;

        WindowRecord frame;
        frame.kind = WindowKind::MessageBox;
        frame.class_name = "MessageBox";
        frame.text = text;
        frame.caption = ApplicationCaption();
        // The system menu style, which gives the box its close box, is set only when the type has
        // an answer that cancelling can stand for.
        frame.style = WS_POPUP | WS_CAPTION | (CancelAnswerOf(type) ? WS_SYSMENU : 0);
        frame.owner = owner;
        frame.icon = IconOf(type);
        frame.message_box_type = type;
        frame.pixels = CentredOn(owner, SIZE{width, height});
        frame.loop = &loop;
        window_ = CreateRecord(std::move(frame)).handle;
        // The loop must know its window before RunModalLoop starts it.
        loop.window = window_;

        // Button places count from the box's own corner, not the screen's. The row ends one margin
        // from the right edge: in a box 180 wide, two buttons start at 12 and 93, and the second
        // ends at 168.
        LONG left = width - kMargin - buttons_width;
        const LONG top = height - kMargin - kButtonHeight;
        for (const MessageBoxButton& button : buttons) {
            // Comparing addresses finds the first button only because the loop variable is a
            // reference into the span.
            const bool first = &button == &buttons.front();
            WindowRecord& made =
                CreateRecord(Child(WindowKind::PushButton, window_, button.id, button.text,
                                   WS_TABSTOP | (first ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                                   RECT{left, top, left + kButtonWidth, top + kButtonHeight}));
            made.is_default = first;
            if (first) first_button_ = made.handle;
            left += kButtonWidth + kMargin / 2;
        }
    }
    ~MessageBoxWindow() { DestroyWindowTree(window_); }
    MessageBoxWindow(const MessageBoxWindow&) = delete;
    MessageBoxWindow& operator=(const MessageBoxWindow&) = delete;

    // Called once the constructor has made the buttons, so the box does not show half built and
    // the first button exists to take the focus.
    void Show()
    {
        if (WindowRecord* record = FindRecord(window_)) SetVisible(*record, true);
        FocusDialogControl(first_button_);
    }

private:
    HWND window_ = nullptr;
    HWND first_button_ = nullptr;
};

int RunMessageBox(const std::string& text, UINT type)
{
    FocusRestorer focus;
    const HWND owner = ModalOwnerFor(nullptr);
    // Declared before the window but filled after Show, because locals go in reverse order: the
    // box is destroyed first, then the owner's disabling ends, and the focus restorer goes last.
    std::optional<DisabledOwner> disabled_owner;
    ModalLoop loop;
    MessageBoxWindow window(text, type, owner, loop);
    window.Show();
    disabled_owner.emplace(owner);
    const int answer = RunModalLoop(loop);
    return answer < 0 ? 0 : answer;  // 0: the box was destroyed without an answer
}

}  // namespace
}  // namespace platform::detail

// A null text becomes an empty message, since a std::string must not be built from a null pointer.
int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT /*nIDHelp*/)
{
    return platform::detail::RunMessageBox(lpszText == nullptr ? std::string() : std::string(lpszText),
                                           nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    std::string text;
    platform::LoadStringOnPath(nIDPrompt, text);
    return AfxMessageBox(text.c_str(), nType, nIDHelp);
}

// Message boxes: modal windows with a text, an icon and the buttons of their style.
//
// A message box is a top-level window of kind MessageBox: its text is the message, its caption
// the application's name, its answers push buttons. It runs a modal loop of its own, owned by
// the window that takes input now, which stays disabled while the box is open.
#include "platform/message_box.h"

#include <algorithm>
#include <optional>
#include <string>

#include "dialogs/dialog_navigation.h"
#include "display/screen_area.h"
#include "message_boxes/message_box_layout.h"
#include "message_boxes/message_box_style.h"
#include "messages/modal_loop.h"
#include "messages/modal_scopes.h"
#include "platform/module.h"
#include "platform/resource_search.h"
#include "platform/styles.h"
#include "windows/temporary_objects.h"
#include "windows/window_manager.h"

namespace platform::detail {
namespace {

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

RECT CentredOn(HWND owner, SIZE size)
{
    const WindowRecord* record = FindRecord(owner);
    return CentredIn(record != nullptr ? record->pixels : ScreenArea(), size);
}

RECT Shifted(RECT rect, LONG dx)
{
    return RECT{rect.left + dx, rect.top, rect.right + dx, rect.bottom};
}

WindowRecord Frame(const std::string& text, UINT type, HWND owner, ModalLoop& loop)
{
    WindowRecord frame;
    frame.kind = WindowKind::MessageBox;
    frame.class_name = "MessageBox";
    frame.text = text;
    frame.caption = ApplicationCaption();
    frame.style = WS_POPUP | WS_CAPTION | (CancelAnswerOf(type) ? WS_SYSMENU : 0);
    frame.owner = owner;
    frame.icon = IconOf(type);
    frame.message_box_type = type;
    frame.font_name = kMessageBoxFace;
    frame.font_points = kMessageBoxPoints;
    frame.loop = &loop;
    return frame;
}

WindowRecord Button(HWND parent, const MessageBoxButton& button, bool is_default, RECT pixels)
{
    WindowRecord child;
    child.kind = WindowKind::PushButton;
    child.parent = parent;
    child.id = button.id;
    child.text = button.text;
    child.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    child.visible = true;
    child.tab_stop = true;
    child.is_default = is_default;
    child.pixels = pixels;
    return child;
}

// Destroys its window, and so the window's children, on every way out.
class ScopedWindow {
public:
    explicit ScopedWindow(HWND window) : window_(window) {}
    ~ScopedWindow() { DestroyWindowTree(window_); }
    ScopedWindow(const ScopedWindow&) = delete;
    ScopedWindow& operator=(const ScopedWindow&) = delete;
    HWND get() const { return window_; }

private:
    HWND window_;
};

// The box's window with its text and buttons; destroyed again when this goes, also when making
// a button fails half-way.
class MessageBoxWindow {
public:
    MessageBoxWindow(const std::string& text, UINT type, HWND owner, ModalLoop& loop)
        : buttons_(ButtonsOf(type)),
          layout_(LayOutMessageBox(text, IconOf(type) != MessageBoxIcon::None, buttons_.size())),
          window_(CreateFrame(Frame(text, type, owner, loop), owner))
    {
        loop.window = window_.get();
        RECT place = layout_.first_button;
        const MessageBoxButton* default_button = &buttons_[DefaultButtonOf(type)];
        for (const MessageBoxButton& button : buttons_) {
            const bool is_default = &button == default_button;
            const HWND made = CreateRecord(Button(window_.get(), button, is_default, place)).handle;
            if (is_default) default_button_ = made;
            place = Shifted(place, layout_.button_step);
        }
    }
    MessageBoxWindow(const MessageBoxWindow&) = delete;
    MessageBoxWindow& operator=(const MessageBoxWindow&) = delete;

    void Show()
    {
        if (WindowRecord* record = FindRecord(window_.get())) SetVisible(*record, true);
        FocusDialogControl(default_button_);
    }

private:
    HWND CreateFrame(WindowRecord frame, HWND owner) const
    {
        frame.pixels = CentredOn(owner, layout_.size);
        frame.text_area = layout_.text_area;
        return CreateRecord(std::move(frame)).handle;
    }

    std::span<const MessageBoxButton> buttons_;
    MessageBoxLayout layout_;
    ScopedWindow window_;
    HWND default_button_ = nullptr;
};

int RunMessageBox(const std::string& text, UINT type)
{
    const ModalRunScope run;
    FocusRestorer focus;
    const HWND owner = ModalOwnerFor(nullptr);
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

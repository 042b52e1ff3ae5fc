/*
 * Decodes the bit fields of a message box's style: each function masks out the field it needs and
 * ignores the other bits. The button table that ButtonsOf picks also decides the default button
 * and the cancel answer, so a change to a table carries over to both.
 */
#include "message_boxes/message_box_style.h"

#include <array>

#include "platform/message_box.h"
#include "platform/styles.h"

namespace platform::detail {
namespace {

constexpr UINT kAbortRetryIgnore = 2;
constexpr UINT kYesNoCancel = 3;
constexpr UINT kRetryCancel = 5;

constexpr std::array kOk{MessageBoxButton{IDOK, "OK"}};
constexpr std::array kOkCancel{MessageBoxButton{IDOK, "OK"}, MessageBoxButton{IDCANCEL, "Cancel"}};
constexpr std::array kAbortRetryIgnoreButtons{MessageBoxButton{IDABORT, "&Abort"},
                                              MessageBoxButton{IDRETRY, "&Retry"},
                                              MessageBoxButton{IDIGNORE, "&Ignore"}};
constexpr std::array kYesNoCancelButtons{MessageBoxButton{IDYES, "&Yes"}, MessageBoxButton{IDNO, "&No"},
                                         MessageBoxButton{IDCANCEL, "Cancel"}};
constexpr std::array kYesNo{MessageBoxButton{IDYES, "&Yes"}, MessageBoxButton{IDNO, "&No"}};
constexpr std::array kRetryCancelButtons{MessageBoxButton{IDRETRY, "&Retry"},
                                         MessageBoxButton{IDCANCEL, "Cancel"}};

}  // namespace

// The spans view constant arrays that last as long as the program, so a caller may keep them. An
// unknown type value gets the single OK button, so the result is never empty and index 0 is valid.
std::span<const MessageBoxButton> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return kOkCancel;
        case kAbortRetryIgnore:
            return kAbortRetryIgnoreButtons;
        case kYesNoCancel:
            return kYesNoCancelButtons;
        case MB_YESNO:
            return kYesNo;
        case kRetryCancel:
            return kRetryCancelButtons;
        default:
            return kOk;
    }
}

MessageBoxIcon IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
        case MB_ICONSTOP:
            return MessageBoxIcon::Stop;
        case MB_ICONQUESTION:
            return MessageBoxIcon::Question;
        case MB_ICONEXCLAMATION:
            return MessageBoxIcon::Exclamation;
        case MB_ICONINFORMATION:
            return MessageBoxIcon::Information;
        default:
            return MessageBoxIcon::None;
    }
}

std::size_t DefaultButtonOf(UINT type)
{
    // The field counts buttons from zero: MB_DEFBUTTON3 (0x200) gives 2, which is out of range for
    // the two buttons of MB_YESNO, so the answer is 0.
    const std::size_t index = (type & MB_DEFMASK) >> 8;
    return index < ButtonsOf(type).size() ? index : 0;
}

std::optional<int> CancelAnswerOf(UINT type)
{
    const std::span<const MessageBoxButton> buttons = ButtonsOf(type);
    // A lone button is also the cancel answer: an MB_OK box gives IDOK.
    if (buttons.size() == 1) return buttons.front().id;
    for (const MessageBoxButton& button : buttons) {
        if (button.id == IDCANCEL) return IDCANCEL;
    }
    return std::nullopt;
}

}  // namespace platform::detail

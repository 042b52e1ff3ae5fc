/*
 * Builds the name in steps, so a push button with a parent, identifier 5 and text Close reads "the
 * button 5 'Close'".
 */
#include "window_names.h"

#include <platform/window_view.h>

namespace testkit {
namespace {

const char* KindName(platform::WindowKind kind)
{
    using platform::WindowKind;
    switch (kind) {
        case WindowKind::Dialog:
            return "the dialog";
        case WindowKind::MessageBox:
            return "the message box";
        case WindowKind::Static:
            return "the label";
        case WindowKind::GroupBox:
            return "the group box";
        case WindowKind::PushButton:
            return "the button";
        case WindowKind::RadioButton:
            return "the radio button";
        case WindowKind::CheckBox:
            return "the check box";
        case WindowKind::Edit:
            return "the field";
        case WindowKind::ContainedControl:
            return "the contained control";
        case WindowKind::Other:
            break;
    }
    // Other and values outside the enumeration end here, so the result is never null.
    return "the window";
}

}  // namespace

std::string NameOf(HWND window)
{
    if (window == nullptr) {
        return "no window";
    }
    const auto info = platform::DescribeWindow(window);
    // A handle can outlive its window, so a failed description gives a name too.
    if (!info) {
        return "a destroyed window";
    }
    std::string name = KindName(info->kind);
    // A window without a parent gets no number: a dialog titled Setup reads "the dialog 'Setup'".
    if (info->parent != nullptr) {
        name += ' ';
        name += std::to_string(info->id);
    }
    if (!info->text.empty()) {
        name += " '" + info->text + "'";
    }
    return name;
}

}  // namespace testkit

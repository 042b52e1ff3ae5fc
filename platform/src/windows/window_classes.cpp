/*
 * Builds the starting record of a child control from its class and style bits. The class resolves
 * first to a predefined one, by its given value or by name, and otherwise must have the shape of a
 * class id; anything else yields no record. The kind is settled before the style flags, because
 * some bits count only for certain kinds. The style itself is stored unchanged beside the flags
 * drawn from it.
 */
#include "windows/window_classes.h"

#include <algorithm>
#include <cctype>

#include "platform/styles.h"

namespace platform::detail {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The size test comes first because std::equal reads as many characters of b as a has; the
    // casts keep tolower from receiving a negative char, which is undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A template names a predefined class by its atom; CWnd::Create and some scripts by its name.
std::optional<PredefinedClass> PredefinedFor(const ControlClass& window_class)
{
    // A predefined value wins, and the name is then not looked at.
    if (window_class.predefined) return window_class.predefined;
    static constexpr std::pair<std::string_view, PredefinedClass> kNames[] = {
        {"Button", PredefinedClass::Button},       {"Edit", PredefinedClass::Edit},
        {"Static", PredefinedClass::Static},       {"ListBox", PredefinedClass::ListBox},
        {"ScrollBar", PredefinedClass::ScrollBar}, {"ComboBox", PredefinedClass::ComboBox},
    };
    for (const auto& [name, predefined] : kNames) {
        if (EqualsIgnoringCase(name, window_class.name)) return predefined;
    }
    return std::nullopt;
}

// Gives one spelling whatever the caller wrote, so a control asked for as "EDIT" is recorded as
// "Edit".
const char* ClassName(PredefinedClass predefined)
{
    switch (predefined) {
        case PredefinedClass::Button:
            return "Button";
        case PredefinedClass::Edit:
            return "Edit";
        case PredefinedClass::Static:
            return "Static";
        case PredefinedClass::ListBox:
            return "ListBox";
        case PredefinedClass::ScrollBar:
            return "ScrollBar";
        case PredefinedClass::ComboBox:
            return "ComboBox";
    }
    return "";
}

WindowKind ButtonKind(DWORD style)
{
    // The type is a number within the mask, not a set of flags: BS_AUTORADIOBUTTON (9) includes
    // the bit of BS_DEFPUSHBUTTON (1), so single-bit tests would confuse them.
    switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            return WindowKind::PushButton;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return WindowKind::RadioButton;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
            return WindowKind::CheckBox;
        case BS_GROUPBOX:
            return WindowKind::GroupBox;
        default:
            return WindowKind::Other;
    }
}

TextAlignment StaticAlignment(DWORD style)
{
    switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            return TextAlignment::Centre;
        case SS_RIGHT:
            return TextAlignment::Right;
        default:
            return TextAlignment::Left;
    }
}

WindowKind KindOf(PredefinedClass predefined, DWORD style)
{
    switch (predefined) {
        case PredefinedClass::Button:
            return ButtonKind(style);
        case PredefinedClass::Edit:
            return WindowKind::Edit;
        case PredefinedClass::Static:
            return WindowKind::Static;
        // List boxes, scroll bars and combo boxes end here; the record's class_name still tells
        // them apart.
        default:
            return WindowKind::Other;
    }
}

void ApplyStyle(WindowRecord& control)
{
    const DWORD style = control.style;
    control.visible = (style & WS_VISIBLE) != 0;
    control.enabled = (style & WS_DISABLED) == 0;
    control.group_start = (style & WS_GROUP) != 0;
    control.tab_stop = (style & WS_TABSTOP) != 0;
    control.is_default = control.kind == WindowKind::PushButton && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    // The kind is checked because classes reuse bits: 0x2000 is ES_NUMBER for an edit but
    // BS_MULTILINE for a button.
    control.digits_only = control.kind == WindowKind::Edit && (style & ES_NUMBER) != 0;
    if (control.kind == WindowKind::Static) control.alignment = StaticAlignment(style);
}

}  // namespace

bool IsClassId(std::string_view name)
{
    static constexpr std::string_view kShape = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    // Equal lengths (38 characters) keep the index below within both strings.
    if (name.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // An X stands for one hexadecimal digit of either case; braces and hyphens must match
        // exactly.
        const bool matches =
            kShape[i] == 'X' ? std::isxdigit(static_cast<unsigned char>(name[i])) != 0 : name[i] == kShape[i];
        if (!matches) return false;
    }
    return true;
}

std::optional<WindowRecord> ControlPrototype(const ControlClass& window_class, DWORD style, DWORD ex_style,
                                             int id, std::string text)
{
    WindowRecord control;
    if (std::optional<PredefinedClass> predefined = PredefinedFor(window_class)) {
        control.kind = KindOf(*predefined, style);
        control.class_name = ClassName(*predefined);
    } else if (IsClassId(window_class.name)) {
        control.kind = WindowKind::ContainedControl;
        control.class_name = window_class.name;
    } else {
        return std::nullopt;
    }
    control.style = style;
    control.ex_style = ex_style;
    control.id = id;
    control.text = std::move(text);
    // Reads kind and style from the record, so both must be set by now.
    ApplyStyle(control);
    return control;
}

}  // namespace platform::detail

// Control containment: contained controls, their registry by class id, and their properties.
//
// A control class registers a factory under its class id ("{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}",
// compared without regard to case). A dialog template control whose class is a class id is
// created through that factory, given the persisted state from the dialog's initialisation data,
// when the host has called AfxEnableControlContainer; without containment, or with an
// unregistered class id, the dialog cannot be built. Properties are set by dispatch identifier
// and value type through the control's site, whichever CWnd object stands for the window.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/resource_format.h"
#include "platform/types.h"

using DISPID = LONG;
using VARTYPE = WORD;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_BOOL = 11;

// Stock properties.
inline constexpr DISPID DISPID_BACKCOLOR = -501;
inline constexpr DISPID DISPID_FONT = -512;
inline constexpr DISPID DISPID_FORECOLOR = -513;
inline constexpr DISPID DISPID_CAPTION = -518;

// The message of an initialisation record that carries a contained control's persisted state.
inline constexpr WORD WM_CONTROL_LOAD_STATE = 0x0376;

// Enables containment for the process; a host calls it once before it runs a dialog that holds
// contained controls.
PLATFORM_API void AfxEnableControlContainer();

namespace platform {

class PLATFORM_API ControlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Variant {
    VARTYPE type = VT_EMPTY;
    LONG i4 = 0;       // VT_I2, VT_I4, VT_BOOL
    std::string text;  // VT_BSTR
    friend bool operator==(const Variant&, const Variant&) = default;
};

struct ControlFont {
    std::string name;
    int points = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strike_out = false;
    int charset = 0;
    friend bool operator==(const ControlFont&, const ControlFont&) = default;
};

// What a driver needs to draw a contained control: every control describes itself this way.
//
// The edge: `bevel` says how it looks, `border` whether it shows at all. A control that fills
// both keeps them in step (`border` is `bevel != Bevel::None`); one that sets only `border`
// gets the inset edge, or none without a border. ShownBevel() is what a driver draws.
struct ControlAppearance {
    enum class Bevel { None, Raised, Inset };
    // Where the caption sits across the control (vertically it is always centred). Its own enum,
    // since the window view's alignment is declared in a header that includes this one.
    enum class Alignment { Left, Centre, Right };

    std::string caption;
    ControlFont font;
    COLORREF fore_colour = 0x000000;
    COLORREF back_colour = 0xFFFFFF;
    bool border = true;
    Bevel bevel = Bevel::Inset;
    Alignment alignment = Alignment::Centre;

    Bevel ShownBevel() const { return border ? bevel : Bevel::None; }
};

// A control implementation living in a site of the window manager.
class ContainedControl {
public:
    virtual ~ContainedControl() = default;
    // Throws ControlError for an unknown property or a value of the wrong type.
    virtual void SetProperty(DISPID id, const Variant& value) = 0;
    virtual Variant GetProperty(DISPID id) const = 0;
    virtual ControlAppearance Appearance() const = 0;
    // Whether the control marks its window for repainting itself (InvalidateControlWindow)
    // whenever a property set changes its look. The site then leaves a set that changed nothing
    // alone; for any other control it marks the window, and tells the driver, after every set.
    virtual bool MarksOwnRepaints() const { return false; }
};

// Makes a control for `window` from its persisted state (empty when the dialog holds none).
// Throws ControlError when the state is malformed; the window then cannot be created.
using ControlFactory = std::function<std::unique_ptr<ContainedControl>(HWND window, Bytes persisted_state)>;

PLATFORM_API void RegisterControlClass(const std::string& class_id, ControlFactory factory);
PLATFORM_API void UnregisterControlClass(const std::string& class_id);
PLATFORM_API bool IsControlClassRegistered(const std::string& class_id);
PLATFORM_API bool IsControlContainerEnabled();

// The control hosted by a window, or nullptr for a window that hosts none.
PLATFORM_API ContainedControl* ControlOf(HWND window);

// Marks a control's window for repainting and tells the driver that its appearance changed: what
// a control calls when a change of its own shows, whoever made the change. Makes no window object;
// a handle that names no window is ignored.
PLATFORM_API void InvalidateControlWindow(HWND window);

}  // namespace platform

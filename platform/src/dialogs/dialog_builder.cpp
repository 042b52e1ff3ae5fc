/*
 * Turns a dialog template resource into window records: LoadDialogTemplate parses it,
 * CreateDialogFrame makes the hidden frame, and CreateDialogControls adds one child record per
 * control entry. The frame has to exist first, because the controls are scaled with the base units
 * stored in its record, so that both follow one font measurement. Format and control errors come
 * out as DialogBuildError with the template or control named in the text. The text of the last
 * failure lives in one shared string that callers set through RememberBuildFailure; throwing does
 * not set it.
 */
#include "dialogs/dialog_builder.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "containment/control_registry.h"
#include "dialogs/dialog_units.h"
#include "display/screen_area.h"
#include "platform/control_container.h"
#include "platform/resource_search.h"
#include "platform/styles.h"
#include "windows/window_classes.h"
#include "windows/window_manager.h"

namespace platform::detail {
namespace {

constexpr const char* kDefaultFace = "Sans";
constexpr int kDefaultPoints = 9;

std::string Numbered(const char* what, UINT id)
{
    return std::string(what) + " " + std::to_string(id);
}

// Turns a position and size into edges: x 10 with cx 50 gives left 10 and right 60. The shorts are
// added as int, so large values do not wrap.
RECT UnitsRect(short x, short y, short cx, short cy)
{
    return RECT{x, y, x + cx, y + cy};
}

RECT Offset(RECT rect, POINT by)
{
    return RECT{rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

// A template at (0, 0), or one that asks for it, is centred on its owner; otherwise its position
// counts from the owner's corner, or from the screen's with DS_ABSALIGN.
RECT PlaceDialog(const DialogTemplate& dialog, const WindowRecord* owner, SIZE base_units)
{
    // Scaled from (0, 0), so right and bottom are simply the width and height in pixels.
    const RECT size_rect = DialogUnitsToPixels(UnitsRect(0, 0, dialog.cx, dialog.cy), base_units);
    const SIZE size{size_rect.right, size_rect.bottom};
    const RECT area = owner != nullptr ? owner->pixels : ScreenArea();
    // Tested before DS_ABSALIGN, so a template at (0, 0) is centred even when it has that style.
    const bool centre = (dialog.style & DS_CENTER) != 0 || (dialog.x == 0 && dialog.y == 0);
    if (centre) return CentredIn(area, size);
    const RECT at = DialogUnitsToPixels(UnitsRect(dialog.x, dialog.y, dialog.cx, dialog.cy), base_units);
    const bool absolute = (dialog.style & DS_ABSALIGN) != 0 || owner == nullptr;
    return absolute ? at : Offset(at, POINT{area.left, area.top});
}

// A dialog without this resource is no error: the list is empty and its contained controls start
// with empty state. Data that is present but malformed does stop the build.
std::vector<ControlInitRecord> LoadControlInit(UINT template_id)
{
    std::optional<FoundResource> found = FindResourceOnPath(RT_DLGINIT, template_id);
    if (!found) return {};
    try {
        return ParseControlInit(found->resource->data);
    } catch (const ResourceFormatError& error) {
        throw DialogBuildError(Numbered("the control initialisation data of dialog", template_id) +
                               " is malformed: " + error.what());
    }
}

// The first load-state record for the id wins, and records with other messages are passed over.
// Empty bytes mean that there is no such record.
Bytes PersistedStateOf(const std::vector<ControlInitRecord>& records, int id)
{
    for (const ControlInitRecord& record : records) {
        if (record.message == WM_CONTROL_LOAD_STATE && static_cast<int>(record.control_id) == id)
            return record.data;
    }
    return {};
}

// Lets CreateDialogControls skip the initialisation data when no control's class name is a class
// id, so malformed data cannot fail a dialog that has no use for it.
bool HoldsContainedControls(const DialogTemplate& dialog)
{
    return std::any_of(dialog.controls.begin(), dialog.controls.end(),
                       [](const DialogControlTemplate& c) { return IsClassId(c.window_class.name); });
}

// Counts from 1 for the reader of the error: index 0 with id 100 gives "control 1 (id 100)".
std::string ControlName(std::size_t index, int id)
{
    return "control " + std::to_string(index + 1) + " (id " + std::to_string(id) + ")";
}

std::string ClassText(const ControlClass& window_class)
{
    if (window_class.predefined) return "atom " + std::to_string(static_cast<int>(*window_class.predefined));
    return "\"" + window_class.name + "\"";
}

void CreateControl(HWND dialog, SIZE base_units, const DialogControlTemplate& control, std::size_t index,
                   const std::vector<ControlInitRecord>& init)
{
    // Going through 32 signed bits makes an id of 0xFFFFFFFF come out as -1.
    const int id = static_cast<int>(static_cast<std::int32_t>(control.id));
    // A title given as an ordinal carries no text, so the control starts with an empty one.
    std::string text = control.title.ordinal ? std::string() : control.title.name;
    std::optional<WindowRecord> prototype =
        ControlPrototype(control.window_class, control.style, control.ex_style, id, std::move(text));
    if (!prototype) {
        throw DialogBuildError(ControlName(index, id) + " has an unknown window class " +
                               ClassText(control.window_class));
    }
    // The rectangle is scaled but not moved by the frame's position, so its pixels count from the
    // dialog and not from the screen.
    prototype->parent = dialog;
    prototype->dialog_units = UnitsRect(control.x, control.y, control.cx, control.cy);
    prototype->pixels = DialogUnitsToPixels(prototype->dialog_units, base_units);
    if (prototype->kind != WindowKind::ContainedControl) {
        CreateRecord(std::move(*prototype));
        return;
    }
    // Copied now because the record is moved away in the next call, while the callback still needs
    // the class id.
    const std::string class_id = prototype->class_name;
    try {
        // The callback captures locals by reference, so it has to run before CreateRecord returns.
        CreateRecord(std::move(*prototype), [&](WindowRecord& record) {
            HostContainedControl(record, class_id, PersistedStateOf(init, id));
        });
    } catch (const ControlError& error) {
        throw DialogBuildError(ControlName(index, id) + ": " + error.what());
    }
}

// Allocated on first use and never destroyed, so references to it stay valid even while other
// static objects are being torn down at exit.
std::string& BuildFailure()
{
    static auto* reason = new std::string;
    return *reason;
}

}  // namespace

void RememberBuildFailure(std::string reason)
{
    BuildFailure() = std::move(reason);
}
// Refers to the stored string itself: a later RememberBuildFailure changes what the caller sees,
// so copy it to keep it.
const std::string& LastBuildFailure()
{
    return BuildFailure();
}

// Unlike absent initialisation data, an absent template is an error, since nothing can be built
// without it.
DialogTemplate LoadDialogTemplate(UINT template_id)
{
    std::optional<FoundResource> found = FindResourceOnPath(RT_DIALOG, template_id);
    if (!found)
        throw DialogBuildError(Numbered("there is no dialog template", template_id) +
                               " on the resource search path");
    try {
        return ParseDialogTemplate(found->resource->data);
    } catch (const ResourceFormatError& error) {
        throw DialogBuildError(Numbered("dialog template", template_id) + " is malformed: " + error.what());
    }
}

HWND CreateDialogFrame(const DialogTemplate& dialog, HWND owner)
{
    WindowRecord frame;
    frame.kind = WindowKind::Dialog;
    frame.class_name = dialog.window_class.name.empty() ? "Dialog" : dialog.window_class.name;
    frame.text = dialog.caption;
    frame.style = dialog.style;
    frame.ex_style = dialog.ex_style;
    frame.owner = owner;
    frame.enabled = (dialog.style & WS_DISABLED) == 0;
    frame.visible = false;  // shown by the modal run once initialised
    // Face and size fall back together: a template without a font gets Sans at 9 points.
    frame.font_name = dialog.font ? dialog.font->typeface : kDefaultFace;
    frame.font_points = dialog.font ? dialog.font->point_size : kDefaultPoints;
    // Needed before PlaceDialog below, and read back from the record by CreateDialogControls.
    frame.base_units = DialogBaseUnits(frame.font_name, frame.font_points);
    frame.dialog_units = UnitsRect(dialog.x, dialog.y, dialog.cx, dialog.cy);
    // When no record is found for the owner, the dialog is placed on the screen area instead.
    frame.pixels = PlaceDialog(dialog, FindRecord(owner), frame.base_units);
    return CreateRecord(std::move(frame)).handle;
}

void CreateDialogControls(HWND dialog, const DialogTemplate& dialog_template, UINT template_id)
{
    const WindowRecord* frame = FindRecord(dialog);
    if (frame == nullptr) throw DialogBuildError("the dialog window is gone");
    // Copied out, so the loop does not lean on the frame pointer while new records are being
    // created.
    const SIZE base_units = frame->base_units;
    const std::vector<ControlInitRecord> init = HoldsContainedControls(dialog_template)
                                                    ? LoadControlInit(template_id)
                                                    : std::vector<ControlInitRecord>{};
    for (std::size_t i = 0; i < dialog_template.controls.size(); ++i) {
        CreateControl(dialog, base_units, dialog_template.controls[i], i, init);
    }
}

}  // namespace platform::detail

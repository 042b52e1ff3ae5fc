// One window of the window manager: everything the layer knows about it.
//
// A record extends the public view (WindowInfo) by what only the layer uses: the hosted control,
// the paint state, the modal loop that runs for it and the CWnd objects that stand for it. The
// window manager owns every record; a record lives from creation until its window is destroyed.
#pragma once

#include <memory>
#include <vector>

#include "platform/window_view.h"
#include "windows/child_index.h"

class CWnd;

namespace platform::detail {

struct ModalLoop;

struct WindowRecord : WindowInfo {
    // What a monitoring tick reads of each indicator sits together, in one or two cache lines.
    std::unique_ptr<ContainedControl> site;  // the control a ContainedControl window hosts
    bool site_marks_own_repaints = false;    // what the site's control answered when it was made
    bool dirty = false;
    bool destroying = false;
    int paint_count = 0;
    CWnd* permanent = nullptr;  // the attached object
    // The object that stands for a window hosting a control while none is attached: made the first
    // time it is asked for and kept for the window's life, as a control's site keeps its own, so a
    // tick that reaches 64 indicators every second makes and releases no object.
    CWnd* site_object = nullptr;
    CWnd* temporary = nullptr;  // the temporary object made by FromHandle, if any
    UINT message_box_type = 0;  // MB_ bits, for a message box
    ModalLoop* loop = nullptr;  // the modal loop that runs, or will run, for this window
    // The records of `children`, in the same order, so that finding a child by id (a monitoring
    // tick does it 64 times) reads the children without a look-up by handle for each.
    std::vector<WindowRecord*> child_records;
    ChildIndex child_by_id;  // finds a child by id without reading its siblings
};

}  // namespace platform::detail

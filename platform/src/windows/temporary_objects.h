// Temporary CWnd objects: what FromHandle and GetDlgItem hand out for windows no object is
// attached to. A window that hosts a control is the exception: its object (the site's) is kept
// until the window is destroyed, and then released like a temporary one.
//
// Each belongs to the modal run (a dialog's DoModal, or a message box) that is innermost when it
// is made; a run counts from its start, before its window is built, so OnInitDialog's objects are
// its dialog's. A run's loop, when idle, releases the objects of its run and of runs nested in
// it, and a run releases them all when it ends. So an object that a handler (or OnInitDialog)
// holds while a message box runs over it stays valid until the handler's own loop is idle again.
// Released objects are kept for reuse, so a monitoring tick that reaches the same controls every
// second allocates nothing.
#pragma once

#include "windows/window_record.h"

class CWnd;

namespace platform::detail {

// Marks one modal run for its lifetime; on every way out it releases the run's objects.
class ModalRunScope {
public:
    ModalRunScope();
    ~ModalRunScope();
    ModalRunScope(const ModalRunScope&) = delete;
    ModalRunScope& operator=(const ModalRunScope&) = delete;

    // How deep this run is nested: 1 for a run that starts when none is in progress.
    int level() const { return level_; }

private:
    int level_;
};

// How many modal runs are in progress now.
int ModalRunLevel();

// Makes the temporary object of a window without one, or its site object if it hosts a control.
CWnd* MakeObjectFor(WindowRecord& record);
// What FromHandle answers for a window whose record is at hand: its attached object, else its
// site object, else a temporary one.
inline CWnd* ObjectFor(WindowRecord& record)
{
    if (record.permanent != nullptr) return record.permanent;
    if (record.site_object != nullptr) return record.site_object;
    if (record.temporary != nullptr) return record.temporary;
    return MakeObjectFor(record);
}
// Called as the window goes: its site object is released with the temporary objects of the run
// that is innermost now, so a handler that still holds it finds it valid, and without a window.
void ReleaseSiteObject(WindowRecord& record);
// Releases the objects made while runs of this level or deeper were innermost.
void ReleaseTemporaryObjects(int run_level);
int LiveTemporaryObjects();

}  // namespace platform::detail

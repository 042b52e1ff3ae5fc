// Temporary CWnd objects: what FromHandle and GetDlgItem hand out for windows no object is
// attached to.
//
// Each is remembered with the loop depth at which it was made. A loop that goes idle releases
// those made at its own depth or deeper (the outermost loop also those made outside any loop), so
// an object that a handler holds while a message box runs over it stays valid until the handler's
// own loop is idle again. Released objects are kept for reuse, so a monitoring tick that reaches
// the same controls every second allocates nothing.
#pragma once

class CWnd;

namespace platform::detail {

struct WindowRecord;

CWnd* TemporaryObjectFor(WindowRecord& record);
void ReleaseTemporaryObjects(int made_at_depth_or_deeper);
int LiveTemporaryObjects();

}  // namespace platform::detail

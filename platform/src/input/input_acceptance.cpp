/*
 * Decides whether a window can take input, testing that its record exists before the checks that
 * read it.
 */
#include "input/input_acceptance.h"

#include "messages/modal_loop.h"
#include "windows/window_manager.h"

namespace platform::detail {

bool TakesInputNow(HWND window)
{
    const WindowRecord* record = FindRecord(window);
    return record != nullptr && TopLevelOf(window) == InnermostModalWindow() && ShownOnScreen(*record) &&
           EnabledWithAncestors(*record);
}

}  // namespace platform::detail
